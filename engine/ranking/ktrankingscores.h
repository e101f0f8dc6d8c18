#pragma once

namespace KT {

class KTMethodState;

// The scores an automatic method ranks its candidates by are worked out ahead,
// once per state and spin: each automatic method registers its sort with the
// candidate states (KTMethodState::addRankingSort), and the engine hands this
// to each state's spin, which calls it on the worker that has just updated the
// state, while its memory is still in that worker's cache. The scores stay in
// the state, beside its other cached values, until its next change; the
// ranking board gathers them for the automatic methods.

/// Stores in the state the score of each sort registered with it, in their
/// order, up to the first that is not a score order (a reader works that one
/// out itself). The caller holds the state's method mutex.
void prepareRankingScoresLocked(const KTMethodState *state);
/// The same, taking the state's method mutex.
void prepareRankingScores(const KTMethodState *state);

} // namespace KT
