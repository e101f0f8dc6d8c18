/*
 * Builds the game view handed to a method: the visible result count is clamped to the results the
 * snapshot holds, and the play flags are read from the state, a null state answering false to
 * both.
 */
#include "ktmethodcontext.h"

#include "ktmethodstate.h"

#include <algorithm>

namespace KT {

// With 10 results, a visibleCount of -3 gives 0 and one of 15 gives 10, so valueAt never reads
// past the list.
KTMethodProcessContext::KTMethodProcessContext(const KTMethodState *state, const KTGameSnapshot &game,
                                               int visibleCount)
    : m_state(state)
    , m_game(game)
    , m_count(std::clamp(visibleCount, 0, int(game.results.size())))
{
}

bool KTMethodProcessContext::addZero() const
{
    return m_state && m_state->addZero();
}

bool KTMethodProcessContext::isPlein() const
{
    return m_state && m_state->isPlein();
}

int KTMethodProcessContext::valueAt(int index) const
{
    return (index >= 0 && index < m_count) ? m_game.results.at(index) : -1;
}

} // namespace KT
