/*
 * Turns a request of stakes per table spot, plus the chip values, into an ordered list of click
 * identifiers, and reads and writes the JSON bodies exchanged with a planning service. parse
 * validates a request body; plan calls place, which picks the chips for each stake through
 * fewestChips and lists, chip by chip, a chip click followed by its spots. plan may instead use
 * half stakes followed by the "double" button. replyBody and parseReply encode and check a click
 * list, and isSpot and isButton decide which identifiers a request or reply may hold.
 */
#include "ktbetplanner.h"

#include "ktenums.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace KT::KTBetPlanner {

namespace {

// A chip's identifier is firstChip plus its index in jetonValues (see the chip line in place).
constexpr int firstChip = int(KTBetItemID::JETON_1);
constexpr int doubleButton = int(KTBetItemID::X_DBL);

// Always returns false; the callers here ignore that and return nullopt themselves, so the reason
// is the only result.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

/// A JSON value that is a whole number within [low, high].
std::optional<int> wholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    // Strings, booleans, null and absent values are refused; QJsonValue holds every number as a
    // double.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // For example, 2.5 fails the floor test and 1e300 fails the high bound, while NaN and infinity
    // fail isfinite. After this check the cast to int cannot overflow for the int bounds used
    // here.
    if (!std::isfinite(number) || number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return int(number);
}

QString itemName(int id)
{
    // The enum's key when there is one, otherwise the bare number, so an unknown identifier still
    // shows in messages.
    const char *key = QMetaEnum::fromType<KTBetItemID>().valueToKey(id);
    return key ? QString::fromLatin1(key) : QString::number(id);
}

/// The fewest chips that make amount exactly, as a count per chip of values
/// (largest first); among equal counts the one with the larger chips. The
/// search stops trying smaller counts of a chip as soon as they cannot beat
/// the best found, which keeps it short for any chip values.
std::optional<QList<int>> fewestChips(int amount, const QList<int> &values)
{
    // counts is the assignment being built, one count per value; best is the best complete one
    // found, and stays empty while there is none.
    const int n = int(values.size());
    QList<int> counts(n, 0), best;
    qint64 bestTotal = LLONG_MAX;
    // Each call spends one node. Once the budget is gone every call returns at once, so the result
    // is the best found by then, or none.
    int budget = 200'000; // nodes; a table's chips never come near it
    const auto search = [&](auto &&self, int index, qint64 remaining, qint64 used) -> void {
        if (--budget < 0)
            return;
        if (remaining == 0) {
            // Strict less keeps the first solution among equal totals. Each level tries the most
            // chips of its value first, so that solution has more of the larger chips.
            if (used < bestTotal) {
                bestTotal = used;
                best = counts;
            }
            return;
        }
        if (index == n)
            return;
        const qint64 value = values[index];
        // For example, a remaining 70 with a last value of 10 takes 7 chips; a remaining 75 takes
        // none, and this branch fails.
        if (index == n - 1) { // the smallest chip makes the rest or nothing
            if (remaining % value == 0 && used + remaining / value < bestTotal) {
                counts[index] = int(remaining / value);
                bestTotal = used + remaining / value;
                best = counts;
                counts[index] = 0;
            }
            return;
        }
        // Tries the largest count of this value first, down to zero.
        for (qint64 take = remaining / value; take >= 0; --take) {
            const qint64 rest = remaining - take * value;
            // Fewest chips still needed, all of the next value at best: it
            // only grows as fewer of this chip are taken.
            const qint64 next = index + 1 < n ? values[index + 1] : 0;
            // This is a lower bound on the final total. For example, with values 500 and 100 and
            // 700 remaining, take 1 leaves 200 and needs at least used + 1 + 2. Because the bound
            // only grows as take falls, break ends the whole loop once it reaches bestTotal.
            const qint64 atLeast = used + take + (rest == 0 ? 0 : next == 0 ? LLONG_MAX / 4 : (rest + next - 1) / next);
            if (atLeast >= bestTotal)
                break;
            counts[index] = int(take);
            self(self, index + 1, rest, used + take);
            counts[index] = 0;
        }
    };
    // No mix of chips makes an amount that their common divisor does not divide.
    qint64 divisor = 0;
    // For example, values 50 and 100 give a divisor of 50, so an amount of 120 is refused without
    // any search. With no values the divisor stays 0, which is refused too.
    for (const int value : values)
        divisor = std::gcd(divisor, qint64(value));
    if (divisor == 0 || amount % divisor != 0)
        return std::nullopt;
    search(search, 0, amount, 0);
    // best is also empty when the budget ran out before any exact mix was found.
    if (best.isEmpty())
        return std::nullopt;
    return best;
}

/// The clicks for the stakes without the "double" button.
std::optional<QList<int>> place(const QList<Item> &items, const QList<int> &jetonValues, bool toggle, QString *error)
{
    // The chips in use, largest value first.
    QList<int> chips;
    // chips holds the indices 0 to 7 of the chips whose value is positive.
    for (int k = 0; k < int(jetonValues.size()); ++k) {
        if (jetonValues[k] > 0)
            chips << k;
    }
    // Equal values are ordered by lower index, so the click order is the same on every call.
    std::sort(chips.begin(), chips.end(), [&](int a, int b) {
        return jetonValues[a] != jetonValues[b] ? jetonValues[a] > jetonValues[b] : a < b;
    });
    QList<int> values;
    for (const int k : chips)
        values << jetonValues[k];

    // How many of each chip go on each item.
    QList<QList<int>> perItem;
    for (const Item &item : items) {
        // A zero stake gets all-zero counts, so perItem stays aligned by index with items.
        if (item.bet == 0) {
            perItem << QList<int>(chips.size(), 0);
            continue;
        }
        // With no chip in use, every non-zero stake fails here.
        const std::optional<QList<int>> counts = values.isEmpty() ? std::nullopt : fewestChips(item.bet, values);
        if (!counts) {
            QStringList shown;
            for (const int value : values)
                shown << QString::number(value);
            fail(error, QStringLiteral("A stake of %1 on %2 cannot be made with the chips in use (%3)")
                            .arg(item.bet)
                            .arg(itemName(item.id), shown.isEmpty() ? QStringLiteral("none") : shown.join(u", ")));
            return std::nullopt;
        }
        perItem << *counts;
    }

    // Counted before they are listed: a large stake in small chips would
    // otherwise list millions of clicks only to refuse them.
    qint64 total = 0;
    // Each chip that is used costs one click to select it, one click per chip placed, and one more
    // to deselect it in toggle mode. For example, one chip on three spots with toggle costs 5
    // clicks.
    for (int c = 0; c < int(chips.size()); ++c) {
        qint64 spots = 0;
        for (const QList<int> &counts : perItem)
            spots += counts[c];
        if (spots > 0)
            total += spots + (toggle ? 2 : 1);
    }
    if (total > maxClicks) {
        fail(error, QStringLiteral("The bet needs %1 clicks, more than %2").arg(total).arg(maxClicks));
        return std::nullopt;
    }

    QList<int> clicks;
    // Grouped by chip, largest first: the chip click, then each item's spot repeated once per chip
    // of that value, in item order.
    for (int c = 0; c < int(chips.size()); ++c) {
        QList<int> spots;
        for (int i = 0; i < int(items.size()); ++i) {
            for (int n = 0; n < perItem[i][c]; ++n)
                spots << items[i].id;
        }
        if (spots.isEmpty())
            continue;
        const int chip = firstChip + chips[c];
        clicks << chip << spots;
        if (toggle)
            clicks << chip; // a chip button that toggles: leave it unselected
    }
    return clicks;
}

} // namespace

// A spot is any named enum value below the double button, so identifiers in the gaps between named
// values are refused.
bool isSpot(int id)
{
    return id >= 0 && id < doubleButton && QMetaEnum::fromType<KTBetItemID>().valueToKey(id) != nullptr;
}

bool isButton(int id)
{
    return id == doubleButton || (id >= firstChip && id <= int(KTBetItemID::JETON_8));
}

std::optional<Request> parse(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Malformed JSON is refused with the parser's own message.
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("Not JSON: ") + parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(error, QStringLiteral("The request is not an object"));
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    Request request;

    const QJsonValue items = object.value(QStringLiteral("items"));
    if (!items.isArray()) {
        fail(error, QStringLiteral("\"items\" is not an array"));
        return std::nullopt;
    }
    const QJsonArray list = items.toArray();
    // The size is checked before any element is read.
    if (list.size() > maxItems) {
        fail(error, QStringLiteral("More than %1 items").arg(maxItems));
        return std::nullopt;
    }
    for (const QJsonValue &element : list) {
        // toObject on a non-object gives an empty object, whose lookups then fail. isObject is
        // still tested so that case is reported.
        const QJsonObject entry = element.toObject();
        const std::optional<int> id = wholeNumber(entry.value(QStringLiteral("id")), 0, INT_MAX);
        const std::optional<int> bet = wholeNumber(entry.value(QStringLiteral("bet")), 0, maxStake);
        const QJsonValue flagsValue = entry.value(QStringLiteral("flags"));
        // Absent flags mean 0; flags that are present but not a whole number are an error.
        // Negative flags are allowed.
        const std::optional<int> flags = flagsValue.isUndefined() ? 0 : wholeNumber(flagsValue, INT_MIN, INT_MAX);
        if (!element.isObject() || !id || !bet || !flags) {
            fail(error, QStringLiteral("An item is not {\"id\", \"bet\", \"flags\"} with whole numbers"));
            return std::nullopt;
        }
        if (!isSpot(*id)) {
            fail(error, QStringLiteral("%1 is not a spot of the table").arg(*id));
            return std::nullopt;
        }
        request.items << Item{*id, *bet, *flags};
    }

    const QJsonValue toggle = object.value(QStringLiteral("toggleJetonMode"));
    if (!toggle.isUndefined() && !toggle.isBool()) {
        fail(error, QStringLiteral("\"toggleJetonMode\" is not true or false"));
        return std::nullopt;
    }
    // An absent value means false.
    request.toggleJetonMode = toggle.toBool(false);

    // Absent, as from a program that does not send it: the button may be used.
    const QJsonValue doubling = object.value(QStringLiteral("doubleButton"));
    if (!doubling.isUndefined() && !doubling.isBool()) {
        fail(error, QStringLiteral("\"doubleButton\" is not true or false"));
        return std::nullopt;
    }
    // Unlike toggleJetonMode, an absent value here means true.
    request.doubleButton = doubling.toBool(true);

    const QJsonValue chips = object.value(QStringLiteral("jetonValues"));
    // toArray on a non-array gives an empty array, which would also fail the size test.
    const QJsonArray values = chips.toArray();
    if (!chips.isArray() || values.size() != 8) {
        fail(error, QStringLiteral("\"jetonValues\" is not an array of 8 chip values"));
        return std::nullopt;
    }
    for (const QJsonValue &value : values) {
        // Each chip value must lie from 0 to maxStake, where 0 marks a chip not in use.
        const std::optional<int> chip = wholeNumber(value, 0, maxStake);
        if (!chip) {
            fail(error, QStringLiteral("A chip value is not a whole number from 0 to %1").arg(maxStake));
            return std::nullopt;
        }
        request.jetonValues << *chip;
    }
    return request;
}

QByteArray serialize(const Request &request)
{
    QJsonArray items;
    for (const Item &item : request.items)
        items.append(QJsonObject{{QStringLiteral("id"), item.id}, {QStringLiteral("bet"), item.bet},
                                 {QStringLiteral("flags"), item.flags}});
    QJsonArray values;
    for (const int value : request.jetonValues)
        values.append(value);
    // Writes every field that parse reads, doubleButton included.
    const QJsonObject object{{QStringLiteral("items"), items},
                             {QStringLiteral("toggleJetonMode"), request.toggleJetonMode},
                             {QStringLiteral("doubleButton"), request.doubleButton},
                             {QStringLiteral("jetonValues"), values}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<QList<int>> plan(const Request &request, QString *error)
{
    // The full-stake plan comes first. Its error stays in place unless the halves plan replaces
    // it.
    std::optional<QList<int>> clicks = place(request.items, request.jetonValues, request.toggleJetonMode, error);

    // Half of every stake, then the "double" button, when that is fewer clicks
    // (or when the whole stakes would take too many).
    const bool halves = request.doubleButton && !request.items.isEmpty()
                        && std::all_of(request.items.cbegin(), request.items.cend(),
                                       [](const Item &item) { return item.bet % 2 == 0; });
    // Halves are tried only when the button may be used, there is at least one item, and every
    // stake is even (a zero stake counts as even).
    if (halves) {
        QList<Item> half = request.items;
        for (Item &item : half)
            item.bet /= 2;
        // With a null error pointer, a failed half plan never overwrites the full plan's reason.
        std::optional<QList<int>> halfClicks = place(half, request.jetonValues, request.toggleJetonMode, nullptr);
        // The +1 is the double click. The half plan must fit within maxClicks and be strictly
        // shorter than the full plan, or the full plan must have failed. With only a 100 chip, a
        // stake of 1000 takes 11 clicks, while its half takes 6 + 1 = 7, so the half plan wins.
        if (halfClicks && halfClicks->size() + 1 <= maxClicks && (!clicks || halfClicks->size() + 1 < clicks->size())) {
            *halfClicks << doubleButton;
            clicks = halfClicks;
            // The full plan's failure reason no longer applies once the half plan is used.
            if (error)
                error->clear();
        }
    }
    return clicks;
}

QByteArray replyBody(const QList<int> &clicks)
{
    QJsonArray items;
    for (const int id : clicks)
        items.append(id);
    // Compact JSON, unlike the indented request body.
    return QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson(QJsonDocument::Compact);
}

std::optional<QList<int>> parseReply(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        fail(error, QStringLiteral("The reply is not a JSON object"));
        return std::nullopt;
    }
    const QJsonValue items = document.object().value(QStringLiteral("items"));
    if (!items.isArray()) {
        fail(error, QStringLiteral("The reply has no \"items\" array"));
        return std::nullopt;
    }
    const QJsonArray list = items.toArray();
    // The count is checked before any element is read.
    if (list.size() > maxClicks) {
        fail(error, QStringLiteral("The reply asks for %1 clicks, more than %2").arg(list.size()).arg(maxClicks));
        return std::nullopt;
    }
    QList<int> clicks;
    for (const QJsonValue &value : list) {
        const std::optional<int> id = wholeNumber(value, 0, INT_MAX);
        // Chip buttons and the double button are accepted here as well as spots, unlike in a
        // request's items.
        if (!id || !(isSpot(*id) || isButton(*id))) {
            fail(error, QStringLiteral("The reply holds something that is not a spot or a chip of the table"));
            return std::nullopt;
        }
        clicks << *id;
    }
    return clicks;
}

} // namespace KT::KTBetPlanner
