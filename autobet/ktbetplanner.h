#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace KT {

/// The bet-planning rules: which chip to select and which spots to click so
/// that the table holds exactly the stakes asked for. docs/autobet.md gives
/// them to the player.
namespace KTBetPlanner {

struct Item {
    int id = -1;    // KTBetItemID of the spot
    int bet = 0;    // the stake, in the unit of the chip values
    int flags = 0;  // the engine's item flags (not used by the rules)
};

struct Request {
    QList<Item> items;
    bool toggleJetonMode = false;
    QList<int> jetonValues; // chips 1 to 8, 0 for a chip not in use
    bool doubleButton = true; // the table's "double" button may be clicked (optional in the body)
};

/// The most items and the largest stake a request may hold: a table has
/// fewer spots, and a larger stake is a mistake, not a bet.
constexpr int maxItems = 256;
constexpr int maxStake = 100'000'000;

/// Reads a request body; nothing (with the reason) when it is not one.
std::optional<Request> parse(const QByteArray &body, QString *error = nullptr);
/// The body the program sends (indented JSON).
QByteArray serialize(const Request &request);

/// The clicks, in order: each chip once before the spots it goes on, the
/// largest chips first, a spot once per chip placed on it. Nothing (with the
/// reason) when the chips in use cannot make a stake exactly.
std::optional<QList<int>> plan(const Request &request, QString *error = nullptr);

/// The reply's click list: "items", integers that are spots or chips.
QByteArray replyBody(const QList<int> &clicks);
/// Reads a reply; nothing (with the reason) unless it is an object whose
/// "items" is an array of known spot or chip identifiers, at most maxClicks.
constexpr int maxClicks = 500;
std::optional<QList<int>> parseReply(const QByteArray &body, QString *error = nullptr);

/// A spot the planner may click: a known bet item of the roulette table.
bool isSpot(int id);
/// A chip button, 10001 to 10008, or the "double" button.
bool isButton(int id);

} // namespace KTBetPlanner
} // namespace KT
