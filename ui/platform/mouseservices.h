#pragma once

#include <QPoint>

#include <memory>

/// The desktop's mouse and keyboard as the click capture and the automatic
/// bet see them: the whole screen, in screen coordinates. One implementation
/// per platform; tests put a recording one in its place.
class MouseServices
{
public:
    virtual ~MouseServices() = default;

    /// Where the cursor is now; (0, 0) when the desktop cannot tell.
    virtual QPoint cursorPosition() const = 0;
    virtual void setCursorPosition(QPoint position) = 0;
    /// Moves the cursor to position, presses the left button, waits delayMs,
    /// releases it and waits delayMs again. Blocks the calling thread.
    virtual void leftClick(QPoint position, int delayMs) = 0;
    /// The control key is down now (it interrupts an automatic bet).
    virtual bool controlKeyHeld() const = 0;
    /// The left button is down now, wherever the cursor is.
    virtual bool leftButtonHeld() const = 0;

    /// The services in use: the X11 ones unless replaced. Safe from any thread.
    static std::shared_ptr<MouseServices> current();
    /// Replaces the services in use (tests); null goes back to the platform's.
    /// Objects that took the services before keep the ones they took.
    static void setCurrent(std::shared_ptr<MouseServices> services);
};
