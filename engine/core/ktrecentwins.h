#pragma once

#include "ktstatehistory.h"

#include <cstddef>
#include <vector>

namespace KT {

/// The newest won entries of a history (index and the gap each closed), oldest
/// first: the walks over the newest wins start from this short list instead of
/// reading the history back; older wins are found by a scan.
class KTRecentWins
{
public:
    struct Win {
        qsizetype index;
        int ecart;
    };
    // Between kept and 2 * kept of them: the list is cut back in one go.
    static constexpr size_t kept = 64;

    /// The entry at index, the newest so far, won and closed a gap of ecart.
    void add(qsizetype index, int ecart)
    {
        m_wins.push_back({index, ecart});
        if (m_wins.size() >= 2 * kept)
            m_wins.erase(m_wins.begin(), m_wins.end() - kept);
    }
    void clear() { m_wins.clear(); }
    size_t size() const { return m_wins.size(); }
    const Win &operator[](size_t i) const { return m_wins[i]; }
    const Win *data() const { return m_wins.data(); }

    /// Visits the won entries of history before index `before`, from the newest
    /// backwards, while visit(index, ecart) is true; wins is how many the whole
    /// history holds, so that a walk past the list knows whether to scan.
    template<typename Visit>
    void forEachBackwards(const KTStateHistory &history, int wins, qsizetype before, Visit &&visit) const
    {
        qsizetype scanFrom = before - 1;
        for (auto it = m_wins.crbegin(); it != m_wins.crend(); ++it) {
            if (it->index >= before)
                continue;
            if (!visit(it->index, it->ecart))
                return;
            scanFrom = it->index - 1;
        }
        if (qsizetype(m_wins.size()) >= wins)
            return;
        // Wins older than the list: scan for them.
        for (qsizetype i = scanFrom; i >= 0; --i) {
            if (history.wonAt(i) && !visit(i, history.ecartAt(i)))
                return;
        }
    }

private:
    std::vector<Win> m_wins;
};

} // namespace KT
