/*
 * Builds the fixed catalogue of bet items and the table of the 37 numbers once, on first use, and
 * serves look-ups into both. buildCatalogue adds plain numbers, splits, rows, corners, six-number
 * groups, columns, dozens, even chances and three extra items, in that order. The order matters
 * because catalogueIndex records the first catalogue position of each identifier, and findBetItem
 * falls back on the front entry, which is N0. colorOf is shared by the number table and by the red
 * and black chances.
 */
#include "ktbetitem.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>

namespace KT {

namespace {

constexpr std::array<int, 18> redNumbers = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// Zero is green; each other number is red if it appears in redNumbers and black otherwise.
KTItemColor colorOf(int n)
{
    if (n == 0)
        return KTItemColor::green;
    return std::ranges::find(redNumbers, n) != redNumbers.end() ? KTItemColor::red : KTItemColor::black;
}

QString keyOf(KTBetItemID id)
{
    return QString::fromLatin1(QMetaEnum::fromType<KTBetItemID>().valueToKey(int(id)));
}

// Moves the number list and the name into the item instead of copying them.
KTBetItem makeItem(KTBetItemID id, KTMethodType type, int payout, QList<int> numbers, QString name)
{
    return KTBetItem{id, type, payout, std::move(numbers), std::move(name)};
}

// Only 1 to 36 are tested, so zero is never in a list built here.
QList<int> numbersWhere(auto predicate)
{
    QList<int> result;
    for (int n = 1; n <= 36; ++n) {
        if (predicate(n))
            result.append(n);
    }
    return result;
}

std::vector<KTBetItem> buildCatalogue()
{
    std::vector<KTBetItem> items;
    items.reserve(148);

    // Each plain number's identifier is the number itself, so KTBetItemID(n) finds number n's
    // item.
    for (int n = 0; n <= 36; ++n)
        items.push_back(makeItem(KTBetItemID(n), KTMethodType::plein, 3500, {n}, QStringLiteral("N%1").arg(n)));

    // Splits: the key "CHa_b" names both numbers.
    for (int v = int(KTBetItemID::CH_FIRST); v <= int(KTBetItemID::CH_LAST); ++v) {
        const auto id = KTBetItemID(v);
        const QString key = keyOf(id);
        // For a key such as "CHa_b", mid(2) drops the prefix and the split on '_' leaves the two
        // numbers as text.
        const auto parts = QStringView(key).mid(2).split(u'_');
        items.push_back(makeItem(id, KTMethodType::cheval, 1700, {parts[0].toInt(), parts[1].toInt()}, key));
    }

    for (int k = 1; k <= 12; ++k) {
        items.push_back(makeItem(KTBetItemID(int(KTBetItemID::T1) + k - 1), KTMethodType::trans, 1100,
                                 {3 * k - 2, 3 * k - 1, 3 * k}, QStringLiteral("TX%1").arg(k)));
    }

    for (int k = 1; k <= 22; ++k) {
        const int r = (k + 1) / 2;
        // Two corners start on each row r. When k is odd the corner starts in the first column,
        // for example k = 1 gives {1, 2, 4, 5}. When k is even it starts in the second column, for
        // example k = 2 gives {2, 3, 5, 6} and k = 22 gives {32, 33, 35, 36}.
        const QList<int> numbers = (k % 2 == 1) ? QList<int>{3 * r - 2, 3 * r - 1, 3 * r + 1, 3 * r + 2}
                                                : QList<int>{3 * r - 1, 3 * r, 3 * r + 2, 3 * r + 3};
        items.push_back(makeItem(KTBetItemID(int(KTBetItemID::CA1) + k - 1), KTMethodType::carre, 800, numbers,
                                 QStringLiteral("CA%1").arg(k)));
    }

    for (int k = 1; k <= 6; ++k) {
        items.push_back(makeItem(KTBetItemID(int(KTBetItemID::SX1) + k - 1), KTMethodType::sixain, 500,
                                 numbersWhere([k](int n) { return n >= 6 * k - 5 && n <= 6 * k; }),
                                 QStringLiteral("SX%1").arg(k)));
    }

    for (int k = 1; k <= 3; ++k) {
        // Column k holds the numbers congruent to k modulo 3: column 1 is 1, 4, ..., 34.
        items.push_back(makeItem(KTBetItemID(int(KTBetItemID::CL1) + k - 1), KTMethodType::col, 200,
                                 numbersWhere([k](int n) { return (n - k) % 3 == 0; }), QStringLiteral("C%1").arg(k)));
    }

    for (int k = 1; k <= 3; ++k) {
        items.push_back(makeItem(KTBetItemID(int(KTBetItemID::DZ1) + k - 1), KTMethodType::douz, 200,
                                 numbersWhere([k](int n) { return n >= 12 * k - 11 && n <= 12 * k; }),
                                 QStringLiteral("D%1").arg(k)));
    }

    const auto chance = [&](KTBetItemID id, auto predicate) {
        items.push_back(makeItem(id, KTMethodType::cs, 100, numbersWhere(predicate), keyOf(id)));
    };
    chance(KTBetItemID::CS_R, [](int n) { return colorOf(n) == KTItemColor::red; });
    chance(KTBetItemID::CS_N, [](int n) { return colorOf(n) == KTItemColor::black; });
    chance(KTBetItemID::CS_1_18, [](int n) { return n <= 18; });
    chance(KTBetItemID::CS_19_36, [](int n) { return n >= 19; });
    chance(KTBetItemID::CS_P, [](int n) { return n % 2 == 0; });
    chance(KTBetItemID::CS_I, [](int n) { return n % 2 == 1; });

    items.push_back(makeItem(KTBetItemID::B_TIE, KTMethodType::plein, 800, {0}, QStringLiteral("B_TIE")));
    items.push_back(makeItem(KTBetItemID::B_BANKER, KTMethodType::cs, 95, {2}, QStringLiteral("B_BANKER")));
    items.push_back(makeItem(KTBetItemID::B_PLAYER, KTMethodType::cs, 100, {1}, QStringLiteral("B_PLAYER")));
    return items;
}

const std::vector<KTBetItem> &catalogue()
{
    static const std::vector<KTBetItem> items = buildCatalogue();
    return items;
}

// Identifier -> catalogue index, first match wins; -1 where there is no entry.
// Built once so that per-spin look-ups do not scan the catalogue.
constexpr int indexedIdLimit = int(KTBetItemID::B_BANKER) + 1;

const std::array<short, indexedIdLimit> &catalogueIndex()
{
    // A function-local static is initialised only once. Unknown identifiers stay at -1, and if an
    // identifier appears twice, the later duplicate cannot overwrite the first.
    static const std::array<short, indexedIdLimit> index = [] {
        std::array<short, indexedIdLimit> table;
        table.fill(-1);
        const auto &items = catalogue();
        for (size_t i = 0; i < items.size(); ++i) {
            const int id = int(items[i].id);
            if (id >= 0 && id < indexedIdLimit && table[size_t(id)] < 0)
                table[size_t(id)] = short(i);
        }
        return table;
    }();
    return index;
}

const std::array<KTItem, 37> &numbers()
{
    static const std::array<KTItem, 37> table = [] {
        std::array<KTItem, 37> result;
        for (int n = 0; n <= 36; ++n)
            result[size_t(n)] = KTItem{n, colorOf(n), false};
        return result;
    }();
    return table;
}

} // namespace

QString KTItem::colorName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<KTItemColor>().valueToKey(int(color)));
}

std::span<const KTBetItem> betItemCatalogue()
{
    return catalogue();
}

std::span<const KTItem, 37> numberTable()
{
    return numbers();
}

const KTBetItem *findBetItemIfKnown(KTBetItemID id)
{
    const int v = int(id);
    // Identifiers beyond the indexed range are reported as unknown, just like gaps in the table.
    if (v < 0 || v >= indexedIdLimit)
        return nullptr;
    const short i = catalogueIndex()[size_t(v)];
    return i < 0 ? nullptr : &catalogue()[size_t(i)];
}

const KTBetItem &findBetItem(KTBetItemID id)
{
    const KTBetItem *item = findBetItemIfKnown(id);
    // An unknown identifier yields the first catalogue entry rather than a null reference.
    return item ? *item : catalogue().front();
}

const KTItem &itemForNumber(int n)
{
    // A number outside 0 to 36 maps to the item for zero.
    return numbers()[(n >= 0 && n <= 36) ? size_t(n) : 0];
}

} // namespace KT
