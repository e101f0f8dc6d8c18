#pragma once

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <array>

namespace KT {

/// A baccarat figure: six player/banker steps, one step further after each
/// loss, back to the first after each win; ties change nothing.
class MethodPattern : public KTMethod, public KTMethodInterface
{
public:
    /// values: six steps, 1 = player, anything else = banker.
    MethodPattern(const QString &name, const std::array<int, 6> &values);

    /// Figure k (1 ... 64): k - 1 in base two on six digits, most significant
    /// first, 0 read as player and 1 as banker.
    static std::array<int, 6> figure(int k);

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    const std::array<int, 6> &figureSteps() const { return m_figure; }
    /// The six steps written one after the other ("111112").
    const QString &figureText() const { return m_figureText; }
    QString pattern() const override { return m_figureText; }
    int step() const { return m_step; }

private:
    std::array<int, 6> m_figure;
    QString m_figureText;
    int m_step = 0;
};

} // namespace KT
