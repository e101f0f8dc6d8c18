#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace KT {

class KTMethodState;
class KTSettingsHost;
class KTSettingsStore;

/// The engine's settings store while it is open: opened and read on demand,
/// kept saving what the engine reports, handed to the listener, and saved and
/// closed on demand or with the engine. Remembers the profile last loaded or
/// saved. Owned by the engine, which hands these operations to it.
class KTStoreLink
{
public:
    explicit KTStoreLink(KTSettingsHost &engine);
    ~KTStoreLink();
    KTStoreLink(const KTStoreLink &) = delete;
    KTStoreLink &operator=(const KTStoreLink &) = delete;

    void setEnabled(bool on, const QString &name);
    KTSettingsStore *store() const { return m_store.get(); }
    QString directory() const;
    void setListener(std::function<void(QSettings *)> listener);
    /// A method registered while the store is open reads its own keys.
    void methodAdded(KTMethodState &state) const;

    QString profilePath() const;
    void setProfilePath(const QString &path);

private:
    KTSettingsHost &m_engine;
    std::unique_ptr<KTSettingsStore> m_store;
    std::function<void(QSettings *)> m_listener;
    mutable QMutex m_profileMutex; // like the engine's other reads, callable from any thread
    QString m_profilePath;
};

} // namespace KT
