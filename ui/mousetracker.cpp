#include "mousetracker.h"

#include "platform/mouseservices.h"

MouseTracker::MouseTracker(std::shared_ptr<MouseServices> services)
    : m_services(std::move(services))
    , m_timer(this) // moves to the tracker's thread with it
{
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, &MouseTracker::checkMouse);
}

void MouseTracker::setActive(bool value)
{
    if (value)
        m_timer.start();
    else
        m_timer.stop();
    m_pressed = false;
}

void MouseTracker::checkMouse()
{
    if (m_services->leftButtonHeld()) {
        m_pressed = true;
    } else if (m_pressed) {
        m_pressed = false;
        Q_EMIT mouseClicked(m_services->cursorPosition());
    }
}
