// A state's history on its own: whatever an entry holds, it reads back as it
// was written, in the narrow columns or kept whole, across blocks, after
// withdrawals; and the tendances it no longer keeps come from their source.

#include "ktstatehistory.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace KT;

namespace {

using EntryAt = std::function<KTStateEntry(int index)>;

// The entries that fn gives, with the gap each win closed counted as the
// history counts it.
QList<KTStateEntry> makeEntries(int count, const EntryAt &fn)
{
    QList<KTStateEntry> entries;
    // open counts the non-neutral losses since the last win; a win records that count as its ecart
    // and resets it, so lost, neutral, lost, won gives the win an ecart of 2.
    int open = 0;
    for (int i = 0; i < count; ++i) {
        KTStateEntry entry = fn(i);
        // Only wins carry a gap; every other entry is given 0, so the history must read 0 there
        // too.
        entry.ecart = entry.won() ? open : 0;
        if (entry.won())
            open = 0;
        else if (!entry.neutral())
            ++open;
        entries.append(entry);
    }
    return entries;
}

// Every third index is a win, and odd multiples of three are also won in block; the rest are
// Neutral on multiples of 11, else BalancePositive. So 3 gives Won|WonInBlock, 6 gives Won, 11
// gives Neutral, and 33 gives Won|WonInBlock because the win test comes first.
int flagsAt(int i)
{
    if (i % 3 == 0)
        return KTStateEntry::Won | (i % 2 ? KTStateEntry::WonInBlock : 0);
    return i % 11 == 0 ? KTStateEntry::Neutral : KTStateEntry::BalancePositive;
}

// Returns an empty string when every reading agrees, otherwise a text naming the first entry that
// differs, so a QCOMPARE against QString() shows the mismatch.
QString differenceAt(const KTStateHistory &history, const QList<KTStateEntry> &entries)
{
    if (history.size() != entries.size())
        return QStringLiteral("size %1, expected %2").arg(history.size()).arg(entries.size());
    QList<int> played(entries.size());
    // The bulk copy from index 0 is checked against the same numbers read one at a time.
    history.copyNumbersPlayed(0, entries.size(), played.data());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const KTStateEntry &e = entries[i];
        const KTStateEntry read = history.at(i);
        // The tendance is checked only through operator== on the whole entry; the other fields are
        // also read through their own accessors.
        if (!(read == e) || history.flagsAt(i) != e.flags || history.numbersPlayedAt(i) != e.numbersPlayed
            || history.ecartAt(i) != e.ecart || played[i] != e.numbersPlayed || history.wonAt(i) != e.won())
            return QStringLiteral("entry %1: value %2 played %3 flags %4 gap %5 tendance %6, expected %7 %8 %9 %10 %11")
                .arg(i)
                .arg(read.value)
                .arg(read.numbersPlayed)
                .arg(read.flags)
                .arg(read.ecart)
                .arg(read.tendanceValue)
                .arg(e.value)
                .arg(e.numbersPlayed)
                .arg(e.flags)
                .arg(e.ecart)
                .arg(e.tendanceValue);
    }
    return {};
}

} // namespace

class TestStateHistory : public QObject
{
    Q_OBJECT

private slots:
    void entriesReadBack_data();
    void entriesReadBack();
    void olderTendances();
};

void TestStateHistory::entriesReadBack_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<EntryAt>("entryAt");

    // The ecart is left unset here; makeEntries fills it in from the flags.
    const auto entry = [](int value, int played, int flags, double tendance) {
        KTStateEntry e;
        e.value = value;
        e.numbersPlayed = played;
        e.flags = flags;
        e.tendanceValue = tendance;
        return e;
    };
    QTest::newRow("one count of numbers played")
        << 300 << EntryAt([=](int i) { return entry(i % 37, 18, flagsAt(i), i * 0.5); });
    QTest::newRow("counts changing within a block")
        << 600 << EntryAt([=](int i) { return entry(i % 37, i % 5 == 0 ? 3 : 12, flagsAt(i), -i); });
    // Every seventh value is 200 plus the index, and every thirteenth otherwise is -128, mixed
    // among values from 0 to 36.
    QTest::newRow("values past a narrow column")
        << 300 << EntryAt([=](int i) { return entry(i % 7 == 0 ? 200 + i : (i % 13 == 0 ? -128 : i % 37), 6, flagsAt(i), i); });
    QTest::newRow("counts past a narrow column")
        << 300 << EntryAt([=](int i) { return entry(i % 37, i % 4 == 0 ? 300 : 255, flagsAt(i), i); });
    QTest::newRow("flags past a narrow column")
        << 300 << EntryAt([=](int i) { return entry(i % 37, 1, flagsAt(i) | (i % 9 == 0 ? 0x100 : 0), i); });
    QTest::newRow("no tendance yet")
        << 20 << EntryAt([=](int i) { return entry(i % 37, 2, flagsAt(i), std::nan("")); });
}

void TestStateHistory::entriesReadBack()
{
    QFETCH(int, count);
    QFETCH(EntryAt, entryAt);
    const QList<KTStateEntry> entries = makeEntries(count, entryAt);

    // Only the newest tendances are kept; the older ones come from the entries.
    KTStateHistory history;
    // The source is the entry list itself: the callback casts owner back to it and returns the
    // stored tendance, so tendances the history no longer keeps still read back as written.
    history.setTendanceSource(&entries, [](const void *owner, qsizetype index) {
        return static_cast<const QList<KTStateEntry> *>(owner)->at(index).tendanceValue;
    });
    for (const KTStateEntry &e : entries)
        history.append(e);
    QCOMPARE(differenceAt(history, entries), QString());
    QVERIFY(history.toList() == entries);

    // Withdrawn back over a block's start, then written again.
    const int kept = count / 3;
    for (int i = count; i > kept; --i)
        history.removeLast();
    QCOMPARE(differenceAt(history, entries.first(kept)), QString());
    for (int i = kept; i < count; ++i)
        history.append(entries[i]);
    QCOMPARE(differenceAt(history, entries), QString());

    // The newest entry's tendance and signal flags change in place, narrow or not.
    QList<KTStateEntry> changed = entries;
    // Two rounds on the same last entry, so its flags build up: first the signal bits, then 0x200,
    // a bit flagsAt never sets.
    for (const int added : {int(KTStateEntry::TrendSignal | KTStateEntry::ConfirmedDominant), 0x200}) {
        changed.last().flags |= added;
        changed.last().tendanceValue = 42.5;
        history.setLastTendanceAndFlags(42.5, changed.last().flags);
        QCOMPARE(differenceAt(history, changed), QString());
    }

    // A cleared history must be empty and give equal begin and end iterators.
    history.clear();
    QVERIFY(history.isEmpty());
    QVERIFY(history.begin() == history.end());
}

void TestStateHistory::olderTendances()
{
    // The tendances older than the kept ones are asked of the source, the kept
    // ones are not; once pinned, every tendance stays as it stood.
    struct Source {
        int asked = 0;
        double offset = 0.0;
    } source;
    // Mirrors the callback without counting, so expected values never move asked; index 8 with
    // offset 0 gives 2.0.
    const auto tendanceOf = [](const Source &s, qsizetype index) { return double(index) / 4 + s.offset; };

    KTStateHistory history;
    history.setTendanceSource(&source, [](const void *owner, qsizetype index) {
        // The history hands back a const pointer, so the constness is cast away to count calls on
        // the test's own Source.
        auto *s = const_cast<Source *>(static_cast<const Source *>(owner));
        ++s->asked;
        return double(index) / 4 + s->offset;
    });
    const QList<KTStateEntry> entries = makeEntries(700, [&](int i) {
        KTStateEntry e;
        e.value = i % 37;
        e.numbersPlayed = 4;
        e.flags = flagsAt(i);
        e.tendanceValue = tendanceOf(source, i);
        return e;
    });
    for (const KTStateEntry &e : entries)
        history.append(e);
    // Appending may have asked the source; only the reads below are counted.
    source.asked = 0;

    const qsizetype firstKept = history.firstKeptTendance();
    // With 700 entries some tendances must be dropped and some kept.
    QVERIFY(firstKept > 0 && firstKept < history.size());
    for (qsizetype i = firstKept; i < history.size(); ++i)
        QCOMPARE(history.tendanceAt(i), tendanceOf(source, i));
    // Kept tendances are answered without the source.
    QCOMPARE(source.asked, 0);
    for (qsizetype i = 0; i < firstKept; ++i)
        QCOMPARE(history.tendanceAt(i), tendanceOf(source, i));
    // Each older index is asked exactly once.
    QCOMPARE(source.asked, int(firstKept));

    QVERIFY(!history.hasPinnedTendances());
    history.pinTendances();
    QVERIFY(history.hasPinnedTendances());
    // before holds offset 0; after the offset becomes 1000, pinned values must still match it.
    const Source before = source;
    source.offset = 1000.0;
    for (qsizetype i = 0; i < history.size(); ++i)
        QCOMPARE(history.tendanceAt(i), tendanceOf(before, i));
}

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestStateHistory)
#include "tst_statehistory.moc"
