#include "uinotificationmodel.h"

#include "ktengine.h"

#include <QDebug>

UINotificationModel::UINotificationModel(KT::KTEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    if (!m_engine)
        return;
    connect(m_engine, &KT::KTEngine::notificationsChanged, this, &UINotificationModel::onNotificationsChanged);
    onNotificationsChanged();
}

void UINotificationModel::setLastNotification(const UINotification &notification)
{
    if (notification == m_lastNotification)
        return;
    m_lastNotification = notification;
    Q_EMIT lastNotificationChanged();
}

void UINotificationModel::onNotificationsChanged()
{
    if (!m_engine)
        return;
    const QList<KT::KTNotification> notifications = m_engine->notifications(); // a copy, taken under the lock
    qDebug().noquote() << QStringLiteral("NOTIF CHANGED %1").arg(notifications.size());
    UINotification first;
    for (const KT::KTNotification &notification : notifications) {
        if (!notification.read) {
            first = {notification.type, notification.title, notification.content, notification.read};
            break;
        }
    }
    setLastNotification(first);
}
