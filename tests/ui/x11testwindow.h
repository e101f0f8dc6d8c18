#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

struct _XDisplay;

/// A plain X client window of the test's own, on its own connection, that
/// records the button events it receives. Xlib stays inside its source.
class X11TestWindow
{
public:
    struct ButtonEvent {
        bool press = false;
        int button = 0;
        QPoint root; // screen coordinates
    };

    X11TestWindow() = default;
    ~X11TestWindow();
    X11TestWindow(const X11TestWindow &) = delete;
    X11TestWindow &operator=(const X11TestWindow &) = delete;

    /// Opens the display of $DISPLAY and maps an undecorated window at rect.
    bool open(const QRect &rect);
    /// The button events received until count arrived or ms passed.
    QList<ButtonEvent> waitForButtons(int count, int ms);
    /// The left button or the control key, pressed or released through XTest.
    void setLeftButton(bool down);
    void setControlKey(bool down);

private:
    _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
};
