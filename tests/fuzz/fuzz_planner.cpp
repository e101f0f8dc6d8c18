// The bet-planning service: a request body, planned and the plan played on a
// simulated table; the same bytes read as a reply, and as what comes down a
// connection to the service, whole and in pieces.

#include "fuzzsupport.h"

#include "ktbetitem.h"
#include "ktbetplanner.h"
#include "kthttprequestreader.h"

#include <QHash>

using namespace KT;

namespace {

// checkPlan subtracts this from a chip button's click to get a zero-based index into
// request.jetonValues, and adds one back only when it names the chip in a failure message.
constexpr int firstChip = int(KTBetItemID::JETON_1);
constexpr int doubleButton = int(KTBetItemID::X_DBL);

// Plays clicks on a table: a chip button selects its chip (or, on a table
// whose chips toggle, unselects it when it is the one selected), a spot takes
// one selected chip, the double button doubles every stake.
void checkPlan(const KTBetPlanner::Request &request, const QList<int> &clicks)
{
    // The simulated table maps each spot's click value to the total stake laid on it; a selected
    // value of -1 means no chip is chosen yet, so a spot clicked before any chip button fails the
    // check.
    FUZZ_CHECK(clicks.size() <= KTBetPlanner::maxClicks, "%lld clicks", qlonglong(clicks.size()));
    QHash<int, qint64> table;
    int selected = -1;
    for (int click : clicks) {
        if (click == doubleButton) {
            FUZZ_CHECK(request.doubleButton, "the double button clicked on a table said to have none");
            // Doubling touches only the stakes already on the table: a chip of 5 clicked twice on
            // one spot, then the double button, leaves 20 there.
            for (qint64 &stake : table)
                stake *= 2;
        } else if (KTBetPlanner::isButton(click)) {
            const int chip = click - firstChip;
            FUZZ_CHECK(request.jetonValues.value(chip) > 0, "chip %d is not in use", chip + 1);
            // In toggle mode, clicking the chip that is already selected deselects it; for example
            // chip 2 then chip 2 leaves -1. Without toggle mode every chip click simply selects
            // that chip.
            selected = request.toggleJetonMode && selected == chip ? -1 : chip;
        } else {
            FUZZ_CHECK(KTBetPlanner::isSpot(click), "%d is neither a spot nor a button", click);
            FUZZ_CHECK(selected >= 0, "a spot clicked with no chip selected");
            table[click] += request.jetonValues[selected];
        }
    }
    // Bets for the same id are summed and bets of zero or less are skipped, so two items on one
    // spot with bets 5 and 10 must show up on the table as 15.
    QHash<int, qint64> asked;
    for (const KTBetPlanner::Item &item : request.items)
        if (item.bet > 0)
            asked[item.id] += item.bet;
    // Spots holding zero are dropped before the comparison, because asked never holds a zero
    // entry.
    for (auto it = table.begin(); it != table.end();)
        it = it.value() == 0 ? table.erase(it) : std::next(it);
    FUZZ_CHECK(table == asked, "the table holds other stakes than those asked for");
    // A plan for a toggling table must end with its chip deselected.
    if (request.toggleJetonMode)
        FUZZ_CHECK(selected < 0, "a chip is left selected");
}

// Limits small enough for generated inputs to cross them.
constexpr qsizetype readerMaxHead = 512;
// Also the largest body the Done step may hand back.
constexpr qsizetype readerMaxBody = 2048;

// What the HTTP reader makes of bytes arriving in pieces of the given size:
// one line per step, then whether a request was left unfinished.
QByteArrayList readRequests(QByteArrayView bytes, qsizetype piece)
{
    using Step = KTHttpRequestReader::Step;
    // Each call builds a fresh reader, so the three readings in checkHttpReader share no state.
    KTHttpRequestReader reader(readerMaxHead, readerMaxBody);
    QByteArrayList steps;
    for (qsizetype at = 0; at < bytes.size();) {
        QByteArrayView input = bytes.sliced(at, qMin(piece, bytes.size() - at));
        // The loop starts at Head only so that its body runs. It keeps feeding what is left of the
        // same slice until the reader asks for More, so several requests in one slice each add
        // their own steps.
        for (Step step = Step::Head; step != Step::More;) {
            const qsizetype before = input.size();
            step = reader.read(input);
            // How far the reader got is measured by how much read() shrank the view.
            at += before - input.size();
            switch (step) {
            case Step::More:
                FUZZ_CHECK(input.isEmpty(), "the reader asks for more with %lld bytes left", qlonglong(input.size()));
                break;
            case Step::Head:
                FUZZ_CHECK(!reader.method().isEmpty() && !reader.target().isEmpty(), "a head without request line");
                // The step line holds the method, target, path, keep-alive and body flags, so any
                // difference in parsing between piece sizes shows up when the lists are compared.
                steps << "head " + reader.method() + ' ' + reader.target() + ' ' + reader.path()
                             + (reader.keepAlive() ? " keep" : " close") + (reader.hasBody() ? " body" : "");
                break;
            case Step::Done:
                FUZZ_CHECK(reader.body().size() <= readerMaxBody, "a body of %lld bytes", qlonglong(reader.body().size()));
                steps << "done " + reader.body();
                // next() readies the reader for a further request on the same connection.
                reader.next();
                break;
            case Step::Refused:
                FUZZ_CHECK(reader.status() == 400 || reader.status() == 413 || reader.status() == 431, "status %d",
                           reader.status());
                FUZZ_CHECK(!reader.reason().isEmpty(), "a refused request says why");
                // After a refusal the rest of the bytes are ignored and the steps end there.
                FUZZ_CHECK(reader.read(input) == Step::Refused, "a refused connection stays refused");
                return steps << "refused " + QByteArray::number(reader.status());
            }
        }
    }
    // The last line tells whether a request was half read when the bytes ran out.
    return steps << (reader.isStarted() ? "unfinished" : "idle");
}

void checkHttpReader(QByteArrayView bytes)
{
    // The piece size is at least 1. Empty input never enters the loop and yields only the final
    // idle or unfinished line.
    const QByteArrayList whole = readRequests(bytes, qMax<qsizetype>(bytes.size(), 1));
    FUZZ_CHECK(readRequests(bytes, 1) == whole, "bytes one by one read otherwise than all at once");
    // The third piece size lies between 1 and 61 and is taken from the first byte; a first byte of
    // 100 gives 1 + 100 % 61 = 40.
    const qsizetype piece = bytes.isEmpty() ? 1 : 1 + uchar(bytes.front()) % 61;
    FUZZ_CHECK(readRequests(bytes, piece) == whole, "pieces of %lld bytes read otherwise", qlonglong(piece));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::application();
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    checkHttpReader(body);

    QString error;
    if (const auto request = KTBetPlanner::parse(body, &error)) {
        FUZZ_CHECK(request->items.size() <= KTBetPlanner::maxItems && request->jetonValues.size() == 8, "bounds");
        // The round trip compares the flags and chip values, but the items only by their count.
        const auto again = KTBetPlanner::parse(KTBetPlanner::serialize(*request));
        FUZZ_CHECK(again && again->toggleJetonMode == request->toggleJetonMode && again->doubleButton == request->doubleButton
                       && again->jetonValues == request->jetonValues && again->items.size() == request->items.size(),
                   "a request reads back the same");
        QString why;
        if (const auto clicks = KTBetPlanner::plan(*request, &why))
            checkPlan(*request, *clicks);
        else
            FUZZ_CHECK(!why.isEmpty(), "a refused plan says why");
    } else {
        FUZZ_CHECK(!error.isEmpty(), "a refused request says why");
    }

    if (const auto clicks = KTBetPlanner::parseReply(body)) {
        FUZZ_CHECK(clicks->size() <= KTBetPlanner::maxClicks, "%lld clicks", qlonglong(clicks->size()));
        for (int click : *clicks)
            FUZZ_CHECK(KTBetPlanner::isSpot(click) || KTBetPlanner::isButton(click), "click %d", click);
        // Every accepted reply must survive replyBody and parse back to the same clicks.
        FUZZ_CHECK(KTBetPlanner::parseReply(KTBetPlanner::replyBody(*clicks)) == clicks, "a reply reads back the same");
    }
    return 0;
}
