#include "ktstorelink.h"

#include "ktsettingshost.h"
#include "ktsettingsstore.h"

#include <QDebug>
#include <QMutexLocker>

namespace KT {

KTStoreLink::KTStoreLink(KTSettingsHost &engine)
    : m_engine(engine)
{
}

// Out of line, where the store is a complete type.
KTStoreLink::~KTStoreLink() = default;

void KTStoreLink::setEnabled(bool on, const QString &name)
{
    if (on && !m_store) {
        m_store = std::make_unique<KTSettingsStore>(name, m_engine.isBaccarat());
        qDebug().noquote() << QStringLiteral("SETTINGS ") + m_store->fileName();
        m_store->loadSettings(m_engine);
        m_store->saveChangesOf(m_engine);
        if (m_listener)
            m_listener(&m_store->settings());
    } else if (!on && m_store) {
        m_store->saveSettings(m_engine);
        if (m_listener)
            m_listener(nullptr);
        m_store.reset(); // synchronised to disk when closed
    }
}

QString KTStoreLink::directory() const
{
    return m_store ? m_store->directory() : QString();
}

void KTStoreLink::setListener(std::function<void(QSettings *)> listener)
{
    m_listener = std::move(listener);
}

void KTStoreLink::methodAdded(KTMethodState &state) const
{
    if (m_store)
        m_store->applyMethodKeys(state);
}

QString KTStoreLink::profilePath() const
{
    QMutexLocker locker(&m_profileMutex);
    return m_profilePath;
}

void KTStoreLink::setProfilePath(const QString &path)
{
    QMutexLocker locker(&m_profileMutex);
    m_profilePath = path;
}

} // namespace KT
