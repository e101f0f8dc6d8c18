#include "x11mouseservices.h"

#include <QDebug>
#include <QThread>

// Xlib's macros (None, Bool, Status...) would clash with Qt's names: it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

X11MouseServices::X11MouseServices(const QByteArray &displayName)
{
    m_display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display)
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_xtest = XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor);
}

X11MouseServices::~X11MouseServices()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QPoint X11MouseServices::cursorPosition() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_display)
        return {};
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY,
                       &mask))
        return {}; // the pointer is on another screen
    return {rootX, rootY};
}

void X11MouseServices::setCursorPosition(QPoint position)
{
    QMutexLocker lock(&m_mutex);
    if (!m_display)
        return;
    if (m_xtest) // a real motion, as a hand would make it
        XTestFakeMotionEvent(m_display, -1, position.x(), position.y(), CurrentTime);
    else
        XWarpPointer(m_display, 0, DefaultRootWindow(m_display), 0, 0, 0, 0, position.x(), position.y());
    XFlush(m_display);
}

void X11MouseServices::sendLeftButton(bool down)
{
    QMutexLocker lock(&m_mutex);
    XTestFakeButtonEvent(m_display, Button1, down ? True : False, CurrentTime);
    XFlush(m_display);
}

void X11MouseServices::leftClick(QPoint position, int delayMs)
{
    if (!canClick()) {
        QMutexLocker lock(&m_mutex);
        if (!m_warned)
            qWarning() << "Mouse clicks need an X11 display with the XTest extension; clicks are dropped";
        m_warned = true;
        return;
    }
    setCursorPosition(position);
    sendLeftButton(true);
    QThread::msleep(qMax(0, delayMs));
    sendLeftButton(false);
    QThread::msleep(qMax(0, delayMs));
}

bool X11MouseServices::controlKeyHeld() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_display)
        return false;
    char keys[32] = {};
    XQueryKeymap(m_display, keys);
    for (const KeySym symbol : {XK_Control_L, XK_Control_R}) {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (code != 0 && (keys[code / 8] & (1 << (code % 8))))
            return true;
    }
    return false;
}

bool X11MouseServices::leftButtonHeld() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_display)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return (mask & Button1Mask) != 0;
}
