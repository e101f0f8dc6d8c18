#include "uimainwindow.h"

#include "nativewindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>

namespace {

// A rectangle with rounded corners as a region: two crossed bands and a
// circle at each corner.
QRegion roundedRegion(const QRect &rect, int radius)
{
    const int r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    const int d = 2 * r;
    QRegion region(rect.adjusted(r, 0, -r, 0));
    region += rect.adjusted(0, r, 0, -r);
    region += QRegion(rect.left(), rect.top(), d, d, QRegion::Ellipse);
    region += QRegion(rect.right() + 1 - d, rect.top(), d, d, QRegion::Ellipse);
    region += QRegion(rect.left(), rect.bottom() + 1 - d, d, d, QRegion::Ellipse);
    region += QRegion(rect.right() + 1 - d, rect.bottom() + 1 - d, d, d, QRegion::Ellipse);
    return region;
}

} // namespace

UIMainWindow::UIMainWindow(QWindow *parent)
    : QQuickWindow(parent)
    , m_native(new NativeWindow(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    // Transparent outside the rounded frame wherever the desktop composes windows.
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setFlags(flags() | Qt::FramelessWindowHint);
    applyMask();
    connect(this, &QWindow::widthChanged, this, &UIMainWindow::applyMask);
    connect(this, &QWindow::heightChanged, this, &UIMainWindow::applyMask);
}

UIMainWindow::~UIMainWindow() = default;

void UIMainWindow::applyMask()
{
    setMask(roundedRegion(QRect(0, 0, width(), height()), cornerRadius));
}

void UIMainWindow::setMouseCapture(bool value)
{
    if (value == m_mouseCapture)
        return;
    m_mouseCapture = value;
    Q_EMIT m_native->activate(true);
    Q_EMIT mouseCaptureChanged();
    // Never more than one connection, so that each click arrives once.
    disconnect(m_native, &NativeWindow::mouseClicked, this, &UIMainWindow::capturedClicked);
    if (value)
        connect(m_native, &NativeWindow::mouseClicked, this, &UIMainWindow::capturedClicked);
    Q_EMIT m_native->activate(value);
}

bool UIMainWindow::stayOnTop() const
{
    return flags().testFlag(Qt::WindowStaysOnTopHint);
}

void UIMainWindow::setStayOnTop(bool value)
{
    setFlag(Qt::WindowStaysOnTopHint, value);
    Q_EMIT stayOnTopChanged();
}

void UIMainWindow::capturedClicked(QPoint position)
{
    qDebug().noquote() << QStringLiteral("Mouse captured %1 %2").arg(position.x()).arg(position.y());
    // The position is in the screen's own pixels, whatever the interface's
    // scale: so is the window's frame for the test.
    const qreal scale = devicePixelRatio();
    const QRectF frame(QPointF(geometry().topLeft()) * scale, QSizeF(geometry().size()) * scale);
    if (!frame.contains(position))
        Q_EMIT capturedClick(position);
}

QPoint UIMainWindow::placedOnScreen(const QRect &frame, const QList<QRect> &availableAreas)
{
    if (availableAreas.isEmpty())
        return frame.topLeft();
    QRect area = availableAreas.first();
    qint64 largest = 0;
    for (const QRect &candidate : availableAreas) {
        const QRect common = candidate.intersected(frame);
        const qint64 size = qint64(common.width()) * common.height();
        if (size > largest) {
            largest = size;
            area = candidate;
        }
    }
    // The far edges first, then the near ones: a window too large for the
    // area ends with its top-left corner on it.
    const int x = qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

void UIMainWindow::placeOnScreen(int x, int y)
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    setPosition(placedOnScreen(QRect(QPoint(x, y), size()), areas));
}
