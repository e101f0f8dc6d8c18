/*
 * Holds the game-wide settings kept in the engine's private data: suspension, the configuration,
 * the method sort, the money settings and statistics, and the progressions. Every read and change
 * takes the engine mutex. Each setter changes the data, recomputes the items to play while still
 * holding the lock, and emits its signals only after releasing it. A new configuration pushes the
 * short-term count and the signal mask into the method states; a money change can reset plein and
 * add-zero on the states and then replays the whole game as a task.
 */
#include "ktplaysettings.h"

#include "ktengine.h"
#include "ktengine_p.h"
#include "ktmethodsort.h"

namespace KT {

// ---------------------------------------------------------------------------
// Play settings

bool KTPlaySettings::suspended() const
{
    QMutexLocker locker(&m_engine.d->mutex);
    return m_engine.d->suspended;
}

void KTPlaySettings::setSuspended(bool on)
{
    KTEngine::Private &d = *m_engine.d;
    {
        QMutexLocker locker(&d.mutex);
        // The bet is recomputed only when suspension really changes, though itemsToPlayChanged is
        // emitted on every call.
        if (d.suspended != on) {
            d.suspended = on;
            d.recomputeItemsToPlay(m_engine.m_playedValues);
        }
    }
    Q_EMIT m_engine.itemsToPlayChanged();
}

void KTPlaySettings::resetStatistics()
{
    {
        QMutexLocker locker(&m_engine.d->mutex);
        // Statistics go back to a default-built KTFinancialStats.
        m_engine.d->stats = KTFinancialStats();
    }
    m_engine.refresh(KTEngine::ItemsToPlay);
}

int KTPlaySettings::methodSortType() const
{
    QMutexLocker locker(&m_engine.d->mutex);
    return m_engine.d->methodSortType;
}

void KTPlaySettings::setMethodSortType(int type)
{
    // An unknown sort type is ignored.
    if (!sortTypeInfo(type))
        return;
    {
        QMutexLocker locker(&m_engine.d->mutex);
        // exchange stores the new type and returns the old one; the same type returns without a
        // signal.
        if (std::exchange(m_engine.d->methodSortType, type) == type)
            return;
    }
    Q_EMIT m_engine.settingsChanged();
}

KTEngineConfig KTPlaySettings::engineConfig() const
{
    QMutexLocker locker(&m_engine.d->mutex);
    return m_engine.d->config;
}

void KTPlaySettings::setEngineConfig(const KTEngineConfig &config)
{
    KTEngine::Private &d = *m_engine.d;
    bool statesChanged = false;
    {
        QMutexLocker locker(&d.mutex);
        KTEngineConfig &current = d.config;
        // Only the parts that changed are pushed into the states, and each marks the states for a
        // cache clear.
        if (config.shortTermCount != current.shortTermCount) {
            for (KTMethodState *state : std::as_const(d.states))
                state->setShortTermCount(config.shortTermCount);
            statesChanged = true;
        }
        if (!config.sameSignals(current)) {
            for (KTMethodState *state : std::as_const(d.states))
                state->setSignalMask(config.signalMaskOf());
            statesChanged = true;
        }
        // The whole configuration, play mode and truncate count included, is stored after the
        // states are updated.
        current = config;
        d.recomputeItemsToPlay(m_engine.m_playedValues);
    }
    if (statesChanged) {
        // State caches are cleared after the engine mutex is released.
        m_engine.clearStateCaches();
        Q_EMIT m_engine.methodStatesChanged();
    }
    Q_EMIT m_engine.itemsToPlayChanged();
}

// ---------------------------------------------------------------------------
// Money

KTFinancial KTPlaySettings::financial() const
{
    QMutexLocker locker(&m_engine.d->mutex);
    return m_engine.d->financial;
}

void KTPlaySettings::setFinancial(const KTFinancial &config)
{
    KTEngine::Private &d = *m_engine.d;
    bool statesChanged = false;
    {
        QMutexLocker locker(&d.mutex);
        KTFinancial &current = d.financial;
        // Collects modeNum and addZero of the five method types, then the perso addZero, eleven
        // values compared in order to tell whether any method flag moved.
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
        if (flagsChanged && !d.baccarat) {
            for (KTMethodState *state : std::as_const(d.states)) {
                const KTMethod *method = state->method();
                const KTMethodType type = method->type();
                // Plein and automatic methods take no per-type setting; of these, only user
                // methods follow the perso addZero.
                if (type != KTMethodType::plein && type != KTMethodType::automatic) {
                    const KTMethodeTypeConfig &typeConfig = current.configFor(type);
                    const bool plein = state->setIsPlein(typeConfig.modeNum);
                    // Add-zero holds only in number mode: modeNum on with addZero off gives false,
                    // and modeNum off always gives false.
                    const bool zero = state->setAddZero(typeConfig.modeNum && typeConfig.addZero);
                    // Both setters have already run before the || is evaluated, so no state is
                    // skipped once statesChanged is true.
                    statesChanged = plein || zero || statesChanged;
                } else if (method->isUserMethod()) {
                    statesChanged = state->setAddZero(current.persoConfig.addZero) || statesChanged;
                }
            }
        }
        d.recomputeItemsToPlay(m_engine.m_playedValues);
    }
    if (statesChanged) {
        // What a method had on the table changed: its record is rebuilt from the results.
        KTEngine *engine = &m_engine;
        // The replay runs as a task on the played values read when it starts.
        engine->runTask([engine] { engine->replayFrom(engine->playedValues()); });
    }
    Q_EMIT m_engine.itemsToPlayChanged();
}

KTFinancialStats KTPlaySettings::financialStats() const
{
    QMutexLocker locker(&m_engine.d->mutex);
    return m_engine.d->stats;
}

// ---------------------------------------------------------------------------
// Progressions

void KTPlaySettings::readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const
{
    QMutexLocker locker(&m_engine.d->mutex);
    // The callback runs while the engine mutex is held.
    read(m_engine.d->montantes);
}

bool KTPlaySettings::changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change)
{
    KTEngine::Private &d = *m_engine.d;
    {
        QMutexLocker locker(&d.mutex);
        // A change that reports nothing done skips the recompute and the signal and returns false.
        if (!change(d.montantes))
            return false;
        d.recomputeItemsToPlay(m_engine.m_playedValues);
    }
    Q_EMIT m_engine.itemsToPlayChanged();
    return true;
}

void KTPlaySettings::resetProgressions()
{
    changeMontantes([](KTMontanteRegistry &montantes) {
        // Resetting the current progressions always counts as a change, so the bet is recomputed
        // and the signal emitted.
        montantes.resetCurrent();
        return true;
    });
}

} // namespace KT
