// The engine's play settings, money, progressions and settings store: each
// changes the game's configuration under the engine mutex, recomputes the bet
// and says so.

#include "ktengine.h"

#include "ktengine_p.h"
#include "ktmethodsort.h"

#include <QDebug>

namespace KT {

using namespace EngineDetail;

// ---------------------------------------------------------------------------
// Play settings

bool KTEngine::suspended() const
{
    QMutexLocker locker(&d->mutex);
    return d->suspended;
}

void KTEngine::setSuspended(bool on)
{
    {
        QMutexLocker locker(&d->mutex);
        if (d->suspended != on) {
            d->suspended = on;
            d->recomputeItemsToPlay(m_playedValues);
        }
    }
    Q_EMIT itemsToPlayChanged();
}

QList<KTItemToPlay> KTEngine::itemsToPlay() const
{
    QMutexLocker locker(&d->mutex);
    return d->stakes(d->collectItems()).items;
}

void KTEngine::resetProgressions()
{
    changeMontantes([](KTMontanteRegistry &montantes) {
        montantes.resetCurrent();
        return true;
    });
}

void KTEngine::resetStatistics()
{
    {
        QMutexLocker locker(&d->mutex);
        d->stats = KTFinancialStats();
    }
    refresh(ItemsToPlay);
}

int KTEngine::methodSortType() const
{
    QMutexLocker locker(&d->mutex);
    return d->methodSortType;
}

void KTEngine::setMethodSortType(int type)
{
    if (!sortTypeInfo(type))
        return;
    {
        QMutexLocker locker(&d->mutex);
        if (std::exchange(d->methodSortType, type) == type)
            return;
    }
    Q_EMIT settingsChanged();
}

KTEngineConfig KTEngine::engineConfig() const
{
    QMutexLocker locker(&d->mutex);
    return d->config;
}

void KTEngine::setEngineConfig(const KTEngineConfig &config)
{
    bool statesChanged = false;
    {
        QMutexLocker locker(&d->mutex);
        KTEngineConfig &current = d->config;
        if (config.shortTermCount != current.shortTermCount) {
            for (KTMethodState *state : std::as_const(d->states))
                state->setShortTermCount(config.shortTermCount);
            statesChanged = true;
        }
        if (!config.sameSignals(current)) {
            for (KTMethodState *state : std::as_const(d->states))
                state->setSignalMask(config.signalMaskOf());
            statesChanged = true;
        }
        current = config;
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (statesChanged) {
        clearStateCaches();
        Q_EMIT methodStatesChanged();
    }
    Q_EMIT itemsToPlayChanged();
}

// ---------------------------------------------------------------------------
// Money

KTFinancial KTEngine::financial() const
{
    QMutexLocker locker(&d->mutex);
    return d->financial;
}

void KTEngine::setFinancial(const KTFinancial &config)
{
    bool statesChanged = false;
    {
        QMutexLocker locker(&d->mutex);
        KTFinancial &current = d->financial;
        const auto methodFlags = [](const KTFinancial &f) {
            QList<bool> flags;
            for (const KTMethodeTypeConfig *c : {&f.csConfig, &f.colConfig, &f.douzConfig, &f.sixtConfig, &f.transConfig})
                flags << c->modeNum << c->addZero;
            return flags << f.persoConfig.addZero;
        };
        const bool flagsChanged = methodFlags(config) != methodFlags(current);

        // Capital, extremes and stake belong to the engine.
        KTFinancial updated = config;
        updated.capital = current.capital;
        updated.capitalMin = current.capitalMin;
        updated.capitalMax = current.capitalMax;
        updated.mise = current.mise;
        current = updated;

        // Baccarat bets are never played as numbers.
        if (flagsChanged && !d->baccarat) {
            for (KTMethodState *state : std::as_const(d->states)) {
                const KTMethod *method = state->method();
                const KTMethodType type = method->type();
                if (type != KTMethodType::plein && type != KTMethodType::automatic) {
                    const KTMethodeTypeConfig &typeConfig = current.configFor(type);
                    const bool plein = state->setIsPlein(typeConfig.modeNum);
                    const bool zero = state->setAddZero(typeConfig.modeNum && typeConfig.addZero);
                    statesChanged = plein || zero || statesChanged;
                } else if (method->isUserMethod()) {
                    statesChanged = state->setAddZero(current.persoConfig.addZero) || statesChanged;
                }
            }
        }
        d->recomputeItemsToPlay(m_playedValues);
    }
    if (statesChanged) {
        // What a method had on the table changed: its record is rebuilt from the results.
        runTask([this] { replayFrom(playedValues()); });
    }
    Q_EMIT itemsToPlayChanged();
}

KTFinancialStats KTEngine::financialStats() const
{
    QMutexLocker locker(&d->mutex);
    return d->stats;
}

QList<KTNotification> KTEngine::notifications() const
{
    QMutexLocker locker(&d->mutex);
    return d->notifications;
}

// ---------------------------------------------------------------------------
// Progressions

void KTEngine::readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const
{
    QMutexLocker locker(&d->mutex);
    read(d->montantes);
}

bool KTEngine::changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change)
{
    {
        QMutexLocker locker(&d->mutex);
        if (!change(d->montantes))
            return false;
        d->recomputeItemsToPlay(m_playedValues);
    }
    Q_EMIT itemsToPlayChanged();
    return true;
}

// ---------------------------------------------------------------------------
// Settings store and profile

void KTEngine::setSettingsEnabled(bool on, const QString &name)
{
    if (on && !d->store) {
        d->store = std::make_unique<KTSettingsStore>(name, d->baccarat);
        qDebug().noquote() << QStringLiteral("SETTINGS ") + d->store->fileName();
        d->store->loadSettings(*this);
        d->store->saveChangesOf(*this);
        if (d->settingsListener)
            d->settingsListener(&d->store->settings());
    } else if (!on && d->store) {
        d->store->saveSettings(*this);
        if (d->settingsListener)
            d->settingsListener(nullptr);
        d->store.reset(); // synchronised to disk when closed
    }
}

bool KTEngine::settingsEnabled() const
{
    return d->store != nullptr;
}

KTSettingsStore *KTEngine::settingsStore() const
{
    return d->store.get();
}

QString KTEngine::settingsDirectory() const
{
    return d->store ? d->store->directory() : QString();
}

void KTEngine::setSettingsListener(std::function<void(QSettings *)> listener)
{
    d->settingsListener = std::move(listener);
}

QString KTEngine::profilePath() const
{
    QMutexLocker locker(&d->mutex);
    return d->profilePath;
}

void KTEngine::setProfilePath(const QString &path)
{
    QMutexLocker locker(&d->mutex);
    d->profilePath = path;
}

} // namespace KT
