#pragma once

#include "platform/mouseservices.h"

#include <QList>
#include <QMutex>
#include <QStringList>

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
    /// Every move and click asked, in order: "c x,y" and "m x,y".
    QStringList events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    /// The control key goes down once that many clicks are made (-1: never).
    void holdControlAfter(int clicks)
    {
        QMutexLocker lock(&m_mutex);
        m_controlAfter = clicks;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_clicks.clear();
        m_events.clear();
        m_controlAfter = -1;
    }

    QPoint cursorPosition() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_cursor;
    }
    void setCursorPosition(QPoint position) override
    {
        QMutexLocker lock(&m_mutex);
        m_cursor = position;
        m_events.append(QStringLiteral("m %1,%2").arg(position.x()).arg(position.y()));
    }
    void leftClick(QPoint position, int delayMs) override
    {
        QMutexLocker lock(&m_mutex);
        m_cursor = position;
        m_clicks.append({position, delayMs});
        m_events.append(QStringLiteral("c %1,%2").arg(position.x()).arg(position.y()));
    }
    bool controlKeyHeld() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_controlHeld || (m_controlAfter >= 0 && m_clicks.size() >= m_controlAfter);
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
    QStringList m_events;
    int m_controlAfter = -1;
};
