/*
 * Keeps the engine's gap notifications in step with the method states, so that a state whose
 * notification gap is reached holds one EcartNotif entry in the list and any other state holds
 * none. syncGapNotifications first drops entries whose method is no longer in stateById, then
 * hands each state that is flagged or still holds an entry to syncGapNotification, which adds or
 * erases that one entry. Readers take the engine mutex: notifications() returns the list, and
 * markNotificationRead flags one entry and emits notificationsChanged once the lock is released.
 */
#include "ktengine.h"

#include "ktengine_p.h"

#include <QSet>

namespace KT {

namespace {

bool isGapNotification(const KTNotification &notification)
{
    return notification.type == KTNotificationType::EcartNotif;
}

// The caller holds the method's mutex.
KTNotification gapNotification(const KTMethodState &state)
{
    KTNotification notification;
    notification.type = KTNotificationType::EcartNotif;
    notification.methodId = state.method()->methodId();
    notification.methodName = state.method()->name();
    notification.ecart = state.currentEcart();
    notification.ecartNotif = state.ecartNotif();
    notification.title = QStringLiteral("Écart de notification atteint");
    notification.content = QStringLiteral("%1 : écart %2 (notification à %3)")
                               .arg(notification.methodName)
                               .arg(notification.ecart)
                               .arg(notification.ecartNotif);
    return notification;
}

} // namespace

bool KTEngine::Private::syncGapNotification(KTMethodState *state)
{
    const int methodId = state->method()->methodId();
    // The held entry is looked up before the method's mutex is taken, so only the state's flag and
    // the text built from it are read under that lock.
    const auto held = std::find_if(notifications.begin(), notifications.end(), [methodId](const KTNotification &n) {
        return isGapNotification(n) && n.methodId == methodId;
    });
    KTNotification reached;
    {
        QMutexLocker locker(&state->method()->mutex());
        // Flag and held entry agree (reached with an entry, or not reached without one): nothing
        // to change, and false tells the caller no signal is needed.
        if (state->notifGapReached() == (held != notifications.end()))
            return false;
        if (state->notifGapReached())
            reached = gapNotification(*state);
    }
    // A held entry while the flag is off means the gap is no longer reached, so the entry goes;
    // otherwise the freshly built one is added.
    if (held != notifications.end()) {
        notifications.erase(held);
    } else {
        // Ids only grow, so an erased notification's id is never handed out again.
        reached.id = nextNotificationId++;
        notifications.append(reached);
    }
    return true;
}

bool KTEngine::Private::syncGapNotifications()
{
    // removeIf returns how many entries went, which counts as a change on its own.
    const qsizetype gone = notifications.removeIf(
        [this](const KTNotification &n) { return isGapNotification(n) && !stateById.contains(n.methodId); });
    QSet<int> held;
    for (const KTNotification &notification : std::as_const(notifications)) {
        if (isGapNotification(notification))
            held.insert(notification.methodId);
    }
    bool changed = gone > 0;
    // The flag is read without the lock first: most states have their notification off.
    for (KTMethodState *state : std::as_const(states)) {
        // A state with its flag off and no held entry can need no change, so it is skipped without
        // taking its lock.
        if (state->notifGapReached() || held.contains(state->method()->methodId()))
            changed = syncGapNotification(state) || changed;
    }
    return changed;
}

QList<KTNotification> KTEngine::notifications() const
{
    QMutexLocker locker(&d->mutex);
    return d->notifications;
}

bool KTEngine::markNotificationRead(int id)
{
    bool marked = false;
    {
        QMutexLocker locker(&d->mutex);
        for (KTNotification &notification : d->notifications) {
            // Only the first unread entry with this id is marked; an unknown id or one already
            // read returns false and emits nothing.
            if (notification.id == id && !notification.read) {
                notification.read = true;
                marked = true;
                break;
            }
        }
    }
    // The signal is emitted after the engine mutex is released.
    if (marked)
        Q_EMIT notificationsChanged();
    return marked;
}

} // namespace KT
