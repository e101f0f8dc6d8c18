/*
 * Checks the method catalogue that reloadMethods builds: row order and ids, per-row settings,
 * sector sizes, the hidden numbered lists and the automatic groups that draw on them, for roulette
 * and for baccarat. A roulette engine built once in initTestCase serves the tests that only read
 * rows, while tests that add methods, play spins or use another game build their own engine. Rows
 * are looked up by name through a linear scan. classMethodsBehave plays seeded random spins,
 * checks that withdrawing a spin restores every observed state, and checks that a concurrent twin
 * engine ends in the same state as the sequential one.
 */
#include "enginefixture.h"
#include "ktbetitem.h"
#include "ktfactory.h"
#include "methodeauto.h"
#include "statefixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace KT;
using namespace KT::Testing;

namespace {

// Method names in row order, so whole catalogues can be compared as string lists.
QStringList names(const QList<KTMethodState *> &states)
{
    QStringList result;
    for (const KTMethodState *state : states)
        result << state->method()->name();
    return result;
}

// Expected names of the pro-list rows in their exact order; rouletteRows compares list equality,
// and the list's size also marks where the hidden rows begin.
QStringList visibleRows()
{
    QStringList rows{"D1", "D2", "D3", "C1", "C2", "C3"};
    for (int k = 1; k <= 6; ++k)
        rows << QStringLiteral("SX%1").arg(k);
    for (int k = 1; k <= 12; ++k)
        rows << QStringLiteral("TX%1").arg(k);
    rows << "T1" << "T2" << "S1" << "S2";
    rows << "1 - Rouge" << "1 - Noir" << "2 - Pair" << "2 - Impair" << "3 - 1-18" << "3 - 19-36";
    rows << "1 - Hawks(R/N)" << "1 - Hawks(R/N) inverse" << "2 - Hawks(P/I)" << "2 - Hawks(P/I) inverse"
         << "3 - Hawks(M/P)" << "3 - Hawks(M/P) inverse" << "1 - M(R/N)" << "1 - M(R/N) inverse" << "2 - M(P/I)"
         << "2 - M(P/I) inverse" << "3 - M(M/P)" << "3 - M(M/P) inverse";
    rows << "M Colonnes" << "M Douzaines" << "M S1-S2" << "M T1-T2";
    rows << "Secteur 1" << "Secteur 2" << "Secteur 3" << "Secteur 4";
    rows << "Suiveuse" << "Espace" << "Terminaisons" << "Voisin 4" << "Triés HOT" << "Triés MED" << "Triés COLD"
         << "Top" << "Reverses" << "Reverses inverse" << "Plus" << "Minus" << "Cross" << "Ultra DS" << "DS Secteur"
         << "DS Secteur inverse" << "Suiveuse Sixains" << "Suiveuse TR" << "Tendance Secteur"
         << "Tend Secteur inverse" << "Voisins +";
    rows << "GP" << "GP inverse";
    rows << "1 - Reverse couleurs" << "Tiers 1" << "Tiers 2" << "Tiers 3" << "Suiveuse inverse" << "Etoile"
         << "Association" << "Voisins 0" << "Voisins 0 inverse" << "Thorp" << "Suiveuse +" << "Perpetuum"
         << "Numérologie" << "MARS" << "Perpetuum 2" << "MARS 2" << "Voisin X(0)" << "Voisin X(2)" << "Voisin X(6)"
         << "DS cavalier" << "M S1-S2 inverse" << "M T1-T2 inv" << "S Colonnes" << "S Douzaines";
    for (int k = 1; k <= 36; ++k)
        rows << QStringLiteral("COMBINE %1").arg(k);
    rows << "19 Gauche" << "19 Droite" << "20 Sniper" << "20 Sniper inverse" << "Triplette" << "SectOR"
         << "Doublette" << "Ecart TR" << "Logs 15" << "Logs 19" << "Logs 19 inverse" << "Omega V2000"
         << "Omega V2000+" << "Omega Speed" << "Signature" << "Speedway" << "Loi Tiers COLD" << "Loi Tiers MED"
         << "Loi Tiers HOT" << "Signature inverse" << "S Colonnes inverse" << "S Douzaines inverse"
         << "Colonne Chaude" << "Douzaine Chaude" << "Les Sections" << "Col Chaude inverse" << "Douz Chaude inverse"
         << "Quartiers TR" << "Quartiers TR inverse" << "Les Sections +" << "Les Sections inverse" << "M Col inverse"
         << "M Douz inverse" << "Tiers Voisins" << "Orphelins";
    rows << "1-D1-D2" << "1-D1-D3" << "1-D2-D3" << "2-C1-C2" << "2-C1-C3" << "2-C2-C3" << "3-Tiers 1-2"
         << "3-Tiers 1-3" << "3-Tiers 2-3" << "4-Tiers A-B" << "4-Tiers A-C" << "4-Tiers B-C" << "5-C1/N" << "5-C1/R"
         << "5-C2/N" << "5-C2/R" << "5-C3/R" << "5-C3/N";
    return rows;
}

// Returns the first row whose method has this name, or nullptr when none does.
KTMethodState *find(const KTEngine &engine, const QString &name)
{
    for (KTMethodState *state : engine.methodStates()) {
        if (state->method()->name() == name)
            return state;
    }
    return nullptr;
}

// True when the method is implemented through KTMethodInterface; classMethodsBehave checks bets
// only for these rows.
bool isClassBased(const KTMethodState *state)
{
    return dynamic_cast<KTMethodInterface *>(state->method()) != nullptr;
}

// Whether an item may be played by a method of this type.
bool itemFitsType(KTBetItemID id, KTMethodType type)
{
    // An item the catalogue does not know never fits any type.
    const KTBetItem *item = findBetItemIfKnown(id);
    if (!item)
        return false;
    // For baccarat the three outcome items are the only fit, whatever type the item records.
    if (type == KTMethodType::baccara)
        return id == KTBetItemID::B_PLAYER || id == KTBetItemID::B_BANKER || id == KTBetItemID::B_TIE;
    return item->type == type;
}

// A seeded generator makes a seed give the same spins on every run; values lie in [0, range), so
// 37 gives roulette numbers 0 to 36 and 3 gives the baccarat outcomes 0 to 2.
QList<int> randomResults(int count, int range, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<int> results;
    for (int i = 0; i < count; ++i)
        results.append(random.bounded(range));
    return results;
}

// Snapshot of every row in row order; two snapshots are compared element by element.
QList<Observed> observe(const KTEngine &engine)
{
    QList<Observed> result;
    for (KTMethodState *state : engine.methodStates())
        result.append(Observed(*state));
    return result;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rouletteRows();
    void rowSettings_data();
    void rowSettings();
    void sectorSizes_data();
    void sectorSizes();
    void hiddenNumberLists();
    void automaticGroups_data();
    void automaticGroups();
    void reloadKeepsRowsAndUserMethods();
    void baccaratRows();
    void missingResource();
    void classMethodsBehave_data();
    void classMethodsBehave();

private:
    // Built once and never modified, so the read-only tests can share it in any order.
    std::unique_ptr<KTEngine> m_roulette;
};

void TestCatalogue::initTestCase()
{
    // Every test below that reads m_roulette expects the catalogue that this reloadMethods call
    // builds.
    m_roulette = std::make_unique<KTEngine>();
    m_roulette->reloadMethods();
}

void TestCatalogue::rouletteRows()
{
    const QList<KTMethodState *> states = m_roulette->methodStates();
    QStringList visible;
    for (int i = 0; i < states.size(); ++i) {
        // Each row's methodId equals its index, which lets ids be used as positions in
        // methodStates.
        QCOMPARE(states[i]->method()->methodId(), i);
        if (states[i]->visibilityMask() & KTMethodState::VisiblePro)
            visible << states[i]->method()->name();
    }
    QCOMPARE(visible, visibleRows());

    // The hidden rows after the visible ones: the automatic methods, each list
    // file followed by its automatic method, and the favourites last.
    QStringList hidden;
    // Counting from the size of visibleRows relies on the visible rows coming first; the numbered
    // AZ lists are skipped so that only named rows remain.
    for (qsizetype i = visibleRows().size(); i < states.size(); ++i) {
        const QString &name = states[i]->method()->name();
        if (!name.startsWith(QLatin1String("AZ")))
            hidden << name;
    }
    QCOMPARE(hidden, QStringList({"AUTO Tendance", "AUTO Top", "AUTO Ratio", "AUTO CS", "AUTO Douzaines",
                                  "AUTO Colonnes", "AUTO Sixains", "AUTO TR", "AUTO Suiveuse", "AUTO 13", "AUTO 18",
                                  "AUTO 24", "Favoris"}));
    // The catalogue holds three blocks of 1000 AZ lists, one each for 13, 18 and 24 numbers. The
    // nine AUTO rows up to AUTO Suiveuse come first, then the 1000 AZ13 rows, so index visible + 9
    // + 1000 lands on AUTO 13.
    QCOMPARE(states.size(), visibleRows().size() + 3000 + hidden.size());
    QCOMPARE(states[visibleRows().size() + 9 + 1000]->method()->name(), QStringLiteral("AUTO 13"));
}

void TestCatalogue::automaticGroups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("members"); // empty: all candidates
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("requiredBits"); // the visibility a candidate needs
    // A group size of zero matches the column note that an empty group takes all candidates;
    // requiredBits 1 limits those to rows carrying that visibility bit.
    QTest::newRow("AUTO Top") << "AUTO Top" << QStringList() << 0 << 1; // shown in the pro list
    QTest::newRow("AUTO CS") << "AUTO CS"
                             << QStringList{"1 - Rouge",      "1 - Noir",           "2 - Pair",
                                            "2 - Impair",     "3 - 1-18",           "3 - 19-36",
                                            "1 - Hawks(R/N)", "1 - Hawks(R/N) inverse", "2 - Hawks(P/I)",
                                            "2 - Hawks(P/I) inverse", "3 - Hawks(M/P)", "3 - Hawks(M/P) inverse",
                                            "1 - M(R/N)",     "1 - M(R/N) inverse", "2 - M(P/I)",
                                            "2 - M(P/I) inverse", "3 - M(M/P)",     "3 - M(M/P) inverse",
                                            "1 - Reverse couleurs"}
                             << 19 << 0;
    QTest::newRow("AUTO TR") << "AUTO TR"
                             << QStringList{"T1", "T2", "M T1-T2", "M T1-T2 inv", "Quartiers TR", "Quartiers TR inverse"}
                             << 6 << 0;
    QTest::newRow("AUTO Douzaines")
        << "AUTO Douzaines" << QStringList{"M Douzaines", "S Douzaines", "S Douzaines inverse", "Douz Chaude inverse"}
        << 4 << 0;
    QTest::newRow("AUTO Suiveuse") << "AUTO Suiveuse" << QStringList{"Suiveuse", "Suiveuse inverse"} << 2 << 0;
    // Only the first and last of the 1000 AZ18 lists are named; the size of 1000 covers the rest.
    QTest::newRow("AUTO 18") << "AUTO 18" << QStringList{"AZ18.1", "AZ18.1000"} << 1000 << 0;
}

void TestCatalogue::automaticGroups()
{
    QFETCH(QString, name);
    QFETCH(QStringList, members);
    QFETCH(int, size);
    QFETCH(int, requiredBits);
    const KTMethodState *state = find(*m_roulette, name);
    QVERIFY(state);
    const auto *automatic = dynamic_cast<const MethodeAuto *>(state->method());
    QVERIFY(automatic);
    QCOMPARE(automatic->group().size(), size);
    QCOMPARE(automatic->requiredBits(), requiredBits);
    for (const QString &member : members)
        QVERIFY2(automatic->group().contains(find(*m_roulette, member)->method()->methodId()), qPrintable(member));
    QCOMPARE(state->method()->type(), KTMethodType::automatic);
    // Automatic rows never appear in the pro list.
    QCOMPARE(state->visibilityMask() & KTMethodState::VisiblePro, 0u);
}

void TestCatalogue::rowSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    // Each settings list gives, in this order, blockPercent, maxDomBlocks, ecartNotif, scoreOffset
    // and quickModeOrder. For example, D1 has 85, 3, 12, -60 and -1.
    QTest::addColumn<QList<int>>("settings"); // blockPercent, maxDomBlocks, ecartNotif, scoreOffset, quickModeOrder
    QTest::addColumn<bool>("addZero");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("numbers");

    const int plein = int(KTMethodType::plein);
    // D1 covers 12 numbers, adds no zero and has no centre (-1); its quickModeOrder of -1 keeps it
    // out of the quick list.
    QTest::newRow("D1") << "D1" << int(KTMethodType::douz) << 8 << QList<int>{85, 3, 12, -60, -1} << false << -1 << 12;
    QTest::newRow("SX1") << "SX1" << int(KTMethodType::sixain) << 9 << QList<int>{85, 2, 24, 0, -1} << false << -1
                         << 6;
    QTest::newRow("T2") << "T2" << int(KTMethodType::trans) << 10 << QList<int>{90, 2, 6, -40, -1} << false << -1
                        << 18;
    QTest::newRow("1 - Rouge") << "1 - Rouge" << int(KTMethodType::cs) << 6 << QList<int>{90, 3, 6, -40, -1} << false
                               << -1 << 18;
    QTest::newRow("1 - Hawks(R/N)") << "1 - Hawks(R/N)" << int(KTMethodType::cs) << 6
                                    << QList<int>{85, 3, 6, -40, -1} << false << -1 << 0;
    // Sector rows add zero and name a centre number; Secteur 1 centres on 21 and covers 10
    // numbers.
    QTest::newRow("Secteur 1") << "Secteur 1" << plein << 3 << QList<int>{85, 4, 15, -90, -1} << true << 21 << 10;
    QTest::newRow("Tiers 2") << "Tiers 2" << plein << 3 << QList<int>{85, 3, 10, -90, 8} << true << -1 << 13;
    QTest::newRow("Voisins 0 inverse") << "Voisins 0 inverse" << plein << 0 << QList<int>{90, 3, 6, -40, -1} << true
                                       << 23 << 19;
    QTest::newRow("COMBINE 15 keeps its repeat") << "COMBINE 15" << plein << 2 << QList<int>{90, 3, 8, -90, -1}
                                                 << true << -1 << 14;
    QTest::newRow("19 Droite") << "19 Droite" << plein << 0 << QList<int>{90, 3, 6, -40, -1} << true << 34 << 18;
    QTest::newRow("5-C1/N without zero") << "5-C1/N" << plein << 5 << QList<int>{85, 2, 10, -40, -1} << false << -1
                                         << 24;
    QTest::newRow("5-C3/N") << "5-C3/N" << plein << 5 << QList<int>{85, 2, 10, -40, -1} << false << -1 << 26;
    QTest::newRow("5-C3/R") << "5-C3/R" << plein << 5 << QList<int>{85, 2, 10, -40, -1} << false << -1 << 22;
    QTest::newRow("Loi Tiers HOT") << "Loi Tiers HOT" << plein << 1 << QList<int>{85, 3, 2, -90, -1} << false << -1
                                   << 0;
    QTest::newRow("Suiveuse") << "Suiveuse" << plein << 0 << QList<int>{90, 3, 6, -40, -1} << false << -1 << 0;
    QTest::newRow("Voisin 4") << "Voisin 4" << plein << 1 << QList<int>{85, 3, 4, -90, -1} << false << -1 << 0;
    QTest::newRow("Top") << "Top" << plein << 2 << QList<int>{85, 3, 9, -90, -1} << false << -1 << 0;
    QTest::newRow("GP inverse") << "GP inverse" << plein << 2 << QList<int>{85, 3, 4, -90, -1} << false << -1 << 0;
    QTest::newRow("Thorp") << "Thorp" << plein << 1 << QList<int>{85, 3, 10, -40, -1} << false << -1 << 0;
    QTest::newRow("Voisin X(6)") << "Voisin X(6)" << plein << 1 << QList<int>{85, 3, 6, -40, -1} << false << -1 << 0;
    QTest::newRow("Doublette") << "Doublette" << plein << 1 << QList<int>{85, 5, 10, -90, -1} << false << -1 << 0;
    QTest::newRow("Ecart TR") << "Ecart TR" << int(KTMethodType::trans) << 10 << QList<int>{85, 4, 6, -90, -1}
                              << false << -1 << 0;
    QTest::newRow("Logs 19 inverse") << "Logs 19 inverse" << plein << 2 << QList<int>{85, 2, 10, -90, -1} << false
                                     << -1 << 0;
    QTest::newRow("Signature inverse") << "Signature inverse" << plein << 0 << QList<int>{90, 3, 6, -40, -1} << false
                                       << -1 << 0;
    QTest::newRow("Les Sections +") << "Les Sections +" << plein << 3 << QList<int>{90, 3, 6, -40, -1} << false << -1
                                    << 0;
    const int automatic = int(KTMethodType::automatic);
    // The quickModeOrder differs between AUTO CS (1) and AUTO 24 (12), while AUTO Ratio stays out
    // of quick mode.
    QTest::newRow("AUTO CS") << "AUTO CS" << automatic << 11 << QList<int>{85, 3, 8, -40, 1} << false << -1 << 0;
    QTest::newRow("AUTO 24") << "AUTO 24" << automatic << 11 << QList<int>{85, 3, 8, -40, 12} << false << -1 << 0;
    QTest::newRow("AUTO Ratio") << "AUTO Ratio" << automatic << 11 << QList<int>{85, 3, 8, -40, -1} << false << -1
                                << 0;
    // Favoris has no subtype, given as -1.
    QTest::newRow("Favoris") << "Favoris" << automatic << -1 << QList<int>{85, 3, 8, -40, -1} << false << -1 << 0;
    QTest::newRow("Colonne Chaude") << "Colonne Chaude" << int(KTMethodType::col) << 7
                                    << QList<int>{85, 3, 4, -90, -1} << false << -1 << 0;
}

void TestCatalogue::rowSettings()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, settings);
    const KTMethodState *state = find(*m_roulette, name);
    QVERIFY(state);
    const KTMethod *method = state->method();
    QTEST(int(method->type()), "type");
    QTEST(int(method->subType()), "subType");
    QCOMPARE(method->blockPercent(), settings[0]);
    QCOMPARE(method->maxDomBlocks(), settings[1]);
    // The state starts with the method's dominant-block limit, so both must match the same
    // setting.
    QCOMPARE(state->nbBlockDom(), settings[1]);
    QCOMPARE(method->ecartNotif(), settings[2]);
    // The same holds for the state's ecartNotif, which must equal the method's value.
    QCOMPARE(state->ecartNotif(), settings[2]);
    // The state's score offset is a double, so the integer setting is converted before the
    // comparison.
    QCOMPARE(state->scoreOffset(), double(settings[3]));
    QCOMPARE(method->quickModeOrder(), settings[4]);
    // A row is visible in quick mode exactly when its quickModeOrder is non-negative: Tiers 2,
    // with order 8, is shown, and D1, with -1, is not.
    QCOMPARE(bool(state->visibilityMask() & KTMethodState::VisibleQuick), settings[4] >= 0);
    QTEST(state->addZero(), "addZero");
    QTEST(method->centreNumber(), "centre");
    // Many rows expect zero numbers here; only rows with a number list, such as dozens, sectors
    // and combinations, give a count.
    QTEST(int(method->numbers().size()), "numbers");
}

void TestCatalogue::sectorSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sectorSize");
    // Each row name states the expectation: SectOR has a sector size of 1, Top keeps its own 13,
    // and Triplette keeps the default 35.
    QTest::newRow("SectOR never plays") << "SectOR" << 1;
    QTest::newRow("Perpetuum") << "Perpetuum" << 13;
    QTest::newRow("Perpetuum 2") << "Perpetuum 2" << 13;
    QTest::newRow("Logs 15") << "Logs 15" << 5;
    QTest::newRow("Logs 19 inverse") << "Logs 19 inverse" << 5;
    QTest::newRow("Top keeps its own") << "Top" << 13;
    QTest::newRow("Triplette keeps the default") << "Triplette" << 35;
}

void TestCatalogue::sectorSizes()
{
    QFETCH(QString, name);
    const KTMethodState *state = find(*m_roulette, name);
    QVERIFY(state);
    QTEST(state->method()->sectorSize(), "sectorSize");
}

void TestCatalogue::hiddenNumberLists()
{
    // These are the first and last of the 3000 numbered lists.
    const KTMethodState *first = find(*m_roulette, QStringLiteral("AZ13.1"));
    const KTMethodState *last = find(*m_roulette, QStringLiteral("AZ24.1000"));
    QVERIFY(first && last);
    QCOMPARE(first->visibilityMask() & KTMethodState::VisiblePro, 0u);
    QCOMPARE(first->method()->subType(), KTMethodSubType::none);
    QCOMPARE(first->method()->numbers().size(), 13);
    QCOMPARE(last->method()->numbers().size(), 24);
    QCOMPARE(first->method()->maxDomBlocks(), 2);
    QCOMPARE(first->scoreOffset(), 0.0);
    const QList<KTMethodState *> states = m_roulette->methodStates();
    // The last list sits three rows from the end, just before AUTO 24 and Favoris.
    QCOMPARE(states.at(states.size() - 3), last);

    // Every built-in list holds distinct numbers 0 ... 36.
    for (const KTMethodState *state : m_roulette->methodStates()) {
        if (!state->method()->name().startsWith(QLatin1String("AZ")))
            continue;
        const QList<int> &numbers = state->method()->numbers();
        QCOMPARE(QSet<int>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
        QVERIFY(std::all_of(numbers.cbegin(), numbers.cend(), [](int n) { return n >= 0 && n <= 36; }));
    }
}

void TestCatalogue::reloadKeepsRowsAndUserMethods()
{
    // A separate engine is used because upsertMethod changes the catalogue, and the shared engine
    // must stay as loaded.
    KTEngine engine;
    engine.reloadMethods();
    const QStringList before = names(engine.methodStates());
    // Passing -1 as the id adds a new method, whose id is returned. The reload must keep it as the
    // first row and leave the built-in rows unchanged after it.
    const int mine = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Mine"), {1, 2});
    engine.reloadMethods();
    QStringList after = names(engine.methodStates());
    QCOMPARE(after.first(), QStringLiteral("Mine")); // the player's method stays, first
    after.removeFirst();
    QCOMPARE(after, before);
    QVERIFY(engine.stateById(mine));
    // Built-in ids continue after the player's method: if mine is 0, the first built-in row gets
    // id 1.
    QCOMPARE(engine.methodStates().at(1)->method()->methodId(), mine + 1); // numbering goes on
}

void TestCatalogue::baccaratRows()
{
    KTEngine engine(KTGameType::baccarat);
    engine.reloadMethods();
    QStringList expected{"BANKER", "PLAYER", "TIE"};
    for (int k = 1; k <= 64; ++k)
        expected << QString::asprintf("Figure %02d", k);
    // The baccarat catalogue is the three outcomes, 64 figures and the automatic and Hawks/Miroir
    // rows, with no AZ lists and no Favoris row.
    expected << "AUTO Tendance" << "AUTO Top" << "AUTO Ratio" << "H(P/B)" << "Inv H(P/B)" << "M(P/B)"
             << "Inv M(P/B)" << "AUTO Hawks" << "AUTO Miroir" << "AUTO Figure" << "AUTO Mix";
    const QList<KTMethodState *> states = engine.methodStates();
    QCOMPARE(names(states), expected);
    // Group ids are mapped to names and sorted, so the comparisons do not depend on the order of
    // the group.
    const auto groupOf = [&](const QString &name) {
        QStringList members;
        for (int id : dynamic_cast<const MethodeAuto *>(find(engine, name)->method())->group())
            members << engine.stateById(id)->method()->name();
        members.sort();
        return members;
    };
    QCOMPARE(groupOf(QStringLiteral("AUTO Mix")), QStringList({"AUTO Ratio", "AUTO Tendance", "AUTO Top"}));
    QCOMPARE(groupOf(QStringLiteral("AUTO Miroir")), QStringList({"Inv M(P/B)", "M(P/B)"}));
    QCOMPARE(groupOf(QStringLiteral("AUTO Figure")).size(), 64);
    QCOMPARE(find(engine, QStringLiteral("AUTO Figure"))->method()->quickModeOrder(), 4);
    QCOMPARE(states[0]->method()->quickModeOrder(), 1);
    QCOMPARE(states[1]->method()->quickModeOrder(), 0);
    // Configs are compared by address: the tie row uses the factory's tie config object, and every
    // other row uses the single baccarat config.
    QCOMPARE(states[2]->config(), &KTFactory::tieConfig());
    for (int i = 0; i < states.size(); ++i) {
        if (i != 2)
            QCOMPARE(states[i]->config(), &KTFactory::baccaratConfig());
    }
    // The tie row works on a size of 36 and the banker row on 2.
    QCOMPARE(states[2]->wheelSize(), 36);
    QCOMPARE(states[0]->wheelSize(), 2);
    QCOMPARE(currentMontante(engine, KTMethodType::plein)->name(), QStringLiteral("Martingale classique"));

    // Play a shoe: banker wins pay 0.95; a tie hands the stake back and leaves
    // the progression where it was; a player win loses the stake.
    engine.setMethodActive(0, true);
    // Value 2 is a win for the banker row: capital rises from 100000 by 9, the 0.95 payout on the
    // opening stake.
    engine.playValue(2);
    QCOMPARE(engine.financial().capital, 100000 + 9);
    const int stake = engine.financial().mise;
    // Value 0, a tie, changes neither capital nor stake.
    engine.playValue(0);
    QCOMPARE(engine.financial().capital, 100000 + 9);
    QCOMPARE(engine.financial().mise, stake);
    // Value 1, a player win, costs the banker row its stake, and the martingale then raises the
    // next stake.
    engine.playValue(1);
    QCOMPARE(engine.financial().capital, 100000 + 9 - stake);
    QVERIFY(engine.financial().mise > stake); // the martingale doubles after a loss
}

void TestCatalogue::missingResource()
{
    QString error;
    // A missing resource gives an empty result and an error message.
    QVERIFY(KT::readResource(QStringLiteral("nope.txt"), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("Error: missing resource nope.txt"));
    QVERIFY(KT::readResource(QStringLiteral("method13.txt"), &error).startsWith(QLatin1String("13.1:")));
    // The error text is cleared after a successful read, so a stale message from the earlier call
    // does not remain.
    QVERIFY(error.isEmpty());
}

void TestCatalogue::classMethodsBehave_data()
{
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("roulette") << false << 7u;
    QTest::newRow("roulette, other history") << false << 8u;
    QTest::newRow("baccarat") << true << 9u;
}

void TestCatalogue::classMethodsBehave()
{
    QFETCH(bool, baccarat);
    QFETCH(quint32, seed);
    const KTGameType game = baccarat ? KTGameType::baccarat : KTGameType::roulette;
    // Builds an engine of the chosen game and removes every AZ row, so the 3000 numbered lists are
    // not played and both engines start from the same catalogue.
    const auto withoutLists = [game] {
        auto engine = std::make_unique<KTEngine>(game);
        engine->reloadMethods();
        engine->removeMethodStates([](const KTMethod &m) { return m.name().startsWith(QLatin1String("AZ")); });
        return engine;
    };
    auto engine = withoutLists();
    auto twin = withoutLists();
    // The twin gets the same spins but plays them concurrently; its rows must end up equal to
    // those of the sequential engine.
    twin->setConcurrent(true);

    // 160 seeded spins: 0 to 36 for roulette and 0 to 2 for baccarat.
    const QList<int> results = randomResults(160, baccarat ? 3 : 37, seed);
    QFuture<void> twinDone;
    for (int value : results) {
        // Each spin is played, withdrawn and compared against the snapshot taken before it, then
        // played again for real so that the game moves on.
        const QList<Observed> before = observe(*engine);
        engine->playValue(value);
        // Withdrawing the spin gives back exactly the game that never saw it.
        engine->cancelPlay();
        const QList<Observed> after = observe(*engine);
        for (qsizetype i = 0; i < after.size(); ++i) {
            QVERIFY2(after[i] == before[i], qPrintable(engine->methodStates().at(i)->method()->name()
                                                       + QStringLiteral(": withdrawing %1").arg(value)));
        }
        engine->playValue(value);
        // Only the last future is kept, and it is awaited once after the loop, before the twin's
        // final state is compared.
        twinDone = twin->playValue(value);

        for (const KTMethodState *state : engine->methodStates()) {
            if (!isClassBased(state))
                continue;
            if (const auto *automatic = dynamic_cast<const MethodeAuto *>(state->method())) {
                // An automatic method copies a method of its group, plus zero.
                const int chosen = automatic->chosenId();
                // chosenId is -1 when no member has been chosen; an empty group also passes, since
                // it takes all candidates rather than a listed set.
                QVERIFY(chosen == -1 || automatic->group().isEmpty() || automatic->group().contains(chosen));
                const KTMethodState *copied = chosen >= 0 ? engine->stateById(chosen) : nullptr;
                // Every item bet must be zero or must appear in the copied method's items or
                // numbers. With nothing chosen, copied is null, so any bet at all fails the check.
                for (KTBetItemID id : automatic->items()) {
                    QVERIFY2(copied
                                 && (id == KTBetItemID::N0 || copied->method()->items().contains(id)
                                     || copied->method()->numbers().contains(int(id))),
                             qPrintable(automatic->name() + QStringLiteral(" bets %1").arg(int(id))));
                }
                continue;
            }
            // Other class-based rows may only bet items that itifFitsType accepts for their method
            // type.
            for (KTBetItemID id : state->method()->items()) {
                QVERIFY2(itemFitsType(id, state->method()->type()),
                         qPrintable(state->method()->name() + QStringLiteral(" bets %1").arg(int(id))));
            }
        }
    }
    twinDone.waitForFinished();
    twin->setConcurrent(false);
    // After all spins the concurrent twin must match the sequential engine row for row.
    QVERIFY(observe(*engine) == observe(*twin));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
