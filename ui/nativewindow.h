#pragma once

#include <QObject>
#include <QPoint>

class MouseTracker;
class QThread;

/// The bridge between the main window (UI thread) and the mouse tracker on its
/// own thread; the two meet only through queued signals.
class NativeWindow : public QObject
{
    Q_OBJECT

public:
    explicit NativeWindow(QObject *parent = nullptr);
    /// Asks the tracker's thread to stop and waits for it.
    ~NativeWindow() override;

    NativeWindow(const NativeWindow &) = delete;
    NativeWindow &operator=(const NativeWindow &) = delete;

    MouseTracker *tracker() const { return m_tracker; }

Q_SIGNALS:
    void mouseClicked(QPoint pos);
    void activate(bool value);

private:
    QThread *m_thread = nullptr;
    MouseTracker *m_tracker = nullptr; // no parent: it lives on m_thread
};
