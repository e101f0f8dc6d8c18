#include "x11testwindow.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

X11TestWindow::~X11TestWindow()
{
    if (!m_display)
        return;
    if (m_window)
        XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

bool X11TestWindow::open(const QRect &rect)
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    XSetWindowAttributes attributes {};
    attributes.override_redirect = True; // exactly where asked, whatever manages windows
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    attributes.background_pixel = WhitePixel(m_display, DefaultScreen(m_display));
    m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), rect.x(), rect.y(), rect.width(),
                             rect.height(), 0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWEventMask | CWBackPixel, &attributes);
    XMapRaised(m_display, m_window);
    XFlush(m_display);

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify)
                return true;
        }
        QThread::msleep(5);
    }
    return false;
}

QList<X11TestWindow::ButtonEvent> X11TestWindow::waitForButtons(int count, int ms)
{
    QList<ButtonEvent> events;
    QElapsedTimer timer;
    timer.start();
    while (events.size() < count && timer.elapsed() < ms) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ButtonPress || event.type == ButtonRelease)
                events.append({event.type == ButtonPress, int(event.xbutton.button),
                               QPoint(event.xbutton.x_root, event.xbutton.y_root)});
        }
        QThread::msleep(5);
    }
    return events;
}

void X11TestWindow::setLeftButton(bool down)
{
    XTestFakeButtonEvent(m_display, Button1, down ? True : False, CurrentTime);
    XSync(m_display, False);
}

void X11TestWindow::setControlKey(bool down)
{
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XK_Control_L), down ? True : False, CurrentTime);
    XSync(m_display, False);
}
