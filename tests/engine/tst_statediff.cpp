// The engine's incremental method state against the straightforward one
// (OracleState): the same method, settings and results go to both, and after
// every step every statistic, list, flag and cached value must be equal.

#include "ktfactory.h"
#include "oraclestate.h"
#include "statefixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

using namespace KT;
using namespace KT::Testing;

namespace {

enum class Kind {
    straightNumber, // one number: long gaps, past the histogram cap
    numberList,     // a random set of numbers, zero sometimes among them
    dozen,
    evenChance,     // short gaps, many wins
    counter,        // changing items, sits out every third spin, replays on withdrawal
    banker,         // baccarat
    tie,
    heavy,          // covers one number 300 times over: entries too wide for the narrow columns
    rare,           // a number that comes about once in 400 spins: gaps too long for the narrow column
};

std::unique_ptr<KTMethod> makeMethod(Kind kind, quint32 seed)
{
    const auto fixed = [](KTMethodType type, const QList<KTBetItemID> &items) {
        auto method = std::make_unique<KTMethod>(QStringLiteral("fixed"), type, KTMethodSubType::green1);
        method->setItems(items);
        return method;
    };
    switch (kind) {
    case Kind::straightNumber:
        return fixed(KTMethodType::plein, {KTBetItemID::N17});
    case Kind::numberList: {
        QRandomGenerator random(seed);
        QList<KTBetItemID> items;
        for (int n = 0; n <= 36; ++n) {
            if (random.bounded(3) == 0)
                items.append(KTBetItemID(n));
        }
        return fixed(KTMethodType::plein, items);
    }
    case Kind::dozen:
        return fixed(KTMethodType::douz, {KTBetItemID::DZ2});
    case Kind::evenChance:
        return fixed(KTMethodType::cs, {KTBetItemID::CS_R});
    case Kind::counter:
        return std::make_unique<CounterMethod>();
    case Kind::banker:
        return fixed(KTMethodType::cs, {KTBetItemID::B_BANKER});
    case Kind::tie:
        return fixed(KTMethodType::plein, {KTBetItemID::B_TIE});
    case Kind::heavy:
        return fixed(KTMethodType::plein, QList<KTBetItemID>(300, KTBetItemID::N7));
    case Kind::rare:
        return fixed(KTMethodType::plein, {KTBetItemID::N36});
    }
    return {};
}

template<typename T>
QString text(const T &value)
{
    const std::unique_ptr<char[]> chars(QTest::toString(value));
    return QString::fromUtf8(chars.get());
}

QList<int> itemIds(const KTMethod &method)
{
    QList<int> ids;
    for (KTBetItemID id : method.items())
        ids.append(int(id));
    return ids;
}

bool sameBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The first difference between the two states, or an empty text. Both are read
// in the same order, so that their caches fill alike.
QString difference(const KTMethodState &s, const OracleState &o)
{
    const auto differs = [](const char *what, const auto &a, const auto &b) {
        return QStringLiteral("%1: %2 against %3").arg(QLatin1String(what), text(a), text(b));
    };
#define SAME(what, a, b)                                                                                               \
    if (!((a) == (b)))                                                                                                 \
        return differs(what, a, b);
#define SAME_DOUBLE(what, a, b)                                                                                        \
    if (!sameBits(a, b))                                                                                               \
        return differs(what, a, b);

    SAME("history size", s.history().size(), o.history().size());
    const qsizetype n = s.history().size();
    for (qsizetype i = 0; i < n; ++i) {
        const KTStateEntry a = s.history()[i];
        const OracleEntry &b = o.history()[i];
        if (a.value != b.value || a.numbersPlayed != b.numbersPlayed || a.ecart != b.ecart || a.flags != b.flags
            || !sameBits(a.tendanceValue, b.tendanceValue))
            return QStringLiteral("entry %1: {%2 %3 %4 %5 %6} against {%7 %8 %9 %10 %11}")
                .arg(i)
                .arg(a.value)
                .arg(a.numbersPlayed)
                .arg(a.tendanceValue)
                .arg(a.ecart)
                .arg(a.flags)
                .arg(b.value)
                .arg(b.numbersPlayed)
                .arg(b.tendanceValue)
                .arg(b.ecart)
                .arg(b.flags);
    }
    // The same tendances read in one walk, from the start and from a point inside.
    for (const qsizetype from : {qsizetype(0), n / 3}) {
        QList<double> walked;
        s.tendanceValues(from, n, walked);
        SAME("walked tendances", walked.size(), n - from);
        for (qsizetype i = from; i < n; ++i)
            SAME_DOUBLE(qPrintable(QStringLiteral("walked tendance %1").arg(i)), walked[i - from],
                        o.history()[i].tendanceValue);
    }
    SAME("histogram", s.ecartHistogram(), o.ecartHistogram());
    SAME("dominant gaps", s.dominantEcarts(), o.dominantEcarts());
    SAME("block min", s.blockMin(), o.blockMin());
    SAME("block max", s.blockMax(), o.blockMax());
    SAME("numbers played", s.numbersPlayedTotal(), o.numbersPlayedTotal());
    SAME("wins", s.wins(), o.wins());
    SAME("neutral spins", s.neutralSpins(), o.neutralSpins());
    SAME("current gap", s.currentEcart(), o.currentEcart());
    SAME("largest gap", s.largestEcart(), o.largestEcart());
    SAME_DOUBLE("mean gap", s.ecartMoyen(), o.ecartMoyen());
    SAME("short-term window", s.shortTermWindow(), o.shortTermWindow());
    SAME_DOUBLE("short-term mean gap", s.shortTermEcartMoyen(), o.shortTermEcartMoyen());
    int windowWins = 0;
    int windowNeutral = 0;
    for (qsizetype i = n - o.shortTermWindow(); i < n; ++i) {
        windowWins += o.history()[i].won() ? 1 : 0;
        windowNeutral += o.history()[i].neutral() ? 1 : 0;
    }
    SAME("short-term wins", s.shortTermWinCount(), windowWins);
    SAME("short-term neutral entries", s.shortTermNeutralCount(), windowNeutral);
    SAME_DOUBLE("win percent", s.winPercent(), o.winPercent());
    SAME_DOUBLE("coverage percent", s.coveragePercent(), o.coveragePercent());
    SAME("in block", s.isInBlock(-1), o.isInBlock(-1));
    SAME("dominant", s.isDominant(-1), o.isDominant(-1));
    SAME("tendance", int(s.tendance()), int(o.tendance()));
    SAME_DOUBLE("tendance percent", s.tendancePercent(), o.tendancePercent());
    for (const auto &[skip, wanted] : {std::pair{0, 1}, {0, 3}, {1, 2}, {2, 200}}) {
        if (s.confirmedDominantCount(skip, wanted) != o.confirmedDominantCount(skip, wanted))
            return differs("confirmed dominant count", s.confirmedDominantCount(skip, wanted),
                           o.confirmedDominantCount(skip, wanted));
    }
    SAME("wins out of the block", s.recentOutOfBlockWins(), o.recentOutOfBlockWins());
    SAME("compteurME", s.compteurME(), o.compteurME());
    SAME("nbTendanceUp", s.nbTendanceUp(), o.nbTendanceUp());
    SAME_DOUBLE("score", s.score(), o.score());
    SAME("balance curve", s.balanceCurve(false), o.balanceCurve(false));
    SAME("extended balance curve", s.balanceCurve(true), o.balanceCurve(true));
    SAME_DOUBLE("tendance value", s.computeTendanceValue(), o.computeTendanceValue());
    SAME("trend signal", s.computeTrendSignal().signal, o.computeTrendSignal().signal);
    SAME("last balance", s.computeTrendSignal().balance, o.computeTrendSignal().balance);
    SAME("short-term gaps", s.shortTermEcarts(), o.shortTermEcarts());
    SAME("short-term tendances", s.shortTermTendances(), o.shortTermTendances());
    SAME("excess gaps", s.excessEcarts(), o.excessEcarts());
    SAME("excess histogram", s.excessHistogram(), o.excessHistogram());
    SAME("active", s.active(), o.active());
    SAME("cached values", s.cacheValid(), o.cacheValid());
    SAME("method numbers", s.method()->numbers(), o.method()->numbers());
    SAME("method items", itemIds(*s.method()), itemIds(*o.method()));
#undef SAME
#undef SAME_DOUBLE
    return {};
}

// Both states with the same settings, driven as the engine drives one.
class Pair
{
public:
    Pair(Kind kind, quint32 seed, const KTStatsConfig *config)
        : state(makeMethod(kind, seed), 0, -40.0)
        , oracle(makeMethod(kind, seed), 0, -40.0)
    {
        m_game.states = {&state};
        both([&](auto &s) { s.setConfig(config); });
    }

    template<typename Change>
    void both(Change &&change)
    {
        change(state);
        change(oracle);
    }

    void play(int value)
    {
        m_game.results.append(value);
        state.addResult(value, -1, m_game);
        oracle.addResult(value, -1, m_game);
    }
    void withdraw()
    {
        if (m_game.results.isEmpty())
            return;
        const int value = m_game.results.takeLast();
        state.removeResult(value, m_game);
        oracle.removeResult(value, m_game);
    }
    /// Keeps the newest count results and replays them, each with its index.
    void truncate(int count)
    {
        if (count >= m_game.results.size())
            return;
        m_game.results = m_game.results.mid(m_game.results.size() - count);
        const KTGameSnapshot empty{{}, m_game.states};
        state.rebuild(false, empty);
        oracle.rebuild(false, empty);
        for (qsizetype i = 0; i < m_game.results.size(); ++i) {
            state.addResult(m_game.results[i], int(i), m_game);
            oracle.addResult(m_game.results[i], int(i), m_game);
        }
    }
    void restart()
    {
        m_game.results.clear();
        const KTGameSnapshot empty{{}, m_game.states};
        state.rebuild(true, empty);
        oracle.rebuild(true, empty);
    }

    KTMethodState state;
    OracleState oracle;

private:
    KTGameSnapshot m_game;
};

} // namespace

class TestStateDiff : public QObject
{
    Q_OBJECT

private slots:
    void randomHistories_data();
    void randomHistories();
    void blockSearch_data();
    void blockSearch();
    void regressionSlope_data();
    void regressionSlope();
};

void TestStateDiff::randomHistories_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("configuration"); // 0 default, 1 neutral zero, 2 short windows, 3 baccarat, 4 tie,
                                            // 5 long windows
    QTest::addColumn<bool>("addZero");
    QTest::addColumn<bool>("baccarat");
    QTest::addColumn<int>("spins");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("cuts"); // truncations and restarts among the steps

    const auto row = [](const char *name, Kind kind, int configuration, bool addZero, int spins, quint32 seed,
                        bool cuts = true) {
        const bool baccarat = kind == Kind::banker || kind == Kind::tie;
        QTest::newRow(name) << int(kind) << configuration << addZero << baccarat << spins << seed << cuts;
    };
    row("straight number", Kind::straightNumber, 0, false, 700, 1);
    row("straight number, addZero, neutral zero", Kind::straightNumber, 1, true, 500, 2);
    row("number list", Kind::numberList, 0, false, 400, 3);
    row("number list, neutral zero", Kind::numberList, 1, false, 400, 4);
    row("number list, addZero, short windows", Kind::numberList, 2, true, 400, 5);
    row("dozen, neutral zero", Kind::dozen, 1, false, 400, 6);
    row("dozen, addZero", Kind::dozen, 0, true, 300, 7);
    row("even chance, short windows", Kind::evenChance, 2, false, 500, 8);
    row("even chance, neutral zero, addZero", Kind::evenChance, 1, true, 400, 9);
    row("even chance, long windows", Kind::evenChance, 5, false, 600, 15);
    row("counter method", Kind::counter, 0, false, 300, 10);
    row("counter method, neutral zero, addZero", Kind::counter, 1, true, 300, 11);
    row("banker", Kind::banker, 3, false, 500, 12);
    row("tie", Kind::tie, 4, false, 400, 13);
    row("wide entries", Kind::heavy, 2, false, 300, 14);
    // Long enough for the wins kept at hand and the blocks of entries to roll over many times.
    row("even chance, long history", Kind::evenChance, 5, false, 3000, 16, false);
    row("number list, long history, neutral zero", Kind::numberList, 1, true, 2500, 17, false);
    row("gaps past the narrow column", Kind::rare, 0, false, 3000, 18, false);
}

void TestStateDiff::randomHistories()
{
    QFETCH(int, kind);
    QFETCH(int, configuration);
    QFETCH(bool, addZero);
    QFETCH(bool, baccarat);
    QFETCH(int, spins);
    QFETCH(quint32, seed);
    QFETCH(bool, cuts);

    KTStatsConfig neutralZero;
    neutralZero.zeroNeutral = true;
    KTStatsConfig shortWindows;
    shortWindows.zeroNeutral = true;
    shortWindows.tendanceMinPoints = 4;
    shortWindows.tendanceWindow = 7;
    shortWindows.trendWindow = 6;
    shortWindows.trendBalanceMin = -100;
    // Regressions over more points than the state keeps wins at hand for.
    KTStatsConfig longWindows;
    longWindows.tendanceWindow = 150;
    longWindows.trendWindow = 90;
    const KTStatsConfig *configs[] = {nullptr, &neutralZero, &shortWindows, &KTFactory::baccaratConfig(),
                                      &KTFactory::tieConfig(), &longWindows};

    // The same statistics with the other block rule, switched to now and then.
    const KTStatsConfig &chosen = configs[configuration] ? *configs[configuration] : KTStatsConfig::sharedDefault();
    KTStatsConfig flipped = chosen;
    flipped.blockMaxFromDominant = !chosen.blockMaxFromDominant;
    const KTStatsConfig *alternatives[] = {&chosen, &flipped};

    Pair pair(Kind(kind), seed, configs[configuration]);
    pair.both([&](auto &s) {
        s.setAddZero(addZero);
        s.setActive(true);
        s.setSignalMask(KTMethodState::SignalBlocks | KTMethodState::SignalBlocDominantConfirme);
    });
    QCOMPARE(difference(pair.state, pair.oracle), QString());

    QRandomGenerator random(seed);
    // Results drawn from a small pool half of the time, so that repeats, zeros and
    // wins on narrow methods are frequent; values off the table now and then.
    const QList<int> pool{0, 7, 17, 17, 3, 0, 26, 12};
    const auto draw = [&] {
        if (baccarat)
            return random.bounded(3);
        const int pick = random.bounded(100);
        if (kind == int(Kind::heavy) && pick < 3)
            return pick == 0 ? 300 : -5;
        if (kind == int(Kind::rare))
            return pick == 0 && random.bounded(4) == 0 ? 36 : pool[random.bounded(int(pool.size()))];
        return pick < 50 ? pool[random.bounded(int(pool.size()))] : random.bounded(37);
    };

    for (int step = 0; step < spins; ++step) {
        const int action = random.bounded(1000);
        QString what;
        if (action < 40) {
            pair.withdraw();
            what = QStringLiteral("withdrawal");
        } else if (action < 46 && cuts) {
            const int keep = random.bounded(200);
            pair.truncate(keep);
            what = QStringLiteral("truncation to %1").arg(keep);
        } else if (action >= 46 && action < 48 && cuts) {
            pair.restart();
            what = QStringLiteral("restart");
        } else if (action < 60) {
            const int count = 5 + random.bounded(80);
            const bool capped = random.bounded(3) != 0;
            pair.both([&](auto &s) {
                s.setShortTermCount(count);
                s.setShortTermCapped(capped);
            });
            what = QStringLiteral("short term %1 %2").arg(count).arg(capped);
        } else if (action < 72) {
            const int low = random.bounded(8);
            const int high = random.bounded(12);
            const bool use = random.bounded(2) == 0;
            pair.both([&](auto &s) {
                s.setCustomBlockMin(low);
                s.setCustomBlockMax(high);
                s.setUseCustomBlock(use);
            });
            what = QStringLiteral("custom block %1 %2 %3").arg(low).arg(high).arg(use);
        } else if (action < 80) {
            const int dominants = 1 + random.bounded(6);
            const int notif = random.bounded(12);
            const bool useNotif = random.bounded(2) == 0;
            pair.both([&](auto &s) {
                s.setNbBlockDom(dominants);
                s.setEcartNotif(notif);
                s.setUseNotif(useNotif);
            });
            what = QStringLiteral("dominants %1, notification %2 %3").arg(dominants).arg(notif).arg(useNotif);
        } else if (action < 86) {
            const int which = random.bounded(2);
            pair.both([&](auto &s) { s.setConfig(alternatives[which]); });
            what = QStringLiteral("configuration %1").arg(which);
        } else if (action < 94) {
            const double offset = random.bounded(3) == 0 ? -1000.0 : -40.0;
            const bool active = random.bounded(2) == 0;
            pair.both([&](auto &s) {
                s.setScoreOffset(offset);
                s.setActive(active);
            });
            what = QStringLiteral("offset %1, active %2").arg(offset).arg(active);
        } else {
            const int value = draw();
            pair.play(value);
            what = QStringLiteral("result %1").arg(value);
        }
        const QString found = difference(pair.state, pair.oracle);
        if (!found.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, found)));
    }
    QVERIFY(pair.state.history().size() > 0);
    if (!cuts)
        QVERIFY(pair.state.history().size() > spins / 2);
    if (kind == int(Kind::rare))
        QVERIFY(pair.state.largestEcart() > 255);
}

// The block search against the rule read window by window, on histograms of
// every shape: short ones (fewer cells than the widths), zeros between the
// counts, ties, and one count above all the others.
void TestStateDiff::blockSearch_data()
{
    QTest::addColumn<int>("blockPercent");
    QTest::addColumn<int>("nbBlockDom");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("maxFromDominant");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("85 %, two dominant") << 85 << 2 << false << true << 21u;
    QTest::newRow("85 %, two dominant, block kept whole") << 85 << 2 << false << false << 22u;
    QTest::newRow("50 %, one dominant") << 50 << 1 << false << true << 23u;
    QTest::newRow("100 %, four dominant") << 100 << 4 << false << false << 24u;
    QTest::newRow("0 %: any window holds enough") << 0 << 2 << false << true << 25u;
    QTest::newRow("70 %, six dominant: wider widths") << 70 << 6 << false << true << 26u;
    QTest::newRow("95 %, nine dominant") << 95 << 9 << false << false << 27u;
    QTest::newRow("block chosen by the player") << 85 << 3 << true << true << 28u;
}

void TestStateDiff::blockSearch()
{
    QFETCH(int, blockPercent);
    QFETCH(int, nbBlockDom);
    QFETCH(bool, custom);
    QFETCH(bool, maxFromDominant);
    QFETCH(quint32, seed);

    QRandomGenerator random(seed);
    for (int round = 0; round < 3000; ++round) {
        QList<int> histogram(random.bounded(0, 40));
        const int shape = random.bounded(4);
        for (int &cell : histogram) {
            switch (shape) {
            case 0: cell = random.bounded(0, 4); break;                            // small counts, many ties
            case 1: cell = random.bounded(3) == 0 ? random.bounded(1, 50) : 0; break; // zeros between counts
            case 2: cell = random.bounded(0, 1000); break;
            default: cell = random.bounded(10) == 0 ? 500 : random.bounded(0, 20); break;
            }
        }
        int recorded = 0;
        for (int cell : histogram)
            recorded += cell;
        KTStatRules::BlockRule rule{blockPercent, nbBlockDom, custom, 0, 0, maxFromDominant};
        if (custom) {
            rule.customBlockMin = random.bounded(-2, 30);
            rule.customBlockMax = random.bounded(-2, 45);
        }
        const auto describe = [&] {
            QStringList counts;
            for (int cell : histogram)
                counts.append(QString::number(cell));
            return QStringLiteral("round %1, histogram %2").arg(round).arg(counts.join(u' '));
        };
        const auto check = [&](KTStatRules::LargestSums *kept) {
            const std::span<const int> cells(histogram.constData(), size_t(histogram.size()));
            const KTStatRules::Block found = KTStatRules::findBlock(cells, recorded, rule, kept);
            const KTStatRules::Block expected = literalBlock(cells, recorded, rule);
            if (found.min == expected.min && found.max == expected.max && found.dominant == expected.dominant)
                return true;
            qWarning("%s%s: block %d ... %d, expected %d ... %d", qPrintable(describe()),
                     kept ? " (kept sums)" : "", found.min, found.max, expected.min, expected.max);
            return false;
        };
        QVERIFY(check(nullptr));

        // A state keeps the largest sums from one win to the next: raised cell by
        // cell they must equal the sums worked out afresh, and find the same block.
        if (nbBlockDom > 4 || histogram.isEmpty())
            continue;
        KTStatRules::LargestSums kept =
            KTStatRules::largestSumsOfFour({histogram.constData(), size_t(histogram.size())});
        for (int raise = 0; raise < 4; ++raise) {
            const int cell = random.bounded(int(histogram.size()));
            ++histogram[cell];
            ++recorded;
            const std::span<const int> cells(histogram.constData(), size_t(histogram.size()));
            KTStatRules::raiseCell(kept, cells, cell);
            const KTStatRules::LargestSums fresh = KTStatRules::largestSumsOfFour(cells);
            if (kept.sum != fresh.sum || kept.at != fresh.at || kept.total != fresh.total)
                QFAIL(qPrintable(QStringLiteral("%1, cell %2 raised: kept sums differ from the fresh ones")
                                     .arg(describe())
                                     .arg(cell)));
            QVERIFY(check(&kept));
        }
    }
}

// The slope from running sums against least squares summed in doubles point by
// point, to the bit: curves near the start and far along, values up to the
// largest a curve reaches and well past them, windows of every length the
// tendance and the trend take, and past the sizes a state ever has.
void TestStateDiff::regressionSlope_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("spread"); // the points lie within ± spread of a rising line
    QTest::addColumn<quint32>("seed");

    QTest::newRow("tendance window at the start") << qint64(0) << 25 << 300 << 31u;
    QTest::newRow("tendance window far along") << qint64(40000) << 25 << 300000 << 32u;
    QTest::newRow("trend windows") << qint64(1200) << 30 << 5000 << 33u;
    QTest::newRow("two points") << qint64(7) << 2 << 100 << 34u;
    QTest::newRow("one point: no slope") << qint64(7) << 1 << 100 << 35u;
    QTest::newRow("flat") << qint64(99) << 25 << 0 << 36u;
    QTest::newRow("longest window") << qint64(3000) << 64 << 1000000 << 37u;
    QTest::newRow("wider than a state keeps") << qint64(500) << 200 << 1000 << 38u;
    QTest::newRow("beyond a million points") << qint64(3000000) << 25 << 1000 << 39u;
    QTest::newRow("values past 2^26") << qint64(100) << 25 << 90000000 << 40u;
}

void TestStateDiff::regressionSlope()
{
    QFETCH(qint64, from);
    QFETCH(int, count);
    QFETCH(int, spread);
    QFETCH(quint32, seed);

    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
        const int rise = random.bounded(-50, 51);
        QList<int> points(count);
        qint64 sy = 0, sxy = 0;
        double sx = 0, sxx = 0, dsy = 0, dsxy = 0;
        for (int i = 0; i < count; ++i) {
            const qint64 x = from + 1 + i;
            points[i] = int(rise * i + (spread > 0 ? random.bounded(-spread, spread + 1) : 0));
            sy += points[i];
            sxy += x * points[i];
            sx += double(x);
            sxx += double(x) * double(x);
            dsy += points[i];
            dsxy += double(x) * points[i];
        }
        const double n = count;
        double expected = (n * dsxy - sx * dsy) / (n * sxx - sx * sx);
        if (!std::isfinite(expected))
            expected = 0.0;
        double meanX = 0, meanY = 0;
        const double slope = KTStatRules::slopeOfSums(sy, sxy, from, count, &meanX, &meanY);
        if (std::memcmp(&slope, &expected, sizeof slope) != 0)
            QFAIL(qPrintable(QStringLiteral("round %1: slope %2, expected %3")
                                 .arg(round)
                                 .arg(slope, 0, 'g', 17)
                                 .arg(expected, 0, 'g', 17)));
        QCOMPARE(meanX, sx / n);
        QCOMPARE(meanY, dsy / n);
        QCOMPARE(KTStatRules::fitSlope(points.constData(), from, from, count), slope);
    }
}

QTEST_GUILESS_MAIN(TestStateDiff)
#include "tst_statediff.moc"
