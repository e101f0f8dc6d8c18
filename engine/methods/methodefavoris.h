#pragma once

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <QList>

namespace KT {

class KTMethodState;

/// The player's complement to the methods being followed: favourite numbers,
/// the last result with its wheel neighbours, the recent results, and the wheel
/// holes between the numbers of the followed methods. The engine recomputes it
/// after every play cycle and every change of its parameters.
class MethodeFavoris : public KTMethod, public KTMethodParameterInterface
{
public:
    explicit MethodeFavoris(const QString &name);

    QList<KTMethodParameter> parameters() const override;
    /// Applies the entries whose names match; a text is read as an int or a
    /// bool where needed. The engine recomputes the numbers afterwards.
    void setParameters(const QList<KTMethodParameter> &parameters) override;

    /// Rebuilds the numbers from the results, the states (this method's own
    /// state among them is skipped) and the engine's play-mode mask. Takes the
    /// mutex of each state it reads and its own to store the numbers; the caller
    /// holds none of them.
    void recompute(const QList<int> &history, const QList<KTMethodState *> &states, unsigned mask);
    /// Recomputes the numbers before every bet, from the cycle's results and states.
    void beforeCollect(KTMethodState &own, const KTGameSnapshot &game, unsigned playFlags) override;

    const QList<int> &favourites() const { return m_settings.favourites; }

private:
    struct Settings {
        QList<int> favourites;
        bool couvrirDoublon = true;
        int nbVoisinsDoublon = 2;
        int nbHistorique = 10;
        bool jouerHistorique = false;
        bool jouerFetiches = true;
        bool jouerAvecMethode = false;
        bool useBoucheTrou = false;
        int tailleTrou = 1;
        bool useVoisinsHistorique = false;
    };

    QList<int> computeNumbers(const Settings &settings, const QList<int> &history,
                              const QList<KTMethodState *> &states, unsigned mask) const;

    Settings m_settings;
};

} // namespace KT
