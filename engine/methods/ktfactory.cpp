#include "ktfactory.h"

#include "ktbetitem.h"
#include "ktmethodstate.h"
#include "ktresources.h"
#include "methodescs.h"
#include "methodesdouzcol.h"
#include "methodline.h"
#include "methodeauto.h"
#include "methodegp.h"
#include "methodesdiverses.h"
#include "methodesomega.h"
#include "methodessecteurs.h"
#include "methodesstats.h"
#include "methodesvoisins.h"
#include "methodefavoris.h"
#include "methodpattern.h"

#include <QDebug>

#include <algorithm>

namespace KT {

namespace {

using ST = KTMethodSubType;
using MT = KTMethodType;
using ID = KTBetItemID;

QList<int> coveredBy(std::initializer_list<ID> items)
{
    QList<int> numbers;
    for (ID id : items)
        numbers.append(findBetItem(id).numbers);
    return numbers;
}

QList<int> unionAscending(ID a, ID b)
{
    QList<int> numbers = coveredBy({a, b});
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The number lists of the catalogue, in the order stored.
const QList<int> sector1{0, 32, 15, 19, 4, 21, 2, 25, 17, 34};
const QList<int> sector2{0, 6, 27, 13, 36, 11, 30, 8, 23, 10};
const QList<int> sector3{0, 5, 24, 16, 33, 1, 20, 14, 31, 9};
const QList<int> sector4{0, 22, 18, 29, 7, 28, 12, 35, 3, 26};
const QList<int> reverses{0, 2, 4, 8, 9, 10, 12, 13, 14, 15, 21, 23, 27, 28, 31, 32, 35, 36};
const QList<int> reversesInverse{0, 1, 3, 5, 6, 7, 11, 16, 17, 18, 19, 20, 22, 24, 25, 26, 29, 30, 33, 34};
const QList<int> wheelThird1{0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13};
const QList<int> wheelThird2{0, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20};
const QList<int> wheelThird3{0, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26};
const QList<int> voisins0{0, 2, 3, 4, 7, 12, 15, 17, 18, 9, 19, 21, 22, 25, 26, 28, 29, 32, 35};
const QList<int> voisins0Inverse{1, 5, 6, 8, 10, 11, 13, 14, 16, 20, 23, 24, 27, 30, 33, 31, 34, 36, 17};
const QList<int> gauche19{1, 3, 5, 7, 9, 12, 14, 16, 18, 20, 22, 24, 26, 28, 29, 31, 33, 35};
const QList<int> droite19{2, 4, 6, 8, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 30, 32, 34, 36};
const QList<int> sniper20{0, 4, 5, 6, 7, 9, 12, 13, 14, 15, 18, 19, 21, 22, 25, 28, 30, 31, 33};
const QList<int> sniper20Inverse{0, 1, 2, 3, 8, 10, 11, 16, 17, 20, 23, 24, 26, 29, 32, 34, 35, 36, 27};
const QList<int> tiersVoisins{13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 15, 32, 26, 3, 35, 12, 28};
const QList<int> orphelins{1, 2, 4, 6, 7, 9, 14, 17, 18, 19, 20, 21, 22, 25, 29, 31, 34, 27};
const QList<int> arcA{25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10};
const QList<int> arcB{5, 24, 16, 33, 1, 20, 14, 31, 9, 22, 18, 29};
const QList<int> arcC{7, 28, 12, 35, 3, 26, 32, 15, 19, 4, 21, 2};

// Row k plays these 14 values as stored: zeros are the number 0, repeats stay.
const QList<int> combine[36] = {
    {10, 12, 19, 23, 28, 34, 8, 32, 1, 13, 36, 27, 20, 33}, {2, 11, 13, 20, 24, 29, 35, 7, 9, 14, 28, 21, 25, 0},
    {3, 12, 14, 21, 25, 30, 36, 8, 15, 24, 32, 26, 34, 35}, {4, 13, 15, 22, 26, 31, 11, 23, 35, 16, 33, 19, 21, 0},
    {5, 14, 16, 23, 27, 32, 10, 12, 17, 22, 34, 24, 0, 0},  {6, 15, 17, 24, 28, 33, 11, 18, 21, 31, 34, 27, 0, 0},
    {7, 16, 18, 25, 29, 34, 2, 11, 14, 20, 30, 32, 28, 0},  {8, 17, 19, 26, 30, 35, 12, 29, 31, 23, 10, 18, 30, 0},
    {9, 18, 20, 27, 31, 36, 2, 14, 26, 28, 30, 22, 0, 0},   {10, 1, 19, 21, 28, 32, 5, 17, 25, 27, 29, 23, 0, 0},
    {11, 2, 20, 22, 29, 33, 7, 26, 28, 30, 36, 1, 0, 0},   {12, 1, 3, 21, 23, 30, 34, 5, 17, 8, 19, 25, 29, 0},
    {13, 2, 4, 22, 24, 31, 35, 1, 8, 20, 27, 36, 0, 0},    {14, 3, 5, 23, 25, 32, 36, 2, 35, 20, 31, 18, 0, 0},
    {15, 4, 6, 24, 26, 33, 3, 8, 20, 22, 34, 32, 3, 19},   {16, 5, 7, 25, 27, 34, 4, 11, 23, 21, 33, 24, 0, 0},
    {17, 6, 8, 26, 28, 35, 5, 20, 22, 32, 34, 25, 0, 0},   {18, 7, 9, 27, 29, 36, 6, 11, 21, 23, 19, 31, 22, 0},
    {19, 1, 8, 10, 28, 30, 12, 14, 18, 26, 31, 4, 15, 0},  {20, 2, 9, 11, 29, 31, 7, 17, 26, 32, 14, 1, 0, 0},
    {3, 10, 21, 12, 30, 32, 14, 26, 6, 16, 18, 33, 0, 0},  {22, 4, 11, 13, 31, 33, 5, 17, 29, 15, 34, 9, 18, 0},
    {23, 1, 5, 12, 14, 32, 34, 4, 16, 35, 10, 8, 0, 0},    {24, 2, 6, 13, 15, 33, 35, 1, 3, 17, 29, 36, 0, 0},
    {25, 3, 7, 14, 16, 34, 36, 10, 12, 20, 27, 29, 32, 0}, {26, 4, 8, 15, 17, 35, 9, 11, 28, 30, 3, 20, 0, 0},
    {27, 5, 9, 16, 18, 36, 1, 10, 20, 25, 32, 13, 6, 0},   {28, 1, 6, 10, 17, 19, 2, 9, 23, 26, 35, 12, 7, 0},
    {29, 2, 7, 11, 18, 20, 8, 10, 12, 25, 18, 23, 28, 0},  {30, 3, 8, 12, 19, 21, 7, 9, 23, 26, 35, 11, 0, 0},
    {31, 4, 9, 13, 20, 22, 2, 6, 8, 18, 19, 26, 14, 0},    {32, 5, 10, 14, 21, 23, 7, 17, 20, 25, 27, 15, 0, 0},
    {33, 6, 11, 15, 22, 24, 2, 4, 16, 21, 26, 1, 0, 0},    {34, 1, 7, 12, 16, 23, 25, 3, 5, 15, 22, 29, 0, 0},
    {35, 2, 8, 13, 17, 24, 26, 4, 14, 23, 28, 30, 0, 0},   {36, 3, 9, 14, 18, 25, 27, 1, 5, 13, 24, 29, 11, 0},
};

} // namespace

const KTStatsConfig &KTFactory::baccaratConfig()
{
    static const KTStatsConfig config{50, 10, 25, 270, 60.0, 2, 1, true, 3, 20, true};
    return config;
}

const KTStatsConfig &KTFactory::tieConfig()
{
    static const KTStatsConfig config{50, 25, 25, 15, 60.0, 36, 35, true, 50, 30, false};
    return config;
}

KTFactory::KTFactory(int firstMethodId, const KTStatsConfig *config)
    : m_config(config)
    , m_nextMethodId(firstMethodId)
{
}

// ---------------------------------------------------------------------------
// Building blocks

std::unique_ptr<KTMethodState> KTFactory::createFixedMethod(const QString &name, KTMethodType type,
                                                            KTMethodSubType subType, const QList<KTBetItemID> &items)
{
    auto method = std::make_unique<KTMethod>(name, type, subType);
    method->setItems(items);
    auto state = std::make_unique<KTMethodState>(std::move(method), -1, 0.0);
    state->setAddZero(type == KTMethodType::plein);
    return state;
}

std::unique_ptr<KTMethodState> KTFactory::createItemMethod(KTBetItemID item, KTMethodSubType subType,
                                                           int blockPercent, int maxDomBlocks, int ecartNotif,
                                                           double scoreOffset)
{
    const KTBetItem &betItem = findBetItem(item);
    auto state = createFixedMethod(betItem.name, betItem.type, subType, {item});
    KTMethod *method = state->method();
    method->setBlockPercent(blockPercent);
    method->setMaxDomBlocks(maxDomBlocks);
    method->setEcartNotif(ecartNotif);
    state->setScoreOffset(scoreOffset);
    return state;
}

std::unique_ptr<KTMethodState> KTFactory::createNumberMethod(const QString &name, const QList<int> &numbers,
                                                             int centre, KTMethodSubType subType)
{
    QList<KTBetItemID> items;
    for (int n : numbers) {
        if (n < 0 || n > 36) {
            qWarning("Failed to load item %d", n);
            return nullptr;
        }
        items.append(KTBetItemID(n));
    }
    auto state = createFixedMethod(name, KTMethodType::plein, subType, items);
    state->method()->setCentreNumber(centre);
    return state;
}

KTMethodState *KTFactory::registerState(std::unique_ptr<KTMethodState> state, const KTStatsConfig *config)
{
    if (config)
        state->setConfig(config);
    else if (m_config)
        state->setConfig(m_config);
    state->method()->setMethodId(m_nextMethodId++);
    m_built.push_back(std::move(state));
    return m_built.back().get();
}

std::unique_ptr<KTMethodState> KTFactory::createUserMethod(const QString &name, const QList<int> &items, bool baccarat)
{
    // Each item once: a repeated number would count as two where one is covered.
    // Only the straight numbers of the wheel, or in baccarat the game's three
    // results: the method is settled and counted as such, and saved as numbers.
    const auto accepted = [baccarat](int value) {
        if (baccarat)
            return value == int(KTBetItemID::B_TIE) || value == int(KTBetItemID::B_PLAYER)
                   || value == int(KTBetItemID::B_BANKER);
        return value >= 0 && value <= 36;
    };
    QList<KTBetItemID> ids;
    for (int value : items) {
        if (!accepted(value) || !findBetItemIfKnown(KTBetItemID(value))) {
            qWarning("Failed to load item %d", value);
            return nullptr;
        }
        if (!ids.contains(KTBetItemID(value)))
            ids.append(KTBetItemID(value));
    }
    auto state = createFixedMethod(name, KTMethodType::plein, KTMethodSubType::purpleperso4, ids);
    state->method()->setMaxDomBlocks(3);
    state->method()->setEcartNotif(6);
    state->setScoreOffset(0.0);
    if (m_config)
        state->setConfig(m_config);
    return state;
}

QSet<int> KTFactory::group(const std::function<bool(const KTMethod &)> &predicate) const
{
    QSet<int> ids;
    for (const auto &state : m_built) {
        if (predicate(*state->method()))
            ids.insert(state->method()->methodId());
    }
    return ids;
}

KTMethodState *KTFactory::addRow(std::unique_ptr<KTMethodState> state, const Row &row, const KTStatsConfig *config)
{
    if (!state)
        return nullptr;
    KTMethod *method = state->method();
    method->setBlockPercent(row.blockPercent);
    method->setMaxDomBlocks(row.maxDomBlocks);
    method->setEcartNotif(row.ecartNotif);
    state->setScoreOffset(row.scoreOffset);
    if (row.hidden)
        state->setVisibility(KTMethodState::VisiblePro, false);
    if (row.quickModeOrder >= 0) {
        method->setQuickModeOrder(row.quickModeOrder);
        state->setVisibility(KTMethodState::VisibleQuick, true);
    }
    if (row.sectorSize >= 0)
        method->setSectorSize(row.sectorSize);
    return registerState(std::move(state), config);
}

KTMethodState *KTFactory::add(std::unique_ptr<KTMethod> method, const Row &row)
{
    // Class-based methods start without zero.
    return addRow(std::make_unique<KTMethodState>(std::move(method), -1, row.scoreOffset), row);
}

KTMethodState *KTFactory::addItem(KTBetItemID item, KTMethodSubType subType, const Row &row)
{
    return addRow(createItemMethod(item, subType, row.blockPercent, row.maxDomBlocks, row.ecartNotif, row.scoreOffset),
                  row);
}

KTMethodState *KTFactory::addItems(const QString &name, KTMethodType type, KTMethodSubType subType,
                                   const QList<KTBetItemID> &items, const Row &row)
{
    return addRow(createFixedMethod(name, type, subType, items), row);
}

KTMethodState *KTFactory::addNumbers(const QString &name, const QList<int> &numbers, int centre,
                                     KTMethodSubType subType, const Row &row)
{
    auto state = createNumberMethod(name, numbers, centre, subType);
    if (state && !row.addZero)
        state->setAddZero(false);
    return addRow(std::move(state), row);
}

QSet<int> KTFactory::addNumberListsFromResource(const QString &resource)
{
    QSet<int> ids;
    QString error;
    const QString text = readResource(resource, &error);
    if (!error.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Cannot load from resource ") + error;
        return ids;
    }
    const Row hidden{percentA, 2, 6, 0.0, true};
    for (const KTMethodLine &line : KTMethodLine::parseAll(text)) {
        if (KTMethodState *state =
                addNumbers(QStringLiteral("AZ") + line.name, line.values, -1, KTMethodSubType::none, hidden))
            ids.insert(state->method()->methodId());
    }
    return ids;
}

KTMethodState *KTFactory::addAuto(const QString &name, KTMethodSortType sortType, bool sticky, int requiredBits,
                                  const QSet<int> &group,
                                  int quickModeOrder, const KTStatsConfig *config)
{
    auto method = std::make_unique<MethodeAuto>(name, sortType, sticky, requiredBits);
    method->setGroup(group);
    const Row row{percentA, 3, 8, offsetAuto, true, quickModeOrder};
    return addRow(std::make_unique<KTMethodState>(std::move(method), -1, row.scoreOffset), row, config);
}

QSet<int> KTFactory::groupOfNames(std::initializer_list<const char *> names) const
{
    QStringList wanted;
    for (const char *name : names)
        wanted << QString::fromUtf8(name);
    return group([&wanted](const KTMethod &method) { return wanted.contains(method.name()); });
}

// ---------------------------------------------------------------------------
// Roulette catalogue

KTFactory::States KTFactory::loadGenericMethods()
{
    // Step 1: single dozens, columns, six-lines and streets.
    const Row outside{percentA, 3, 12, offsetDZ};
    for (ID id : {ID::DZ1, ID::DZ2, ID::DZ3})
        addItem(id, ST::pinkdouz8, outside);
    for (ID id : {ID::CL1, ID::CL2, ID::CL3})
        addItem(id, ST::orangecol7, outside);
    const Row lines{percentB, domA, 24, 0.0};
    for (int k = 0; k < 6; ++k)
        addItem(ID(int(ID::SX1) + k), ST::pinksixt9, lines);
    for (int k = 0; k < 12; ++k)
        addItem(ID(int(ID::T1) + k), ST::greentrans10, lines);

    // Step 2: alternate streets and six-lines.
    const Row halves{percentA + 5, domA, 6, offsetA};
    addItems(QStringLiteral("T1"), MT::trans, ST::greentrans10, {ID::T1, ID::T3, ID::T5, ID::T7, ID::T9, ID::T11},
             halves);
    addItems(QStringLiteral("T2"), MT::trans, ST::greentrans10, {ID::T2, ID::T4, ID::T6, ID::T8, ID::T10, ID::T12},
             halves);
    addItems(QStringLiteral("S1"), MT::sixain, ST::pinksixt9, {ID::SX1, ID::SX3, ID::SX5}, halves);
    addItems(QStringLiteral("S2"), MT::sixain, ST::pinksixt9, {ID::SX2, ID::SX4, ID::SX6}, halves);

    // Step 3: the six even-money chances.
    const Row chances{percentC, domB, 6, offsetA};
    const std::pair<const char *, ID> chanceRows[] = {
        {"1 - Rouge", ID::CS_R}, {"1 - Noir", ID::CS_N},    {"2 - Pair", ID::CS_P},
        {"2 - Impair", ID::CS_I}, {"3 - 1-18", ID::CS_1_18}, {"3 - 19-36", ID::CS_19_36},
    };
    for (const auto &[name, id] : chanceRows)
        addItems(QString::fromUtf8(name), MT::cs, ST::bluecs6, {id}, chances);

    // Step 4: lag methods on the chances.
    const Row lag{percentA, 3, 6, offsetA};
    add(std::make_unique<MethodeCSHawksRN>(QStringLiteral("1 - Hawks(R/N)"), 1, 0), lag);
    add(std::make_unique<MethodeCSInvHawksRN>(QStringLiteral("1 - Hawks(R/N) inverse")), lag);
    add(std::make_unique<MethodeCSHawksPI>(QStringLiteral("2 - Hawks(P/I)")), lag);
    add(std::make_unique<MethodeCSInvHawksPI>(QStringLiteral("2 - Hawks(P/I) inverse")), lag);
    add(std::make_unique<MethodeCSHawksMP>(QStringLiteral("3 - Hawks(M/P)")), lag);
    add(std::make_unique<MethodeCSInvHawksMP>(QStringLiteral("3 - Hawks(M/P) inverse")), lag);
    add(std::make_unique<MethodeCSMirRN>(QStringLiteral("1 - M(R/N)"), 0), lag);
    add(std::make_unique<MethodeCSInvMirRN>(QStringLiteral("1 - M(R/N) inverse")), lag);
    add(std::make_unique<MethodeCSMirPI>(QStringLiteral("2 - M(P/I)")), lag);
    add(std::make_unique<MethodeCSInvMirPI>(QStringLiteral("2 - M(P/I) inverse")), lag);
    add(std::make_unique<MethodeCSMirMP>(QStringLiteral("3 - M(M/P)")), lag);
    add(std::make_unique<MethodeCSInvMirMP>(QStringLiteral("3 - M(M/P) inverse")), lag);

    // Step 5: mirrors of the columns, dozens, six-line and street halves.
    add(std::make_unique<MethodeColMir>(QStringLiteral("M Colonnes"), false), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeDouzMir>(QStringLiteral("M Douzaines"), false), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeMirS1S2>(QStringLiteral("M S1-S2"), false), {percentA + 5, 3, 6, offsetA});
    add(std::make_unique<MethodeMirT1T2>(QStringLiteral("M T1-T2"), false), {percentA + 5, 3, 6, offsetA});

    // Step 6: the four wheel sectors.
    const Row sectors{percentA, 4, 15, offsetWide};
    addNumbers(QStringLiteral("Secteur 1"), sector1, 21, ST::yellow3, sectors);
    addNumbers(QStringLiteral("Secteur 2"), sector2, 11, ST::yellow3, sectors);
    addNumbers(QStringLiteral("Secteur 3"), sector3, 1, ST::yellow3, sectors);
    addNumbers(QStringLiteral("Secteur 4"), sector4, 28, ST::yellow3, sectors);

    // Step 7: followers and number sets.
    add(std::make_unique<MethodeSuiveuse>(QStringLiteral("Suiveuse"), 0), {percentA + 5, 3, 6, offsetA});
    add(std::make_unique<MethodeEspace>(QStringLiteral("Espace")), {percentA + 5, 3, 2, offsetWide});
    add(std::make_unique<MethodeTerminaison>(QStringLiteral("Terminaisons")), {percentA + 5, 3, 10, offsetWide});
    add(std::make_unique<MethodeVoisin4>(QStringLiteral("Voisin 4")), {percentA, 3, 4, offsetWide});
    const Row sorted{percentA, 3, 9, offsetWide};
    add(std::make_unique<MethodeNumsTries>(QStringLiteral("Triés HOT"), 0), sorted);
    add(std::make_unique<MethodeNumsTries>(QStringLiteral("Triés MED"), 1), sorted);
    add(std::make_unique<MethodeNumsTries>(QStringLiteral("Triés COLD"), 2), sorted);
    add(std::make_unique<MethodeTop>(QStringLiteral("Top")), sorted);
    const Row reverseRow{percentA + 5, 3, 6, offsetA};
    addNumbers(QStringLiteral("Reverses"), reverses, -1, ST::whiteplein0, reverseRow);
    addNumbers(QStringLiteral("Reverses inverse"), reversesInverse, -1, ST::whiteplein0, reverseRow);
    add(std::make_unique<MethodePlus>(QStringLiteral("Plus")), {percentA, 4, 5, offsetWide});
    add(std::make_unique<MethodeMinus>(QStringLiteral("Minus")), {percentA, 4, 6, offsetWide});
    add(std::make_unique<MethodeCross>(QStringLiteral("Cross")), {percentA, 4, 6, offsetWide});
    add(std::make_unique<MethodeUltraDS>(QStringLiteral("Ultra DS")), {percentA, 4, 7, offsetWide});
    const Row wheelHalves{percentA + 5, domC, 6, offsetA};
    add(std::make_unique<MethodeDSSecteur>(QStringLiteral("DS Secteur"), 0), wheelHalves);
    add(std::make_unique<MethodeDSSecteur>(QStringLiteral("DS Secteur inverse"), 1), wheelHalves);
    add(std::make_unique<MethodeSuiveuseSix>(QStringLiteral("Suiveuse Sixains")), {percentA + 5, 3, 2, offsetWide});
    add(std::make_unique<MethodeSuiveuseTr>(QStringLiteral("Suiveuse TR")), {percentA + 5, 4, 6, offsetWide});
    add(std::make_unique<MethodeTendanceSecteur>(QStringLiteral("Tendance Secteur"), 0), wheelHalves);
    add(std::make_unique<MethodeTendanceSecteur>(QStringLiteral("Tend Secteur inverse"), 1), wheelHalves);
    add(std::make_unique<MethodeVoisinsPlus>(QStringLiteral("Voisins +")), {percentA, 4, 10, offsetWide});

    // Step 8: the series of the GP methods, parsed once for both.
    QString error;
    const QString series = readResource(QStringLiteral("seriegrp.txt"), &error);
    if (error.isEmpty()) {
        auto gp = std::make_unique<MethodeGP>(QStringLiteral("GP"), series, 0);
        const auto parsed = gp->series();
        add(std::move(gp), {percentA, domA, 4, offsetWide});
        add(std::make_unique<MethodeGP>(QStringLiteral("GP inverse"), parsed, 1), {percentA, domC, 4, offsetWide});
    } else {
        qWarning().noquote() << QStringLiteral("Cannot load from resource ") + error;
    }

    // Step 9.
    add(std::make_unique<MethodeCSReverseCouleur>(QStringLiteral("1 - Reverse couleurs")),
        {percentA + 5, domB, 4, offsetA});
    const Row thirds{percentA, 3, 10, offsetWide, false, -1};
    const QList<int> *wheelThirds[] = {&wheelThird1, &wheelThird2, &wheelThird3};
    for (int k = 0; k < 3; ++k) {
        Row row = thirds;
        row.quickModeOrder = 7 + k;
        addNumbers(QStringLiteral("Tiers %1").arg(k + 1), *wheelThirds[k], -1, ST::yellow3, row);
    }
    add(std::make_unique<MethodeSuiveuse>(QStringLiteral("Suiveuse inverse"), 1), {percentA + 5, 3, 6, offsetA});
    const Row zeroNeighbours{percentA + 5, domC, 6, offsetA};
    const Row layout{percentA, 3, 10, offsetWide};
    add(std::make_unique<MethodeEtoile>(QStringLiteral("Etoile")), layout);
    add(std::make_unique<MethodeAssociation>(QStringLiteral("Association")), layout);
    addNumbers(QStringLiteral("Voisins 0"), voisins0, 26, ST::whiteplein0, zeroNeighbours);
    addNumbers(QStringLiteral("Voisins 0 inverse"), voisins0Inverse, 23, ST::whiteplein0, zeroNeighbours);
    add(std::make_unique<MethodeThorp>(QStringLiteral("Thorp")), {percentA, 3, 10, offsetA});
    add(std::make_unique<MethodeSuiveusePlus>(QStringLiteral("Suiveuse +"), 0), {percentA, 3, 10, offsetA});
    const Row perpetuum{percentA, 3, 10, offsetWide, false, -1, 13};
    add(std::make_unique<MethodePerpetuum>(QStringLiteral("Perpetuum"), 3), perpetuum);
    add(std::make_unique<MethodeNumerologie>(QStringLiteral("Numérologie")), layout);
    add(std::make_unique<MethodeMars>(QStringLiteral("MARS")), layout);
    add(std::make_unique<MethodePerpetuum>(QStringLiteral("Perpetuum 2"), 2), perpetuum);
    add(std::make_unique<MethodeMars2>(QStringLiteral("MARS 2")), layout);
    add(std::make_unique<MethodeVoisinX>(QStringLiteral("Voisin X(0)"), 0), {percentA, 3, 6, offsetWide});
    add(std::make_unique<MethodeVoisinX>(QStringLiteral("Voisin X(2)"), 2), {percentA, 3, 6, offsetWide});
    add(std::make_unique<MethodeVoisinX>(QStringLiteral("Voisin X(6)"), 6), {percentA, 3, 6, offsetA});
    add(std::make_unique<MethodeDSCavalier>(QStringLiteral("DS cavalier")), {percentA, 3, 8, offsetWide});
    add(std::make_unique<MethodeMirS1S2>(QStringLiteral("M S1-S2 inverse"), true), {percentA + 5, 3, 6, offsetA});
    add(std::make_unique<MethodeMirT1T2>(QStringLiteral("M T1-T2 inv"), true), {percentA + 5, 3, 6, offsetA});
    add(std::make_unique<MethodeColSuiv>(QStringLiteral("S Colonnes"), false), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeDouzSuiv>(QStringLiteral("S Douzaines"), false), {percentA, 3, 4, offsetA});

    // Step 10.
    for (int k = 1; k <= 36; ++k) {
        addNumbers(QStringLiteral("COMBINE %1").arg(k), combine[k - 1], -1, ST::aqua2,
                   {percentA + 5, 3, 8, offsetWide});
    }
    const Row pairs{percentA + 5, 3, 6, offsetA};
    addNumbers(QStringLiteral("19 Gauche"), gauche19, 22, ST::whiteplein0, pairs);
    addNumbers(QStringLiteral("19 Droite"), droite19, 34, ST::whiteplein0, pairs);
    addNumbers(QStringLiteral("20 Sniper"), sniper20, -1, ST::whiteplein0, pairs);
    addNumbers(QStringLiteral("20 Sniper inverse"), sniper20Inverse, -1, ST::whiteplein0, pairs);
    const Row repeats{percentA, 5, 10, offsetWide};
    add(std::make_unique<MethodeTriplette>(QStringLiteral("Triplette"), 3, -1, 13), repeats);
    add(std::make_unique<MethodeSector>(QStringLiteral("SectOR")), {percentA, 5, 10, offsetWide, false, -1, 1});
    add(std::make_unique<MethodeTriplette>(QStringLiteral("Doublette"), 2, 2, 5), repeats);
    add(std::make_unique<MethodeEcartTr>(QStringLiteral("Ecart TR")), {percentA, 4, 6, offsetWide});
    add(std::make_unique<MethodeLogs15>(QStringLiteral("Logs 15")), {percentA, 3, 10, offsetWide, false, -1, 5});
    add(std::make_unique<MethodeLogs19>(QStringLiteral("Logs 19"), 0), {percentA, domA, 10, offsetWide, false, -1, 5});
    add(std::make_unique<MethodeLogs19>(QStringLiteral("Logs 19 inverse"), 1),
        {percentA, domA, 10, offsetWide, false, -1, 5});
    const Row omega{percentA, 4, 6, offsetWide};
    add(std::make_unique<MethodeOmega>(QStringLiteral("Omega V2000"), 0, 0), omega);
    add(std::make_unique<MethodeOmega>(QStringLiteral("Omega V2000+"), 1, 0), omega);
    add(std::make_unique<MethodeOmega>(QStringLiteral("Omega Speed"), 1, 1), omega);
    add(std::make_unique<MethodeSignature>(QStringLiteral("Signature")), {percentA + 5, domC, 6, offsetA});
    add(std::make_unique<MethodeSpeedwaySix>(QStringLiteral("Speedway")), {percentA, 3, 2, offsetWide});
    add(std::make_unique<MethodeLoiDuTiers>(QStringLiteral("Loi Tiers COLD"), 1), {percentA, 3, 2, offsetWide});
    add(std::make_unique<MethodeLoiDuTiers>(QStringLiteral("Loi Tiers MED"), 2), {percentA, 3, 2, offsetWide});
    add(std::make_unique<MethodeLoiDuTiers>(QStringLiteral("Loi Tiers HOT"), 3), {percentA, 3, 2, offsetWide});
    add(std::make_unique<MethodeSignatureBase>(QStringLiteral("Signature inverse"), 1), {percentA + 5, domC, 6, offsetA});
    add(std::make_unique<MethodeColSuiv>(QStringLiteral("S Colonnes inverse"), true), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeDouzSuiv>(QStringLiteral("S Douzaines inverse"), true), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeColHot>(QStringLiteral("Colonne Chaude"), false), {percentA, 3, 4, offsetWide});
    add(std::make_unique<MethodeDouzHot>(QStringLiteral("Douzaine Chaude"), false), {percentA, 3, 4, offsetWide});
    const Row sections{percentA + 5, domC, 6, offsetA};
    add(std::make_unique<MethodeSections>(QStringLiteral("Les Sections"), 0), sections);
    add(std::make_unique<MethodeColHot>(QStringLiteral("Col Chaude inverse"), true), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeDouzHot>(QStringLiteral("Douz Chaude inverse"), true), {percentA, 3, 4, offsetA});
    add(std::make_unique<MethodeQuartiersTr>(QStringLiteral("Quartiers TR"), 0), {percentA, 3, 6, offsetA});
    add(std::make_unique<MethodeQuartiersTr>(QStringLiteral("Quartiers TR inverse"), 1), {percentA, 3, 6, offsetA});
    add(std::make_unique<MethodeSectionsPlus>(QStringLiteral("Les Sections +")), sections);
    add(std::make_unique<MethodeSections>(QStringLiteral("Les Sections inverse"), 1), sections);
    add(std::make_unique<MethodeColMir>(QStringLiteral("M Col inverse"), true), {percentA, 3, 4, offsetWide});
    add(std::make_unique<MethodeDouzMir>(QStringLiteral("M Douz inverse"), true), {percentA, 3, 4, offsetWide});
    addNumbers(QStringLiteral("Tiers Voisins"), tiersVoisins, -1, ST::whiteplein0, pairs);
    addNumbers(QStringLiteral("Orphelins"), orphelins, -1, ST::whiteplein0, pairs);

    // The 18 named lists, played without zero.
    const Row named{percentA, 2, 10, offsetA, false, -1, -1, false};
    const std::pair<const char *, QList<int>> namedLists[] = {
        {"1-D1-D2", coveredBy({ID::DZ1, ID::DZ2})},     {"1-D1-D3", coveredBy({ID::DZ1, ID::DZ3})},
        {"1-D2-D3", coveredBy({ID::DZ2, ID::DZ3})},     {"2-C1-C2", coveredBy({ID::CL1, ID::CL2})},
        {"2-C1-C3", coveredBy({ID::CL1, ID::CL3})},     {"2-C2-C3", coveredBy({ID::CL2, ID::CL3})},
        {"3-Tiers 1-2", wheelThird1.mid(1) + wheelThird2.mid(1)},
        {"3-Tiers 1-3", wheelThird1.mid(1) + wheelThird3.mid(1)},
        {"3-Tiers 2-3", wheelThird2.mid(1) + wheelThird3.mid(1)},
        {"4-Tiers A-B", arcA + arcB},                   {"4-Tiers A-C", arcA + arcC},
        {"4-Tiers B-C", arcB + arcC},                   {"5-C1/N", unionAscending(ID::CL1, ID::CS_N)},
        {"5-C1/R", unionAscending(ID::CL1, ID::CS_R)},  {"5-C2/N", unionAscending(ID::CL2, ID::CS_N)},
        {"5-C2/R", unionAscending(ID::CL2, ID::CS_R)},  {"5-C3/R", unionAscending(ID::CL3, ID::CS_R)},
        {"5-C3/N", unionAscending(ID::CL3, ID::CS_N)},
    };
    for (const auto &[name, numbers] : namedLists)
        addNumbers(QString::fromUtf8(name), numbers, -1, ST::orange5, named);

    // Step 11: automatic methods.
    using Sort = KTMethodSortType;
    addAuto(QStringLiteral("AUTO Tendance"), Sort::ScoreTendance, false, 0, {});
    addAuto(QStringLiteral("AUTO Top"), Sort::Score, false, KTMethodState::VisiblePro, {}, -1)
        ->method()
        ->setRole(KTMethodRole::autoTop);
    addAuto(QStringLiteral("AUTO Ratio"), Sort::ScoreRatioCt, false, 0, {});
    addAuto(QStringLiteral("AUTO CS"), Sort::ScoreTendancePlus, false, 0,
            group([](const KTMethod &m) { return m.type() == MT::cs; }), 1);
    addAuto(QStringLiteral("AUTO Douzaines"), Sort::ScoreTendancePlus, false, 0,
            group([names = QStringList{QStringLiteral("Douz Chaude inverse"), QStringLiteral("M Douzaines"),
                                       QStringLiteral("S Douzaines"), QStringLiteral("S Douzaines inverse")}](
                      const KTMethod &m) { return m.type() == MT::douz && names.contains(m.name()); }),
            2);
    addAuto(QStringLiteral("AUTO Colonnes"), Sort::ScoreTendancePlus, false, 0,
            group([names = QStringList{QStringLiteral("Col Chaude inverse"), QStringLiteral("M Colonnes"),
                                       QStringLiteral("S Colonnes"), QStringLiteral("S Colonnes inverse")}](
                      const KTMethod &m) { return m.type() == MT::col && names.contains(m.name()); }),
            3);
    addAuto(QStringLiteral("AUTO Sixains"), Sort::ScoreTendancePlus, false, 0,
            groupOfNames({"M S1-S2", "M S1-S2 inverse", "S1", "S2"}), 4);
    addAuto(QStringLiteral("AUTO TR"), Sort::ScoreTendancePlus, false, 0,
            groupOfNames({"M T1-T2", "M T1-T2 inv", "Quartiers TR", "Quartiers TR inverse", "T1", "T2"}), 5);
    addAuto(QStringLiteral("AUTO Suiveuse"), Sort::ScoreTendancePlus, false, 0,
            groupOfNames({"Suiveuse", "Suiveuse inverse"}), 6);

    // Step 12: the hidden number lists of the built-in files, each followed by
    // the automatic method that chooses among them.
    const std::pair<const char *, const char *> lists[] = {
        {"method13.txt", "AUTO 13"}, {"method18.txt", "AUTO 18"}, {"method24.txt", "AUTO 24"}};
    for (int k = 0; k < 3; ++k) {
        const QSet<int> ids = addNumberListsFromResource(QString::fromLatin1(lists[k].first));
        addAuto(QString::fromLatin1(lists[k].second), Sort::ScoreMasseEgale, true, 0, ids, 10 + k);
    }
    auto favourites = std::make_unique<MethodeFavoris>(QStringLiteral("Favoris"));
    favourites->setRole(KTMethodRole::favourites);
    add(std::move(favourites), {percentA, 3, 8, offsetAuto, true, -1, -1, false});
    return std::exchange(m_built, {});
}

// ---------------------------------------------------------------------------
// Baccarat catalogue

KTFactory::States KTFactory::loadBaccaraMethods()
{
    const KTStatsConfig *baccarat = &baccaratConfig();
    const Row fixedRow{percentC, domA, 6, offsetA};
    Row banker = fixedRow;
    banker.quickModeOrder = 1;
    Row player = fixedRow;
    player.quickModeOrder = 0;
    addRow(createFixedMethod(QStringLiteral("BANKER"), MT::cs, ST::banker13, {ID::B_BANKER}), banker, baccarat);
    addRow(createFixedMethod(QStringLiteral("PLAYER"), MT::cs, ST::player12, {ID::B_PLAYER}), player, baccarat);
    addRow(createFixedMethod(QStringLiteral("TIE"), findBetItem(ID::B_TIE).type, ST::none, {ID::B_TIE}), fixedRow,
           &tieConfig());

    const Row classRow{percentA, 3, 6, offsetA};
    const auto addBaccarat = [&](std::unique_ptr<KTMethod> method) {
        addRow(std::make_unique<KTMethodState>(std::move(method), -1, classRow.scoreOffset), classRow, baccarat);
    };
    for (int k = 1; k <= 64; ++k)
        addBaccarat(std::make_unique<MethodPattern>(QString::asprintf("Figure %02d", k), MethodPattern::figure(k)));
    using Sort = KTMethodSortType;
    addAuto(QStringLiteral("AUTO Tendance"), Sort::ScoreTendance, false, 0, {}, -1, baccarat);
    addAuto(QStringLiteral("AUTO Top"), Sort::Score, false, KTMethodState::VisiblePro, {}, -1, baccarat)
        ->method()
        ->setRole(KTMethodRole::autoTop);
    addAuto(QStringLiteral("AUTO Ratio"), Sort::ScoreRatioCt, false, 0, {}, -1, baccarat);
    addBaccarat(std::make_unique<MethodeBaccaraHawksPB>(QStringLiteral("H(P/B)")));
    addBaccarat(std::make_unique<MethodeBaccaraInvHawksPB>(QStringLiteral("Inv H(P/B)")));
    addBaccarat(std::make_unique<MethodeBaccaraMirPB>(QStringLiteral("M(P/B)")));
    addBaccarat(std::make_unique<MethodeBaccaraMirPB>(QStringLiteral("Inv M(P/B)")));
    addAuto(QStringLiteral("AUTO Hawks"), Sort::ScoreTendancePlus, false, 0, groupOfNames({"H(P/B)", "Inv H(P/B)"}), 2,
            baccarat);
    addAuto(QStringLiteral("AUTO Miroir"), Sort::ScoreTendancePlus, false, 0, groupOfNames({"M(P/B)", "Inv M(P/B)"}), 3,
            baccarat);
    addAuto(QStringLiteral("AUTO Figure"), Sort::ScoreTendancePlus, false, 0,
            group([](const KTMethod &m) { return dynamic_cast<const MethodPattern *>(&m) != nullptr; }), 4, baccarat);
    addAuto(QStringLiteral("AUTO Mix"), Sort::ScoreTendancePlus, false, 0,
            groupOfNames({"AUTO Tendance", "AUTO Top", "AUTO Ratio"}), 5, baccarat);
    return std::exchange(m_built, {});
}

} // namespace KT
