/*
 * Keeps an owning list of progressions for each bet type, a pointer to the current one of each
 * type, and a counter that numbers them. Nothing here resets the counter. A player's progression
 * lives in the plein list, and addMontante gives it a linked copy under cs, col, douz, sixain and
 * trans. Updates and removals reach those copies through isOrCopies, which matches either the
 * progression's own number or copyOf. reinitialise builds the built-in set for roulette or for
 * baccarat. selectByName, selectById and removeWhere keep each current pointer aimed at a
 * progression still held in its list.
 */
#include "ktmontanteregistry.h"

#include "ktenums.h"
#include "montantefile.h"
#include "montantes.h"

#include <algorithm>

namespace KT {

namespace {

// montantes() returns this for a type with no list, so a caller can loop over the result without
// checking first.
const KTMontanteRegistry::List emptyList;

// The progression numbered montanteId, or a copy made of it for another bet type.
bool isOrCopies(const KTMontante &montante, int montanteId)
{
    if (montante.montanteId() == montanteId)
        return true;
    const auto *perso = dynamic_cast<const MontantePerso *>(&montante);
    return perso && perso->copyOf() == montanteId;
}

} // namespace

KTMontante *KTMontanteRegistry::addMontante(KTMethodType type, std::unique_ptr<KTMontante> montante)
{
    // A progression that already carries a number keeps it, and the counter is left as it is.
    if (montante->montanteId() < 0)
        montante->setMontanteId(m_counter++);
    KTMontante *added = montante.get();
    m_lists[type].push_back(std::move(montante));
    // operator[] inserts a null pointer for a new type, so the first progression added under a
    // type becomes its current one.
    if (!m_current[type])
        m_current[type] = added;

    if (added->isUserDefined()) {
        // Units returned per unit staked on a winning item of each bet type.
        // A tie pays 8 to 1: the stake comes back with 8 more, 9 units in all, as a
        // straight number's 35 to 1 gives 36.
        if (auto *perso = dynamic_cast<MontantePerso *>(added))
            perso->setPayoutFactor(m_baccarat ? 9 : 36);
        static constexpr std::pair<KTMethodType, int> copies[] = {
            {KTMethodType::cs, 2},     {KTMethodType::col, 3},   {KTMethodType::douz, 3},
            {KTMethodType::sixain, 6}, {KTMethodType::trans, 12},
        };
        // The parameters are read once from the plein progression, so every copy starts with
        // identical settings.
        const QList<KTMethodParameter> parameters = added->parameters();
        for (const auto &[copyType, payout] : copies) {
            auto copy = std::make_unique<MontantePerso>();
            copy->setParameters(parameters);
            copy->setPayoutFactor(payout);
            // copyOf ties the copy to the plein number, and the copy also gets its own number.
            // isOrCopies relies on this link to update or remove the copies together with the
            // plein progression.
            copy->setCopyOf(added->montanteId());
            copy->setMontanteId(m_counter++);
            KTMontante *copied = copy.get();
            m_lists[copyType].push_back(std::move(copy));
            if (!m_current[copyType])
                m_current[copyType] = copied;
        }
    }
    return added;
}

void KTMontanteRegistry::reinitialise(bool baccarat)
{
    clear();
    m_baccarat = baccarat;
    // Drops addMontante's return value, which the defaults do not need.
    const auto add = [this](KTMethodType type, std::unique_ptr<KTMontante> montante) {
        addMontante(type, std::move(montante));
    };
    const QString martingale = QStringLiteral("Martingale classique");
    const auto flat = [](bool perMethod = false) {
        return std::make_unique<KTMontante>(KTMontante::flatStakeName(), perMethod);
    };
    if (baccarat) {
        // The second argument is the payout per unit, as in the outside table below. In baccarat
        // the plein type pays 9.
        add(KTMethodType::plein, std::make_unique<MartingaleClassique>(martingale, 9, 2));
        add(KTMethodType::plein, flat());
        add(KTMethodType::cs, std::make_unique<MontanteCS>(martingale));
        add(KTMethodType::cs, flat(true));
        add(KTMethodType::cs, std::make_unique<MartingaleClassique>(QStringLiteral("Martingale classique (commune)"), 2, 2));
        // In baccarat only the plein and cs lists are created.
        return;
    }
    add(KTMethodType::plein, std::make_unique<MartingaleClassique>(martingale, 36, 2));
    add(KTMethodType::plein, flat());
    add(KTMethodType::plein, std::make_unique<Montante7Boules>(QStringLiteral("Montante en 7 Boules")));
    add(KTMethodType::plein, std::make_unique<Recup3Pertes>(QStringLiteral("Montante récupération en 3 pertes")));
    add(KTMethodType::cs, std::make_unique<MontanteCS>(martingale));
    add(KTMethodType::cs, flat(true));
    // Each entry holds a type, its payout per unit and the third MartingaleClassique argument.
    // Only carre passes 2 as that argument.
    static constexpr std::tuple<KTMethodType, int, int> outside[] = {
        {KTMethodType::col, 3, 1},    {KTMethodType::trans, 12, 1}, {KTMethodType::sixain, 6, 1},
        {KTMethodType::douz, 3, 1},   {KTMethodType::carre, 9, 2},
    };
    for (const auto &[type, payout, target] : outside) {
        add(type, std::make_unique<MartingaleClassique>(martingale, payout, target));
        // The martingale is added before the flat stake, so the martingale becomes the current
        // progression of each outside type.
        add(type, flat());
    }
}

int KTMontanteRegistry::upsertUserMontante(int montanteId, const QList<KTMethodParameter> &parameters)
{
    // The name is checked only when a "name" parameter is present. Parameter lists without one
    // skip the check.
    const auto named = std::find_if(parameters.cbegin(), parameters.cend(),
                                    [](const KTMethodParameter &p) { return p.name == QLatin1String("name"); });
    if (named != parameters.cend()) {
        const QString *name = std::get_if<QString>(&named->value);
        // A name parameter that holds anything other than a string is refused as well.
        if (!name || nameProblem(*name, montanteId) != KTMontanteNameProblem::none)
            return -1;
    }
    if (montanteId < 0) {
        // A new progression is refused once the plein list already holds
        // MontanteFile::maxProgressions player progressions.
        if (userMontantes().size() >= MontanteFile::maxProgressions)
            return -1;
        auto created = std::make_unique<MontantePerso>();
        created->setParameters(parameters);
        // New player progressions always go under plein. addMontante then creates their copies
        // under the other types.
        return addMontante(KTMethodType::plein, std::move(created))->montanteId();
    }
    bool found = false;
    // Every list is walked because the copies live under other types and carry numbers of their
    // own. A match is found through copyOf.
    for (auto &[type, list] : m_lists) {
        for (auto &montante : list) {
            if (isOrCopies(*montante, montanteId)) {
                montante->setParameters(parameters);
                found = true;
            }
        }
    }
    return found ? montanteId : -1;
}

KTMontanteNameProblem KTMontanteRegistry::nameProblem(const QString &name, int exceptId) const
{
    // simplified() trims the ends and collapses inner runs of blanks, so "My  prog " and "my prog"
    // count as the same name.
    const QString wanted = name.simplified();
    if (wanted.isEmpty())
        return KTMontanteNameProblem::empty;
    const auto same = [&wanted](const KTMontante &montante) {
        return montante.name().simplified().compare(wanted, Qt::CaseInsensitive) == 0;
    };
    for (const auto &[type, list] : m_lists) {
        for (const auto &montante : list) {
            // Built-in names are looked for in every type's list, so a name used only by a col
            // progression is refused too.
            if (!montante->isUserDefined() && same(*montante))
                return KTMontanteNameProblem::builtIn;
        }
    }
    // exceptId keeps a progression from clashing with its own current name when it is renamed or
    // saved again.
    for (const KTMontante *montante : userMontantes()) {
        if (montante->montanteId() != exceptId && same(*montante))
            return KTMontanteNameProblem::taken;
    }
    return KTMontanteNameProblem::none;
}

QString KTMontanteRegistry::freeUserName(const QString &name) const
{
    if (name.simplified().isEmpty())
        return name; // nothing to number: kept as the file has it
    QString candidate = name;
    // Example: with "Perso" and "Perso (2)" both taken, the loop tries "Perso (2)" and then
    // returns "Perso (3)". Numbered candidates are built from the simplified name.
    for (int n = 2; nameProblem(candidate) != KTMontanteNameProblem::none; ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name.simplified()).arg(n);
    return candidate;
}

QList<const KTMontante *> KTMontanteRegistry::userMontantes() const
{
    QList<const KTMontante *> result;
    // Only plein is searched, so each player progression appears once and its copies under other
    // types are left out.
    for (const auto &montante : montantes(KTMethodType::plein)) {
        if (montante->isUserDefined())
            result.append(montante.get());
    }
    return result;
}

KTMontante *KTMontanteRegistry::current(KTMethodType type) const
{
    // Uses find rather than operator[], so a const lookup adds no entry.
    const auto it = m_current.find(type);
    return it == m_current.end() ? nullptr : it->second;
}

KTMontante *KTMontanteRegistry::byId(KTMethodType type, int montanteId) const
{
    for (const auto &montante : montantes(type)) {
        if (montante->montanteId() == montanteId)
            return montante.get();
    }
    return nullptr;
}

const KTMontanteRegistry::List &KTMontanteRegistry::montantes(KTMethodType type) const
{
    const auto it = m_lists.find(type);
    return it == m_lists.end() ? emptyList : it->second;
}

QList<KTMethodType> KTMontanteRegistry::types() const
{
    QList<KTMethodType> result;
    for (const auto &[type, list] : m_lists)
        result.append(type);
    return result;
}

bool KTMontanteRegistry::selectByName(KTMethodType type, const QString &name)
{
    // An empty name never selects anything. Matching is exact and case-sensitive, unlike
    // nameProblem.
    if (name.isEmpty())
        return false;
    for (const auto &montante : montantes(type)) {
        if (montante->name() == name) {
            m_current[type] = montante.get();
            return true;
        }
    }
    return false;
}

bool KTMontanteRegistry::selectById(KTMethodType type, int montanteId)
{
    KTMontante *found = byId(type, montanteId);
    if (found)
        m_current[type] = found;
    return found != nullptr;
}

template<typename Remove>
void KTMontanteRegistry::removeWhere(Remove &&remove)
{
    for (auto &[type, list] : m_lists) {
        // Taken by reference so the predicate and the fallback below can update the type's current
        // pointer in place.
        KTMontante *&current = m_current[type];
        std::erase_if(list, [&](const std::unique_ptr<KTMontante> &montante) {
            if (!remove(*montante))
                return false;
            // Cleared inside the predicate, while the progression still exists, so current never
            // keeps the address of a destroyed progression.
            if (current == montante.get())
                current = nullptr;
            return true;
        });
        // A type that lost its current progression falls back to the first one left in its list.
        // It stays null if the list is now empty.
        if (!current && !list.empty())
            current = list.front().get();
    }
}

void KTMontanteRegistry::removeUserDefined(bool userDefined)
{
    removeWhere([userDefined](const KTMontante &montante) { return montante.isUserDefined() == userDefined; });
}

bool KTMontanteRegistry::removeUserMontante(int montanteId)
{
    // Only a number in the plein list is accepted, so passing a copy's own number removes nothing.
    const KTMontante *plein = byId(KTMethodType::plein, montanteId);
    if (!plein || !plein->isUserDefined())
        return false;
    removeWhere([montanteId](const KTMontante &montante) { return isOrCopies(montante, montanteId); });
    return true;
}

QList<KTMethodParameter> KTMontanteRegistry::parameters(int montanteId) const
{
    // Looked up under plein, where player progressions live. A copy's number gives an empty list.
    const KTMontante *montante = byId(KTMethodType::plein, montanteId);
    return montante ? montante->parameters() : QList<KTMethodParameter>{};
}

QList<KTMethodParameter> KTMontanteRegistry::state(int montanteId) const
{
    const KTMontante *montante = byId(KTMethodType::plein, montanteId);
    return montante ? montante->state() : QList<KTMethodParameter>{};
}

void KTMontanteRegistry::resetCurrent()
{
    // Only the current progression of each type is reset. The others keep what they have learnt.
    for (auto &[type, current] : m_current) {
        if (current)
            current->reset();
    }
}

void KTMontanteRegistry::startNewGame()
{
    // Every progression is told, current or not, including the copies under the other types.
    for (auto &[type, list] : m_lists) {
        for (auto &montante : list)
            montante->startNewGame();
    }
}

void KTMontanteRegistry::clear()
{
    // m_counter is kept, so progressions added after a reinitialise get numbers that were not used
    // before.
    m_lists.clear();
    m_current.clear();
}

} // namespace KT
