#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <QString>

#include <memory>
#include <vector>

namespace KT {

/// Recorded play: looks the recent results up in a library of recorded sequences and plays
/// what followed them there.
///
/// Every place where the last two results stand in a row inside one recorded sequence counts
/// the number that came next; when that pair is never followed by anything, the last result
/// alone is looked up instead. "GP" plays the numbers that followed most often, at most twelve
/// and only those that followed at all, the most frequent first (the smaller number first on a
/// tie); the first is the centre. The inverse plays the twelve that followed least often, those
/// that never did first (the smaller number first on a tie), without a centre. Both add zero.
/// Nothing is played before the first result, nor when even the last result is never followed.
///
/// The bet depends on the results and the series alone: no replay on a withdrawal.
class MethodeGP : public KTStatelessMethod
{
public:
    /// The recorded sequences, parsed once and shared read-only by every method built on them.
    ///
    /// Text form: one sequence per line, numbers 0 ... 36 separated by blanks. A token that is
    /// not such a number is skipped; a line without any number is not a sequence.
    class Series
    {
    public:
        int lineCount() const { return int(m_lineStarts.size()) - 1; }
        int valueCount() const { return int(m_values.size()); }
        /// The numbers of sequence index, in order (empty outside 0 ... lineCount() - 1).
        QList<int> line(int index) const;
        /// How often c came right after a then b inside a sequence.
        int followCount(int a, int b, int c) const;
        /// How often c came right after b inside a sequence.
        int followCount(int b, int c) const;

    private:
        friend class MethodeGP;
        std::vector<qint8> m_values;
        std::vector<int> m_lineStarts{0}; // start of each sequence, then the end of the last
        std::vector<int> m_afterPair;     // [(a * 37 + b) * 37 + c]
        std::vector<int> m_afterOne;      // [b * 37 + c]
    };

    static constexpr int maxPlayed = 12;

    /// Parses the text form of a series (see Series).
    static std::shared_ptr<const Series> parseSeries(const QString &text);

    MethodeGP(const QString &name, const QString &text, int inverse);
    MethodeGP(const QString &name, std::shared_ptr<const Series> series, int inverse);

    const std::shared_ptr<const Series> &series() const { return m_series; }
    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

private:
    std::shared_ptr<const Series> m_series;
    int m_inverse;
};

} // namespace KT
