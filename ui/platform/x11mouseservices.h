#pragma once

#include "mouseservices.h"

#include <QByteArray>
#include <QMutex>

struct _XDisplay;

/// Mouse services of an X11 desktop (or XWayland for X clients): the core
/// protocol for queries and cursor moves, the XTest extension for button
/// presses. Without a display every query answers "nothing held" and (0, 0),
/// and clicks are dropped with one warning.
class X11MouseServices final : public MouseServices
{
public:
    /// displayName: an X display such as ":1"; empty for $DISPLAY.
    explicit X11MouseServices(const QByteArray &displayName = {});
    ~X11MouseServices() override;

    // Holds a connection to the display.
    X11MouseServices(const X11MouseServices &) = delete;
    X11MouseServices &operator=(const X11MouseServices &) = delete;

    bool isConnected() const { return m_display != nullptr; }
    bool canClick() const { return m_display != nullptr && m_xtest; }

    QPoint cursorPosition() const override;
    void setCursorPosition(QPoint position) override;
    void leftClick(QPoint position, int delayMs) override;
    bool controlKeyHeld() const override;
    bool leftButtonHeld() const override;

private:
    void sendLeftButton(bool down);

    // Xlib is not thread-safe by itself: the tracker thread asks, the UI thread clicks.
    mutable QMutex m_mutex;
    _XDisplay *m_display = nullptr;
    bool m_xtest = false;
    bool m_warned = false;
};
