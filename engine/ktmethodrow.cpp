/*
 * Reads a method's state into a KTMethodRow, a copy of its values at one moment, and describes
 * every row field as a name with an accessor that turns the field into a KTRowValue for the
 * outputs. read copies everything under the method's mutex, except the sort score, which is taken
 * beforehand. The field table writes enumerations through keyName, which uses the QMetaEnum key or
 * falls back to the integer, and writes bet items by their catalogue names.
 */
#include "ktmethodrow.h"

#include "ktbetitem.h"
#include "ktmethodflags.h"
#include "ktmethodsort.h"
#include "ktmethodstate.h"

#include <QMetaEnum>
#include <QMutexLocker>

namespace KT {

namespace {

template<typename Enum>
QString enumKey(Enum value)
{
    // valueToKey gives null for a value the enumeration does not name, and then the integer is
    // written instead.
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString::number(int(value));
}

QStringList itemNames(const QList<KTBetItemID> &items)
{
    QStringList names;
    for (KTBetItemID id : items) {
        // An item the catalogue does not know is written as its integer id.
        const KTBetItem *item = findBetItemIfKnown(id);
        names << (item ? item->name : QString::number(int(id)));
    }
    return names;
}

using R = KTMethodRow;

// The order here is the order the outputs list the fields; a field added to KTMethodRow reaches
// the outputs only through an entry here. Every lambda captures nothing, so each converts to the
// plain function pointer KTMethodRowField holds, which lets the table be constexpr.
constexpr KTMethodRowField fields[] = {
    {"methodId", [](const R &r) -> KTRowValue { return r.methodId; }},
    {"name", [](const R &r) -> KTRowValue { return r.name; }},
    {"key", [](const R &r) -> KTRowValue { return r.key; }},
    {"type", [](const R &r) -> KTRowValue { return keyName(r.type); }},
    {"subType", [](const R &r) -> KTRowValue { return keyName(r.subType); }},
    {"visible", [](const R &r) -> KTRowValue { return r.visible; }},
    {"split", [](const R &r) -> KTRowValue { return r.split; }},
    {"quickModeOrder", [](const R &r) -> KTRowValue { return r.quickModeOrder; }},
    {"active", [](const R &r) -> KTRowValue { return r.active; }},
    {"plein", [](const R &r) -> KTRowValue { return r.plein; }},
    {"addZero", [](const R &r) -> KTRowValue { return r.addZero; }},
    {"spins", [](const R &r) -> KTRowValue { return r.spins; }},
    {"wins", [](const R &r) -> KTRowValue { return r.wins; }},
    {"ecart", [](const R &r) -> KTRowValue { return r.ecart; }},
    {"ecartMax", [](const R &r) -> KTRowValue { return r.ecartMax; }},
    {"ecartMoyen", [](const R &r) -> KTRowValue { return r.ecartMoyen; }},
    {"blockMin", [](const R &r) -> KTRowValue { return r.blockMin; }},
    {"blockMax", [](const R &r) -> KTRowValue { return r.blockMax; }},
    {"dominantEcarts", [](const R &r) -> KTRowValue { return r.dominantEcarts; }},
    {"ecartHistogram", [](const R &r) -> KTRowValue { return r.ecartHistogram; }},
    {"tendance", [](const R &r) -> KTRowValue { return keyName(r.tendance); }},
    {"tendanceValue", [](const R &r) -> KTRowValue { return r.tendanceValue; }},
    {"score", [](const R &r) -> KTRowValue { return r.score; }},
    {"sortScore", [](const R &r) -> KTRowValue { return r.sortScore; }},
    {"items", [](const R &r) -> KTRowValue { return itemNames(r.items); }},
    {"numbers", [](const R &r) -> KTRowValue { return r.numbers; }},
    {"centreNumber", [](const R &r) -> KTRowValue { return r.centreNumber; }},
    {"flags", [](const R &r) -> KTRowValue { return r.flags; }},
    {"detectionFlags", [](const R &r) -> KTRowValue { return r.detectionFlags; }},
};

} // namespace

QString keyName(KTMethodType value)
{
    return enumKey(value);
}

QString keyName(KTMethodSubType value)
{
    return enumKey(value);
}

QString keyName(KTTendance value)
{
    return enumKey(value);
}

std::span<const KTMethodRowField> methodRowFields()
{
    return fields;
}

KTMethodRow KTMethodRow::read(const KTMethodState &state, const KTMethodFilter *sort)
{
    KTMethodRow row;
    // The sort score is read before the lock below is taken, because scoreOf locks the same mutex
    // itself.
    if (const auto *scoreSort = dynamic_cast<const KTMethodSortByScore *>(sort))
        row.sortScore = scoreSort->scoreOf(&state); // takes the method's mutex itself

    const KTMethod *method = state.method();
    // Every read below happens under this one lock, so the row never mixes values from before and
    // after a spin.
    QMutexLocker locker(&method->mutex());
    row.methodId = method->methodId();
    row.name = method->name();
    row.key = method->key();
    row.type = method->type();
    row.subType = method->subType();
    // Pro visibility and split are two bits of the same visibility mask.
    row.visible = state.visibilityMask() & KTMethodState::VisiblePro;
    row.split = state.visibilityMask() & KTMethodState::VisibleSplit;
    row.quickModeOrder = method->quickModeOrder();
    row.active = state.active();
    row.plein = state.isPlein();
    row.addZero = state.addZero();
    // The spin count is the length of the state's history.
    row.spins = int(state.history().size());
    row.wins = state.wins();
    row.ecart = state.currentEcart();
    row.ecartMax = state.largestEcart();
    row.ecartMoyen = state.ecartMoyen();
    row.blockMin = state.blockMin();
    row.blockMax = state.blockMax();
    row.dominantEcarts = state.dominantEcarts();
    row.ecartHistogram = state.ecartHistogram();
    row.tendance = state.tendance();
    // With an empty history tendanceValue stays empty rather than 0.
    if (!state.history().isEmpty())
        row.tendanceValue = state.history().lastTendance();
    row.score = state.score();
    row.items = method->items();
    row.numbers = method->numbers();
    row.centreNumber = method->centreNumber();
    // Both flag sets are worked out from the state while the lock is still held.
    row.flags = KTMethodFlags::listFlags(state);
    row.detectionFlags = KTMethodFlags::detectionFlags(state);
    return row;
}

} // namespace KT
