#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>

class MouseServices;

/// Watches the left button on its own thread while click capture is on, and
/// reports each click once, at its release, where the cursor is then.
class MouseTracker : public QObject
{
    Q_OBJECT

public:
    static constexpr int pollInterval = 20; // ms

    explicit MouseTracker(std::shared_ptr<MouseServices> services);

public Q_SLOTS:
    void setActive(bool value);
    void checkMouse();

Q_SIGNALS:
    void mouseClicked(QPoint pos);

private:
    std::shared_ptr<MouseServices> m_services;
    QTimer m_timer;
    bool m_pressed = false;
};
