#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class NativeWindow;

/// The program's one window: frameless with rounded corners, optionally on
/// top of the others, and able to capture clicks made anywhere outside itself.
class UIMainWindow : public QQuickWindow
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool mouseCapture READ mouseCapture WRITE setMouseCapture NOTIFY mouseCaptureChanged)
    Q_PROPERTY(bool stayOnTop READ stayOnTop WRITE setStayOnTop NOTIFY stayOnTopChanged)

public:
    static constexpr int cornerRadius = 16;

    explicit UIMainWindow(QWindow *parent = nullptr);
    ~UIMainWindow() override;

    bool mouseCapture() const { return m_mouseCapture; }
    void setMouseCapture(bool value);
    bool stayOnTop() const;
    void setStayOnTop(bool value);

    NativeWindow *nativeWindow() const { return m_native; }

    /// Where a window with this frame goes so that it lies within the available
    /// area of the screen it is mostly on, or of the first (primary) one when it
    /// is on none. A window larger than that area keeps its top-left corner,
    /// and so its header, on the screen.
    static QPoint placedOnScreen(const QRect &frame, const QList<QRect> &availableAreas);
    /// Moves the window to (x, y), kept on a screen as placedOnScreen() says.
    Q_INVOKABLE void placeOnScreen(int x, int y);

Q_SIGNALS:
    void mouseCaptureChanged();
    void stayOnTopChanged();
    /// A click captured outside the window, in screen coordinates.
    void capturedClick(QPoint position);

private Q_SLOTS:
    void capturedClicked(QPoint position);

private:
    void applyMask();

    NativeWindow *m_native = nullptr;
    // The state last asked of the tracker; it follows once the queued request arrives.
    bool m_mouseCapture = false;
};
