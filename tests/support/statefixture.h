#pragma once

#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"

#include <memory>

namespace KT::Testing {

/// A fixed method (no algorithm) wrapped in its state.
inline std::unique_ptr<KTMethodState> makeFixedState(const QList<KTBetItemID> &items,
                                                     KTMethodType type = KTMethodType::plein, double scoreOffset = 0.0)
{
    auto method = std::make_unique<KTMethod>(QStringLiteral("fixed"), int(type), int(KTMethodSubType::green1));
    method->setItems(items);
    return std::make_unique<KTMethodState>(std::move(method), 0, scoreOffset);
}

/// The red numbers as straight-number items: a plein method covering 18 numbers.
inline QList<KTBetItemID> redNumbers()
{
    QList<KTBetItemID> items;
    for (int n : {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36})
        items.append(KTBetItemID(n));
    return items;
}

/// Drives one state with a plain list of results, as the engine would in live play.
class StateDriver
{
public:
    explicit StateDriver(KTMethodState &state)
        : m_state(state)
    {
        m_game.states = {&state};
    }

    void play(int value)
    {
        m_game.results.append(value);
        m_state.addResult(value, -1, m_game);
    }
    void play(const QList<int> &values)
    {
        for (int v : values)
            play(v);
    }
    void withdraw()
    {
        const int value = m_game.results.takeLast();
        m_state.removeResult(value, m_game);
    }
    /// Forgets everything, then replays the results kept, each with its index.
    void rebuildAndReplay()
    {
        const QList<int> kept = m_game.results;
        m_state.rebuild(false, KTGameSnapshot{{}, m_game.states});
        for (qsizetype i = 0; i < kept.size(); ++i)
            m_state.addResult(kept[i], int(i), m_game);
    }
    const QList<int> &results() const { return m_game.results; }

private:
    KTMethodState &m_state;
    KTGameSnapshot m_game;
};

/// Results for a method that wins on `win` and loses on `loss`: each gap g becomes
/// g losses followed by a win.
inline QList<int> resultsForGaps(const QList<int> &gaps, int win = 7, int loss = 5)
{
    QList<int> results;
    for (int g : gaps) {
        for (int i = 0; i < g; ++i)
            results.append(loss);
        results.append(win);
    }
    return results;
}

} // namespace KT::Testing
