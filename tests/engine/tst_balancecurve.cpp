// The balance curves on their own: every quick read (a tail, the ring moved on
// entry by entry and taken back, the last balance, the tendance and the trend
// signal from the ring or from a walk) equals the same read of the whole
// curve, worked out point by point from the history.

#include "ktbalancecurve.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace KT;

namespace {

// A history with the values a state keeps over it, kept up to date as the
// state keeps them.
class CurveHistory
{
public:
    CurveHistory(int seriesPayout, const KTStatsConfig *config)
        : m_seriesPayout(seriesPayout)
        , m_config(config)
    {
        // The source computes any entry's tendance on demand: for index i it rebuilds the curves
        // and reads the shape before entry i+1, which is the shape just after entry i.
        m_history.setTendanceSource(this, [](const void *owner, qsizetype index) {
            const KTBalanceCurves curves = static_cast<const CurveHistory *>(owner)->curves();
            return curves.tendanceOfShape(curves.shapeBefore(index + 1));
        });
    }

    // Appends one spin the way a state does. The checkpoints and the recent win are recorded
    // against the shape as it stood before this entry, and the shape advances only after the
    // history holds the entry; the stored last tendance is then read from the advanced shape.
    void append(int flags, int numbersPlayed)
    {
        const bool won = flags & KTStateEntry::Won;
        KTStateEntry entry;
        entry.numbersPlayed = numbersPlayed;
        // A win records the open gap it closes; a loss or a neutral spin records 0.
        entry.ecart = won ? m_shape.open : 0;
        entry.flags = flags;
        m_playedCheckpoints.add(m_shape.entries, m_numbersPlayedTotal);
        m_shapeCheckpoints.add(m_shape);
        if (won)
            m_recentWins.add(m_shape.entries, m_shape.open);
        m_history.append(entry);
        m_numbersPlayedTotal += numbersPlayed;
        m_shape.advance(flags);
        m_history.setLastTendanceAndFlags(curves().tendanceOfShape(m_shape), flags);
    }

    KTBalanceCurves curves() const
    {
        return {m_history, m_shape, m_numbersPlayedTotal, m_recentWins, m_playedCheckpoints,
                m_shapeCheckpoints, m_seriesPayout, m_config};
    }
    const KTCurveShape &shape() const { return m_shape; }
    const KTStateHistory &history() const { return m_history; }

private:
    KTStateHistory m_history;
    KTRecentWins m_recentWins;
    KTPlayedCheckpoints m_playedCheckpoints;
    KTShapeCheckpoints m_shapeCheckpoints;
    KTCurveShape m_shape;
    int m_numbersPlayedTotal = 0;
    int m_seriesPayout;
    const KTStatsConfig *m_config;
};

// Wins, losses and neutral spins at random, with counts of numbers played
// that change or not.
struct Spin {
    int flags;
    int numbersPlayed;
};
QList<Spin> randomSpins(quint32 seed, int count, int winOneIn, bool sameCount)
{
    QRandomGenerator random(seed);
    QList<Spin> spins;
    for (int i = 0; i < count; ++i) {
        // roll is uniform in [0, winOneIn * 10): below 10 wins, 10 and 11 are neutral, the rest
        // lose. With winOneIn 30 that is 10 wins, 2 neutrals and 288 losses out of 300; with
        // winOneIn 2, 10 wins, 2 neutrals and 8 losses out of 20.
        const int roll = int(random.bounded(winOneIn * 10));
        const int flags = roll < 10 ? KTStateEntry::Won : (roll < 12 ? KTStateEntry::Neutral : 0);
        // numbersPlayed stays at 12 when sameCount is set, otherwise it ranges from 1 to 18.
        spins.append({flags, sameCount ? 12 : 1 + int(random.bounded(18))});
    }
    return spins;
}

QList<int> lastPoints(const QList<int> &curve, qsizetype wanted)
{
    // Clamping lets a caller ask for more points than exist: wanted = size + 3 returns the whole
    // curve, and a negative count returns none.
    return curve.last(std::clamp<qsizetype>(wanted, 0, curve.size()));
}

QList<int> tailOf(const KTBalanceCurves &curves, bool extended, qsizetype wanted)
{
    KTCurveTail tail;
    curves.curveTail(curves.currentShape(), extended, wanted, tail);
    return {tail.tail.begin(), tail.tail.end()};
}

bool sameTendance(double a, double b)
{
    // NaN never equals itself, so two undefined tendances are matched explicitly.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

class TestBalanceCurve : public QObject
{
    Q_OBJECT

private slots:
    void quickReadsEqualTheWholeCurve_data();
    void quickReadsEqualTheWholeCurve();
};

void TestBalanceCurve::quickReadsEqualTheWholeCurve_data()
{
    QTest::addColumn<int>("seriesPayout");
    QTest::addColumn<int>("tendanceWindow");
    QTest::addColumn<int>("winOneIn");
    QTest::addColumn<bool>("sameCount");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("straight number") << 35 << 25 << 30 << false << 1u;
    QTest::newRow("straight number, one count") << 35 << 25 << 30 << true << 2u;
    QTest::newRow("dozen") << 2 << 25 << 3 << false << 3u;
    QTest::newRow("even chance, payout 1") << 1 << 25 << 2 << false << 4u;
    QTest::newRow("a window the ring holds whole") << 35 << 64 << 10 << false << 5u;
    QTest::newRow("a window past the ring") << 35 << 80 << 10 << false << 6u;
}

void TestBalanceCurve::quickReadsEqualTheWholeCurve()
{
    QFETCH(int, seriesPayout);
    QFETCH(int, tendanceWindow);
    QFETCH(int, winOneIn);
    QFETCH(bool, sameCount);
    QFETCH(quint32, seed);

    KTStatsConfig config;
    config.seriesPayout = seriesPayout;
    config.tendanceWindow = tendanceWindow;
    CurveHistory history(seriesPayout, &config);
    KTCurveRing ring;
    history.curves().fillCurveRing(ring, history.shape());
    const bool ringHoldsWindow = history.curves().ringCoversWindow();
    // The ring covers the tendance window exactly when the window fits in its capacity; the rows
    // with windows 64 and 80 are named for one case each.
    QCOMPARE(ringHoldsWindow, tendanceWindow <= KTCurveRing::capacity);

    const QList<Spin> spins = randomSpins(seed, 400, winOneIn, sameCount);
    for (qsizetype i = 0; i < spins.size(); ++i) {
        // Snapshots taken before the append: extendCurveRing needs the shape the entry started
        // from, and the undo check compares against the ring as it was.
        const KTCurveShape before = history.shape();
        const KTCurveRing ringBefore = ring;
        history.append(spins[i].flags, spins[i].numbersPlayed);
        const KTBalanceCurves curves = history.curves();
        const QString at = QStringLiteral("entry %1").arg(i);

        const QList<int> plain = curves.balanceCurve(false);
        const QList<int> extended = curves.balanceCurve(true);
        // The length worked out from the shape alone must match the fully built curve, plain and
        // extended.
        QCOMPARE(KTBalanceCurves::curveLength(history.shape(), false), plain.size());
        QCOMPARE(KTBalanceCurves::curveLength(history.shape(), true), extended.size());
        // The last balance is the final point of the extended curve.
        QCOMPARE(curves.lastBalance(history.shape()), extended.last());
        // Three tail sizes: one point, a mid-sized tail, and a request three points longer than
        // the curve, which must clamp to the whole curve.
        for (const qsizetype wanted : {qsizetype(1), qsizetype(30), qsizetype(plain.size() + 3)}) {
            QVERIFY2(tailOf(curves, false, wanted) == lastPoints(plain, wanted), qPrintable(at));
            QVERIFY2(tailOf(curves, true, wanted) == lastPoints(extended, wanted), qPrintable(at));
        }

        // The ring moves on with the entry, its sums with it, and takes it back.
        KTCurveRingUndo undo;
        curves.extendCurveRing(ring, before, spins[i].flags, spins[i].numbersPlayed, &undo);
        // After the entry the ring's length follows the plain curve, and the ring keeps only its
        // last held() points, compared here by absolute position.
        QCOMPARE(ring.length, plain.size());
        const QList<int> held = lastPoints(plain, ring.held());
        for (qsizetype k = 0; k < held.size(); ++k)
            QVERIFY2(ring.at(plain.size() - held.size() + k) == held[k], qPrintable(at));
        if (ring.window > 0) {
            // Rebuilds the window sums by brute force, weighting each point by its 1-based
            // position k+1. For points 5 and 7 at indices 2 and 3 with the window starting at 2,
            // sy is 12 and sxy is 3*5 + 4*7 = 43.
            qint64 sy = 0, sxy = 0;
            for (qsizetype k = ring.windowStart(); k < plain.size(); ++k) {
                sy += plain[k];
                sxy += (k + 1) * qint64(plain[k]);
            }
            QVERIFY2(ring.sy == sy && ring.sxy == sxy, qPrintable(at));
        }
        // The undo is tried on a copy, so the extended ring carries on to the next entry; the copy
        // must equal the snapshot in length, sums and every held point.
        KTCurveRing undone = ring;
        undo.restore(undone);
        QVERIFY2(undone.length == ringBefore.length && undone.sy == ringBefore.sy && undone.sxy == ringBefore.sxy,
                 qPrintable(at));
        for (qsizetype k = ringBefore.length - ringBefore.held(); k < ringBefore.length; ++k)
            QVERIFY2(undone.at(k) == ringBefore.at(k), qPrintable(at));

        // The tendance from the ring, when it holds the window, is the walk's.
        const double tendance = curves.tendanceOfShape(history.shape());
        // The ring's tendance is compared only when it holds the whole window.
        if (ringHoldsWindow)
            QVERIFY2(sameTendance(curves.tendanceOfRing(ring, history.shape()), tendance), qPrintable(at));
        // The tendance stored by append must equal a fresh walk.
        QVERIFY2(sameTendance(history.history().lastTendance(), tendance), qPrintable(at));

        // The trend signal reads the extended curve from the ring where it can.
        const KTTrendSignal fromRing = curves.trendSignalOf(history.shape(), &ring);
        // Without a ring the trend signal walks the curve; with one it must give the same signal
        // and balance.
        const KTTrendSignal walked = curves.trendSignalOf(history.shape());
        QVERIFY2(fromRing.signal == walked.signal && fromRing.balance == walked.balance, qPrintable(at));
        QCOMPARE(walked.balance, extended.last());
    }

    // Every entry's tendance, walked in one go or read back one by one.
    const KTBalanceCurves curves = history.curves();
    // After the run, one batched walk over all 400 entries must match both a recomputation entry
    // by entry and what the history returns through the source set in CurveHistory's constructor.
    QList<double> walked;
    curves.tendanceValues(0, history.history().size(), walked);
    QCOMPARE(walked.size(), history.history().size());
    for (qsizetype i = 0; i < walked.size(); ++i) {
        const double one = curves.tendanceOfShape(curves.shapeBefore(i + 1));
        QVERIFY2(sameTendance(walked[i], one) && sameTendance(history.history().tendanceAt(i), one),
                 qPrintable(QStringLiteral("entry %1").arg(i)));
    }
    // At least one tendance must be a real non-zero number, so the comparisons above did not pass
    // on NaN and zero alone.
    QVERIFY(std::any_of(walked.begin(), walked.end(), [](double t) { return !std::isnan(t) && t != 0.0; }));
}

QTEST_GUILESS_MAIN(TestBalanceCurve)
#include "tst_balancecurve.moc"
