#pragma once

#include "ktenums.h"
#include "ktmontante.h"

#include <map>
#include <memory>
#include <vector>

namespace KT {

/// Why a player's progression cannot take a name.
enum class KTMontanteNameProblem {
    none,
    empty,
    builtIn, // the name of a progression of the program
    taken,   // the name of another of the player's progressions
};

/// The progressions of each method type, the current one of each type and the
/// numbering counter. Callers hold the engine's lock.
class KTMontanteRegistry
{
public:
    using List = std::vector<std::unique_ptr<KTMontante>>;

    /// Numbers the progression if it has no number yet and appends it to its
    /// type's list; the first of a type becomes current. A user-defined
    /// progression also gets a copy, numbered on its own, under each outside
    /// bet type with that type's payout.
    KTMontante *addMontante(KTMethodType type, std::unique_ptr<KTMontante> montante);
    /// Empties every list and registers the default set of the game.
    void reinitialise(bool baccarat);
    /// A negative number creates a user progression with these parameters; otherwise
    /// the progression with that number and its copies under the other bet types
    /// take them. Returns the number, or -1 (no such progression, a new one past
    /// the most a player keeps, or a name nameProblem refuses).
    int upsertUserMontante(int montanteId, const QList<KTMethodParameter> &parameters);
    /// Whether a player's progression (exceptId: the one being changed) may be
    /// called name: two names that differ only by case or blanks are the same,
    /// so that no list shows two progressions a player cannot tell apart.
    KTMontanteNameProblem nameProblem(const QString &name, int exceptId = -1) const;
    /// name, or name with " (2)", " (3)" ... added, whichever nameProblem accepts
    /// first: for a player's file written before names were checked.
    QString freeUserName(const QString &name) const;
    /// The user-defined progressions of the plein list, in list order.
    QList<const KTMontante *> userMontantes() const;
    KTMontante *current(KTMethodType type) const;
    KTMontante *byId(KTMethodType type, int montanteId) const;
    const List &montantes(KTMethodType type) const;
    /// The types that have a list, ascending.
    QList<KTMethodType> types() const;

    /// The first progression of the type named name becomes current; false when none matches.
    bool selectByName(KTMethodType type, const QString &name);
    /// The progression of the type numbered montanteId becomes current; false when none matches.
    bool selectById(KTMethodType type, int montanteId);

    /// Takes every progression whose isUserDefined() equals userDefined out of every list.
    void removeUserDefined(bool userDefined);
    /// Removes the progression numbered montanteId and its copies under the other
    /// bet types, when the plein one is user-defined.
    bool removeUserMontante(int montanteId);

    /// parameters() / state() of the plein progression numbered montanteId, or empty.
    QList<KTMethodParameter> parameters(int montanteId) const;
    QList<KTMethodParameter> state(int montanteId) const;

    /// reset() on the current progression of every type (the player's "Annuler").
    void resetCurrent();
    /// startNewGame() on every registered progression: a financial reset starts
    /// every progression afresh, deficits carried over included.
    void startNewGame();
    /// Empties every list; numbering goes on.
    void clear();

private:
    template<typename Keep>
    void removeWhere(Keep &&remove);

    std::map<KTMethodType, List> m_lists;
    std::map<KTMethodType, KTMontante *> m_current;
    int m_counter = 0;
    bool m_baccarat = false;
};

} // namespace KT
