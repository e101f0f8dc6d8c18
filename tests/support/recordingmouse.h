#pragma once

#include "platform/mouseservices.h"

#include <QList>
#include <QMutex>

/// Mouse services that a test drives: it sets the cursor and the buttons,
/// and reads back every move and click asked of them. Safe from any thread.
class RecordingMouse final : public MouseServices
{
public:
    struct Click {
        QPoint position;
        int delayMs = 0;
        bool operator==(const Click &) const = default;
    };

    void hold(bool left)
    {
        QMutexLocker lock(&m_mutex);
        m_leftHeld = left;
    }
    void holdControl(bool held)
    {
        QMutexLocker lock(&m_mutex);
        m_controlHeld = held;
    }
    void moveTo(QPoint position)
    {
        QMutexLocker lock(&m_mutex);
        m_cursor = position;
    }
    QList<Click> clicks() const
    {
        QMutexLocker lock(&m_mutex);
        return m_clicks;
    }

    QPoint cursorPosition() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_cursor;
    }
    void setCursorPosition(QPoint position) override { moveTo(position); }
    void leftClick(QPoint position, int delayMs) override
    {
        QMutexLocker lock(&m_mutex);
        m_cursor = position;
        m_clicks.append({position, delayMs});
    }
    bool controlKeyHeld() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_controlHeld;
    }
    bool leftButtonHeld() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_leftHeld;
    }

private:
    mutable QMutex m_mutex;
    QPoint m_cursor;
    bool m_leftHeld = false;
    bool m_controlHeld = false;
    QList<Click> m_clicks;
};
