#pragma once

#include "ktmethodstate.h"

#include <QList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace KT {

/// What a pass over the states leaves for the readers that come after it on
/// the same thread, side by side instead of one line in each state: the scores
/// the automatic methods rank their candidates by, and which states are
/// switched on, for the bet. A row per state, in the order of the list the
/// pass walked; a column of scores per registered sort of a state (its first,
/// second... sort). An automatic method ranking a thousand candidates reads a
/// few dozen lines here, and the bet fifty, instead of a line in every state,
/// which the other core has just written or the cache has long dropped.
///
/// A row serves only what the current pass published, and the board serves
/// nothing once a state changed in a way the pass cannot see (a setting, a
/// switch on or off, on any thread): the readers then read the states.
class KTRankingBoard
{
public:
    KTRankingBoard() = default;
    KTRankingBoard(const KTRankingBoard &) = delete;
    KTRankingBoard &operator=(const KTRankingBoard &) = delete;

    /// Starts a pass over states: the rows follow that list from now on, and
    /// what earlier passes published is no longer served. Called while no pass
    /// runs.
    void beginPass(const QList<KTMethodState *> &states);
    /// Copies to the state's row whether it is switched on and the scores it
    /// published, if any. Called by the worker that owns the row, right after
    /// the state's step.
    void publish(qsizetype row, const KTMethodState &state)
    {
        if (row < 0 || row >= m_rows)
            return;
        std::array<double, slotCount> scores;
        // A row left unstamped keeps an older pass's number, which serves nothing.
        if (const int count = state.publishedRankingScores(scores.data()); count > 0) {
            for (int slot = 0; slot < count; ++slot)
                m_columns[size_t(slot)][size_t(row)] = scores[size_t(slot)];
            m_rowsPublished[size_t(row)] = {m_pass, count};
        }
        m_active[size_t(row)] = state.active() ? 1 : 0;
    }
    /// Whether the rows follow this list and no state changed since the
    /// current pass began in a way the pass cannot see.
    bool serves(const QList<KTMethodState *> &states) const;
    /// The score of a row's sort in the given slot (the state's registered sort
    /// of that index) published in the current pass.
    std::optional<double> score(qsizetype row, int slot) const
    {
        if (row < 0 || row >= m_rows || slot < 0)
            return std::nullopt;
        const Row &stamp = m_rowsPublished[size_t(row)];
        if (stamp.pass != m_pass || slot >= stamp.scores)
            return std::nullopt;
        return m_columns[size_t(slot)][size_t(row)];
    }
    /// A byte per row: 0 when the current pass found the state switched off,
    /// 1 when it may be switched on. The bet skips the 0 rows unread (see
    /// collectBet); only while the board serves the list.
    std::span<const uint8_t> mayBeActive() const { return {m_active.get(), size_t(m_rows)}; }

private:
    // Which pass published a row's scores, and how many.
    struct Row {
        uint32_t pass = 0; // 0: none
        int32_t scores = 0;
    };
    static constexpr int slotCount = KTMethodState::maxRankingSorts;

    // A copy of the list the rows follow: it keeps the list's data, so that the
    // address names that list and no other.
    QList<KTMethodState *> m_source;
    qsizetype m_rows = 0;
    uint32_t m_pass = 0;
    uint64_t m_changes = 0; // KTMethodState::boardChanges() when the pass began
    std::unique_ptr<Row[]> m_rowsPublished;
    std::array<std::unique_ptr<double[]>, slotCount> m_columns;
    // 1 when the state may be switched on, as publish last found it; the row of
    // a state not published (an automatic method, stepped after the pass) keeps
    // its 1, and the reader checks the state itself.
    std::unique_ptr<uint8_t[]> m_active;
};

} // namespace KT
