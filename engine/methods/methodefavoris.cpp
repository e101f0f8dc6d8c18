/*
 * Builds an automatic method's numbers from the player's settings and from what the other methods
 * would play now. The settings travel as named parameters: parameters() writes them out and
 * setParameters reads them back through forgiving converters. beforeCollect calls recompute, which
 * copies the settings under the own mutex, releases it, and lets computeNumbers lock each other
 * state in turn. The own mutex is then taken again to store the result. computeNumbers first
 * gathers the followed methods' numbers, then adds the enabled sections in a fixed order, so that
 * order is also the order of the bet.
 */
#include "methodefavoris.h"

#include "ktmethodstate.h"
#include "ktwheel.h"
#include "ktwholenumber.h"

#include <QDebug>
#include <QMutexLocker>

#include <variant>

namespace KT {

namespace {

// parameters() and setParameters share these names, so an entry under any other name is ignored
// when read back.
const QString numerosFetiches = QStringLiteral("numerosFetiches");
const QString couvrirDoublon = QStringLiteral("couvrirDoublon");
const QString nbVoisinsDoublon = QStringLiteral("nbVoisinsDoublon");
const QString nbHistorique = QStringLiteral("nbHistorique");
const QString jouerHistorique = QStringLiteral("jouerHistorique");
const QString jouerFetiches = QStringLiteral("jouerFetiches");
const QString jouerAvecMethode = QStringLiteral("jouerAvecMethode");
const QString useBoucheTrou = QStringLiteral("useBoucheTrou");
const QString tailleTrou = QStringLiteral("tailleTrou");
const QString useVoisinsHistorique = QStringLiteral("useVoisinsHistorique");

KTMethodParameter intParameter(const QString &name, int value)
{
    return {value, name, {}, {}, 0};
}

// A double is truncated toward zero (2.9 gives 2, -2.9 gives -2), text that does not parse as base
// 10 gives 0, and any other alternative gives 0.
int toInt(const KTMethodParameter::Value &value)
{
    if (const int *i = std::get_if<int>(&value))
        return *i;
    if (const bool *b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    if (const double *d = std::get_if<double>(&value))
        return int(*d);
    if (const QString *s = std::get_if<QString>(&value))
        return s->trimmed().toInt(nullptr, 10);
    return 0;
}

// Text is true only for "true" in any case or for exactly "1" after trimming, so the text "2" is
// false while the int 2 is true.
bool toBool(const KTMethodParameter::Value &value)
{
    if (const bool *b = std::get_if<bool>(&value))
        return *b;
    if (const QString *s = std::get_if<QString>(&value)) {
        const QString t = s->trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
    }
    return toInt(value) != 0;
}

// Favourite numbers from a text: pieces between commas that read as a base-10
// integer of the wheel; empty pieces and anything else are left out.
QList<int> parseFavourites(const KTMethodParameter::Value &value)
{
    // Duplicates are kept here ("5,5" gives two 5s); computeNumbers' add drops the repeat later.
    QList<int> numbers;
    const auto keep = [&numbers](int n) {
        // For example, "5,40" keeps 5 and drops 40 with a warning.
        if (n >= 0 && n <= 36)
            numbers.append(n);
        else
            qWarning() << "Favoris: favourite number out of range ignored:" << n;
    };
    if (const QString *text = std::get_if<QString>(&value)) {
        for (const QString &piece : text->split(u',', Qt::KeepEmptyParts)) {
            if (const std::optional<int> n = wholeNumber(piece))
                keep(*n);
        }
    } else if (std::holds_alternative<int>(value)) {
        // A single int is one favourite; a bool or a double gives no favourites at all.
        keep(std::get<int>(value));
    }
    return numbers;
}

} // namespace

MethodeFavoris::MethodeFavoris(const QString &name)
    : KTMethod(name, KTMethodType::automatic, KTMethodSubType::none)
{
    setBlockPercent(85);
}

QList<KTMethodParameter> MethodeFavoris::parameters() const
{
    const Settings &p = m_settings;
    QStringList favourites;
    for (int n : p.favourites)
        favourites << QString::number(n);
    return {
        KTMethodParameter::ofString(numerosFetiches, favourites.join(u',')),
        KTMethodParameter::ofBool(couvrirDoublon, p.couvrirDoublon),
        intParameter(nbVoisinsDoublon, p.nbVoisinsDoublon),
        intParameter(nbHistorique, p.nbHistorique),
        KTMethodParameter::ofBool(jouerHistorique, p.jouerHistorique),
        KTMethodParameter::ofBool(jouerFetiches, p.jouerFetiches),
        KTMethodParameter::ofBool(jouerAvecMethode, p.jouerAvecMethode),
        KTMethodParameter::ofBool(useBoucheTrou, p.useBoucheTrou),
        intParameter(tailleTrou, p.tailleTrou),
        KTMethodParameter::ofBool(useVoisinsHistorique, p.useVoisinsHistorique),
    };
}

void MethodeFavoris::setParameters(const QList<KTMethodParameter> &parameters)
{
    Settings &s = m_settings;
    for (const KTMethodParameter &p : parameters) {
        // A setting whose name is absent keeps its value, and when a name appears twice the later
        // entry wins.
        if (p.name == numerosFetiches)
            s.favourites = parseFavourites(p.value);
        else if (p.name == couvrirDoublon)
            s.couvrirDoublon = toBool(p.value);
        else if (p.name == nbVoisinsDoublon)
            s.nbVoisinsDoublon = toInt(p.value);
        else if (p.name == nbHistorique)
            s.nbHistorique = toInt(p.value);
        else if (p.name == jouerHistorique)
            s.jouerHistorique = toBool(p.value);
        else if (p.name == jouerFetiches)
            s.jouerFetiches = toBool(p.value);
        else if (p.name == jouerAvecMethode)
            s.jouerAvecMethode = toBool(p.value);
        else if (p.name == useBoucheTrou)
            s.useBoucheTrou = toBool(p.value);
        else if (p.name == tailleTrou)
            s.tailleTrou = toInt(p.value);
        else if (p.name == useVoisinsHistorique)
            s.useVoisinsHistorique = toBool(p.value);
    }
}

void MethodeFavoris::beforeCollect(KTMethodState &, const KTGameSnapshot &game, unsigned playFlags)
{
    recompute(game.results, game.states, playFlags);
}

void MethodeFavoris::recompute(const QList<int> &history, const QList<KTMethodState *> &states, unsigned mask)
{
    // Never hold the own mutex while another state's is taken: automatic methods
    // lock states (this one included) while holding their own.
    Settings settings;
    {
        // The settings are copied so that computeNumbers can run without the own mutex.
        QMutexLocker locker(&mutex());
        settings = m_settings;
    }
    const QList<int> numbers = computeNumbers(settings, history, states, mask);
    QMutexLocker locker(&mutex());
    setNumbers(numbers, true);
}

QList<int> MethodeFavoris::computeNumbers(const Settings &p, const QList<int> &history,
                                          const QList<KTMethodState *> &states, unsigned mask) const
{
    // The numbers of the followed methods that the engine would play now.
    QList<int> followed;
    for (const KTMethodState *state : states) {
        // The own state is recognised by its method pointer.
        if (state->method() == this)
            continue;
        // Each state's method mutex is held only while this iteration reads its flags and numbers.
        QMutexLocker locker(&state->method()->mutex());
        if (!state->active() || !state->isPlein())
            continue;
        // Bit 8 stands for in-block and bit 16 for dominant, added to the visibility bits. A state
        // counts only when it has every bit of mask: mask 24 needs both, and mask 0 admits every
        // active plein state.
        const unsigned bits = state->visibilityMask() | (state->isInBlock(-1) ? 8u : 0u)
                              | (state->isDominant(-1) ? 16u : 0u);
        if ((bits & mask) != mask)
            continue;
        for (int n : state->method()->numbers()) {
            if (!followed.contains(n))
                followed.append(n);
        }
        // Zero is appended once for a state that adds zero, and only when some number, from this
        // state or an earlier one, is already followed.
        if (state->addZero() && !followed.isEmpty() && !followed.contains(0))
            followed.append(0);
    }

    QList<int> bet;
    // With jouerAvecMethode the whole bet depends on having followed numbers; without it,
    // favourites and history are played even when nothing is followed.
    if (followed.isEmpty() && p.jouerAvecMethode)
        return bet;
    // Out-of-wheel numbers and repeats are dropped, and first insertion fixes the position, so
    // earlier sections come first in the bet.
    const auto add = [&bet](int n) {
        if (n >= 0 && n <= 36 && !bet.contains(n))
            bet.append(n);
    };
    const auto neighbour = [](int n, int offset) { return wheelNeighbourItem(n, offset).value; };

    if (p.jouerFetiches) {
        for (int n : p.favourites) {
            qDebug().noquote() << QStringLiteral("Ajout fetiche ") + QString::number(n);
            add(n);
        }
    }

    if (p.couvrirDoublon && !history.isEmpty()) {
        const int r = history.last();
        add(r);
        // j steps by two, so nbVoisinsDoublon 2 adds one neighbour on each side and 3 adds two on
        // each side (j = 0, 2); 0 or less adds none.
        for (int j = 0; j < p.nbVoisinsDoublon; j += 2) {
            add(neighbour(r, -(j / 2 + 1)));
            add(neighbour(r, j / 2 + 1));
        }
    }

    if (p.jouerHistorique) {
        QList<int> recent;
        // Walks from the newest result and keeps distinct ones: history [4,7,4,9] with
        // nbHistorique 2 gives [9,4].
        for (qsizetype i = history.size() - 1; i >= 0 && recent.size() < p.nbHistorique; --i) {
            if (!recent.contains(history[i]))
                recent.append(history[i]);
        }
        for (int n : std::as_const(recent)) {
            add(n);
            if (p.useVoisinsHistorique) {
                add(neighbour(n, -1));
                add(neighbour(n, 1));
            }
        }
    }

    if (p.useBoucheTrou) {
        // A hole is a run of at most tailleTrou pockets outside the followed
        // numbers with a followed pocket on each side. Reading the wheel from 0
        // and again from 10 also finds the holes around the ends of each reading.
        for (const auto &order : {wheelOrder, wheelOrderFromTen}) {
            for (int position = 1; position <= 36; ++position) {
                // A hole can start at position only when the pocket before it is followed and the
                // pocket itself is not.
                if (!followed.contains(order[size_t(position - 1)]) || followed.contains(order[size_t(position)]))
                    continue;
                // Scans at most tailleTrou pockets ahead, capped at index 36. With tailleTrou 2
                // and pockets F,x,y,F, x and y are filled.
                for (int next = position + 1; next <= std::min(36, position + p.tailleTrou); ++next) {
                    if (!followed.contains(order[size_t(next)]))
                        continue;
                    for (int k = position; k < next; ++k) {
                        // Filled pockets become followed, so later positions and the second
                        // reading treat them as borders.
                        followed.append(order[size_t(k)]);
                        add(order[size_t(k)]);
                    }
                    // Only the nearest followed pocket closes the hole.
                    break;
                }
            }
        }
    }
    // The followed numbers themselves are in the bet only when a section added them.
    return bet;
}

} // namespace KT
