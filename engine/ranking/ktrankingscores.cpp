#include "ktrankingscores.h"

#include "ktmethod.h"
#include "ktmethodsort.h"
#include "ktmethodstate.h"

#include <QMutexLocker>

#include <array>
#include <memory>

namespace KT {

namespace {

// One score order of every kind, shared by the workers that prepare the scores;
// the orders that are not by score stay null. Cast once here: a cast per state
// and spin compares type names.
const KTMethodSortByScore *sharedScoreSort(int sortType)
{
    constexpr size_t kinds = size_t(KTMethodSortType::ScoreTendanceJaune) + 1;
    static const struct Table {
        std::array<std::unique_ptr<KTMethodFilter>, kinds> owned;
        std::array<const KTMethodSortByScore *, kinds> byScore{};
        Table()
        {
            for (size_t type = 0; type < kinds; ++type) {
                owned[type] = createMethodSort(int(type));
                byScore[type] = dynamic_cast<const KTMethodSortByScore *>(owned[type].get());
            }
        }
    } table;
    if (sortType < 0 || size_t(sortType) >= kinds)
        return nullptr;
    return table.byScore[size_t(sortType)];
}

} // namespace

void prepareRankingScoresLocked(const KTMethodState *state)
{
    const std::span<const int> types = state->rankingSorts();
    if (types.empty())
        return;
    std::array<double, KTMethodState::maxRankingSorts> scores{};
    int count = 0;
    for (const int type : types) {
        const KTMethodSortByScore *sort = sharedScoreSort(type);
        if (!sort)
            break;
        scores[size_t(count++)] = sort->scoreOfLocked(*state);
    }
    state->setRankingScores(scores.data(), count);
}

void prepareRankingScores(const KTMethodState *state)
{
    QMutexLocker locker(&state->method()->mutex());
    prepareRankingScoresLocked(state);
}

} // namespace KT
