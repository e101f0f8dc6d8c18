#include "ktrankingboard.h"

#include <algorithm>

namespace KT {

void KTRankingBoard::beginPass(const QList<KTMethodState *> &states)
{
    if (m_source.constData() != states.constData() || m_rows != states.size()) {
        m_source = states;
        m_rows = states.size();
        // Rows of no pass serve nothing; the columns are read only where a row says.
        m_rowsPublished = std::make_unique<Row[]>(size_t(m_rows));
        for (auto &column : m_columns)
            column.reset(new double[size_t(m_rows)]);
        // Until a pass writes them, every state may be switched on.
        m_active = std::make_unique<uint8_t[]>(size_t(m_rows));
        std::fill_n(m_active.get(), m_rows, uint8_t(1));
    }
    if (++m_pass == 0) {
        // After four thousand million passes the count starts again: no row may
        // keep the number of an old pass that it comes back to.
        std::fill_n(m_rowsPublished.get(), m_rows, Row{});
        m_pass = 1;
    }
    m_changes = KTMethodState::boardChanges();
}

bool KTRankingBoard::serves(const QList<KTMethodState *> &states) const
{
    return m_rows > 0 && m_source.constData() == states.constData() && m_rows == states.size()
           && KTMethodState::boardChanges() == m_changes;
}

} // namespace KT
