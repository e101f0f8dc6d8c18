#pragma once

#include "ktengineconfig.h"
#include "ktfinancial.h"

#include <QList>

#include <functional>

namespace KT {

class KTEngine;
class KTMontanteRegistry;

/// The engine's game-wide settings: suspension, configuration and method order,
/// money settings and statistics, progressions. Each change is made under the
/// engine mutex, then the bet is recomputed and the engine says what changed.
/// Owned by the engine, which hands these operations to it.
class KTPlaySettings
{
public:
    explicit KTPlaySettings(KTEngine &engine)
        : m_engine(engine)
    {
    }
    KTPlaySettings(const KTPlaySettings &) = delete;
    KTPlaySettings &operator=(const KTPlaySettings &) = delete;

    bool suspended() const;
    void setSuspended(bool on);
    void resetStatistics();
    KTEngineConfig engineConfig() const;
    void setEngineConfig(const KTEngineConfig &config);
    int methodSortType() const;
    void setMethodSortType(int type);

    KTFinancial financial() const;
    void setFinancial(const KTFinancial &config);
    KTFinancialStats financialStats() const;

    void readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const;
    bool changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change);
    void resetProgressions();

private:
    KTEngine &m_engine;
};

} // namespace KT
