#include "uimethodchartmodel.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodinterfaces.h"
#include "ktmethodsort.h"
#include "ktmethodstate.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The gaps of the entries from ... to - 1, one per win then the open gap, and the
// tendance class of each: the mean of the tendance values of its spins (the
// closing win included) over gap + 1.
void gapsOf(const KT::KTMethodState &state, qsizetype from, qsizetype to, QList<int> &ecarts, QList<int> &tendances)
{
    const KT::KTStateHistory &history = state.history();
    QList<double> tendanceValues;
    state.tendanceValues(from, to, tendanceValues);
    int gap = 0;
    double tendanceSum = 0.0;
    for (qsizetype i = from; i < to; ++i) {
        const int flags = history.flagsAt(i);
        const double tendance = tendanceValues[i - from];
        if (!std::isnan(tendance))
            tendanceSum += tendance;
        if (flags & KT::KTStateEntry::Won) {
            ecarts.append(gap);
            tendances.append(int(state.tendanceOf(tendanceSum / (gap + 1))));
            gap = 0;
            tendanceSum = 0.0;
        } else if (!(flags & KT::KTStateEntry::Neutral)) {
            ++gap;
        }
    }
    ecarts.append(gap);
    tendances.append(int(state.tendanceOf(tendanceSum / (gap + 1))));
}

// -M and M for the points, M the largest distance from zero, at least 1 when below 2.
std::pair<int, int> symmetricRange(QList<int>::const_iterator first, QList<int>::const_iterator last)
{
    int largest = 0;
    for (auto it = first; it != last; ++it)
        largest = std::max({largest, *it, -*it});
    if (largest < 2)
        largest = 1;
    return {-largest, largest};
}

// Mean of each run of window points ending at index window ... size - 1.
QList<int> movingAverage(const QList<int> &points, int window)
{
    QList<int> averages;
    if (points.size() <= window)
        return averages;
    averages.reserve(points.size() - window);
    qint64 sum = std::accumulate(points.begin() + 1, points.begin() + window, qint64(0));
    for (qsizetype i = window; i < points.size(); ++i) {
        sum += points.at(i);
        averages.append(int(sum / window));
        sum -= points.at(i - window + 1);
    }
    return averages;
}

QList<int> lastOf(const QList<int> &list, qsizetype count)
{
    return list.size() > count ? list.mid(list.size() - count) : list;
}

int sum(const QList<int> &list)
{
    return std::accumulate(list.begin(), list.end(), 0);
}

int largest(const QList<int> &list)
{
    return list.isEmpty() ? 0 : *std::max_element(list.begin(), list.end());
}

} // namespace

UIMethodChartModel::UIMethodChartModel(int methodId, bool splitView, QObject *parent)
    : UIMethodChartModel(KT::KTEngine::findEngine(parent), methodId, splitView, parent)
{
}

UIMethodChartModel::UIMethodChartModel(KT::KTEngine *engine, int methodId, bool splitView, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_splitView(splitView)
{
    m_values.methodId = methodId;
    if (m_engine) {
        connect(m_engine, &KT::KTEngine::methodStatesChanged, this, &UIMethodChartModel::scheduleRefresh,
                Qt::DirectConnection);
        connect(m_engine, &KT::KTEngine::methodStateChanged, this, &UIMethodChartModel::onMethodStateChanged,
                Qt::QueuedConnection);
    }
    refresh();
}

void UIMethodChartModel::scheduleRefresh()
{
    if (!m_refreshPending.exchange(true))
        QMetaObject::invokeMethod(this, &UIMethodChartModel::refresh, Qt::QueuedConnection);
}

void UIMethodChartModel::onMethodStateChanged(int methodId)
{
    if (methodId == m_values.methodId)
        refresh();
}

void UIMethodChartModel::refresh()
{
    m_refreshPending = false;
    Values values;
    values.methodId = m_values.methodId;
    values.shortTermCount = m_values.shortTermCount;
    const KT::KTMethodState *state = m_engine ? m_engine->stateById(values.methodId) : nullptr;
    if (state) {
        QMutexLocker locker(&state->method()->mutex());
        read(*state, values);
    }
    apply(values);
}

void UIMethodChartModel::read(const KT::KTMethodState &state, Values &values) const
{
    const KT::KTMethod *method = state.method();
    const KT::KTStateHistory &history = state.history();
    const qsizetype n = history.size();

    values.methodName = QCoreApplication::translate("Methods", method->name().toUtf8().constData());
    values.bMax = state.blockMax();
    values.bMin = state.blockMin();
    values.blocks = state.ecartHistogram();
    values.total = sum(values.blocks);
    values.blockMax = largest(values.blocks);
    gapsOf(state, m_splitView ? n - state.shortTermWindow() : 0, n, values.ecarts, values.tendances);
    values.doms = state.dominantEcarts();
    values.nbNumMoyen = n > 0 ? double(state.numbersPlayedTotal()) / double(n) : 0.0;
    const qsizetype counted = n - state.neutralSpins();
    values.ratio = counted > 0 ? double(state.wins()) / double(counted) * 100.0 : 0.0;
    values.ratioCT = KT::KTScores::shortTermWinPercent(state);
    values.ratioTheorique = state.coveragePercent();
    values.ecartMoyen = state.ecartMoyen();
    values.ecartMoyenCT = state.shortTermEcartMoyen();

    if (!m_splitView) {
        // Wins on a confirmed dominant block, and dominant wins that followed one.
        bool previousConfirmed = false;
        for (qsizetype i = 0; i < n; ++i) {
            const int flags = history.flagsAt(i);
            if (!(flags & KT::KTStateEntry::Won))
                continue;
            if ((flags & KT::KTStateEntry::ConfirmedDominant) && i < n - 1)
                ++values.nbBlocDominantsPlayed;
            if ((flags & KT::KTStateEntry::WonOnDominant) && previousConfirmed)
                ++values.nbBlocDominantsWon;
            previousConfirmed = flags & KT::KTStateEntry::ConfirmedDominant;
        }
        readDetections(values.ecarts, state, values);
        readCurve(state, values);
        values.notifBlocks = state.excessHistogram();
        values.notifEcarts = state.excessEcarts();
        values.notifTotal = sum(values.notifBlocks);
        values.notifBlockMax = largest(values.notifBlocks);
    }
    values.shortTermCount = state.shortTermCount();
    values.hasDetails = dynamic_cast<const KT::KTMethodDetailsInterface *>(method) != nullptr;
}

void UIMethodChartModel::readDetections(const QList<int> &ecarts, const KT::KTMethodState &state,
                                        Values &values) const
{
    // Where 35 spins of gaps have gone by.
    values.blackIndex = int(ecarts.size()) - 1;
    int spins = 0;
    for (qsizetype i = 0; i < ecarts.size(); ++i) {
        if (spins >= 35) {
            values.blackIndex = int(i);
            break;
        }
        spins += ecarts.at(i) + 1;
    }

    // The gaps that reach the block, and the open gap.
    QList<int> e;
    for (qsizetype i = 0; i + 1 < ecarts.size(); ++i) {
        if (ecarts.at(i) >= state.blockMin())
            e.append(ecarts.at(i));
    }
    e.append(ecarts.last());

    // A detection of level k: k gaps in a row beyond the block; it is won when the
    // next gap ends inside the block, and the open gap is being played when it is that next one.
    const int b = state.blockMax();
    const auto at = [&e](qsizetype i) { return i >= 0 ? e.at(i) : -1; };
    for (qsizetype i = 0; i + 1 < e.size(); ++i) {
        const int c = e.at(i), p1 = at(i - 1), p2 = at(i - 2), p3 = at(i - 3), next = e.at(i + 1);
        const bool in = state.isInBlock(next);
        const bool last = i + 1 == e.size() - 1;
        const auto count = [&](int &detections, int &wins, int level) {
            if (in) {
                ++detections;
                if (last)
                    values.currentPlayinglevel = level;
                else
                    ++wins;
            } else if (next > b) {
                ++detections;
            }
        };
        if (c <= b)
            continue;
        if (b >= p1) {
            count(values.nbDetectionsNiv1, values.nbWinDetectionsNiv1, 1);
        } else if (b >= p2) {
            count(values.nbDetectionsNiv2, values.nbWinDetectionsNiv2, 2);
        } else {
            const bool after2 = p3 <= b;
            if (after2)
                ++values.nbDetectionsNiv3after2;
            count(values.nbDetectionsNiv3, values.nbWinDetectionsNiv3, 3);
            if (in && !last && after2)
                ++values.nbWinDetectionsNiv3after2;
        }
    }
}

void UIMethodChartModel::readCurve(const KT::KTMethodState &state, Values &values) const
{
    const QList<int> curve = state.balanceCurve(false);
    const qsizetype length = curve.size();
    std::tie(values.profitMin, values.profitMax) = symmetricRange(curve.begin(), curve.end());

    const qsizetype window = state.shortTermWindow();
    const qsizetype shortTerm = 2 * window - 1 <= 0 ? 0 : std::min(2 * window - 1, length);
    values.profitCTValues = curve.mid(length - shortTerm);
    std::tie(values.profitCTMin, values.profitCTMax) = symmetricRange(curve.end() - shortTerm, curve.end());

    // Least-squares line through the newest points, x = index + 1.
    const KT::KTStatsConfig &config = *state.config();
    const qsizetype c = std::min<qsizetype>(config.tendanceWindow, length);
    if (length >= config.tendanceMinPoints && c > 0) {
        double sx = 0, sy = 0, sxy = 0, sxx = 0;
        for (qsizetype i = length - c; i < length; ++i) {
            const double x = double(i + 1), y = double(curve.at(i));
            sx += x;
            sy += y;
            sxy += x * y;
            sxx += x * x;
        }
        const double count = double(c);
        double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
        double intercept = double(float(sy / count)) - double(float(sx / count)) * slope;
        if (!std::isfinite(slope) || !std::isfinite(intercept))
            slope = intercept = 0.0;
        const int x1 = int(length - c), x2 = int(length - 1);
        values.profitRegLine = {x1, int(x1 * slope + intercept), x2, int(x2 * slope + intercept)};
    }

    values.profitValues = lastOf(curve, maxCurvePoints);
    values.profitMoyenne1 = lastOf(movingAverage(curve, 10), maxCurvePoints);
    values.profitMoyenne2 = lastOf(movingAverage(curve, 30), maxCurvePoints);
    values.profitMoyenne1Offset = int(values.profitValues.size() - values.profitMoyenne1.size());
    values.profitMoyenne2Offset = int(values.profitValues.size() - values.profitMoyenne2.size());
}

void UIMethodChartModel::apply(const Values &values)
{
    const auto assign = [&](auto Values::*field, void (UIMethodChartModel::*changed)()) {
        if (m_values.*field == values.*field)
            return;
        m_values.*field = values.*field;
        Q_EMIT(this->*changed)();
    };
    assign(&Values::methodId, &UIMethodChartModel::methodIdChanged);
    assign(&Values::methodName, &UIMethodChartModel::methodNameChanged);
    assign(&Values::ecarts, &UIMethodChartModel::ecartsChanged);
    assign(&Values::tendances, &UIMethodChartModel::tendancesChanged);
    assign(&Values::blocks, &UIMethodChartModel::blocksChanged);
    assign(&Values::total, &UIMethodChartModel::totalChanged);
    assign(&Values::blockMax, &UIMethodChartModel::blockMaxChanged);
    assign(&Values::bMin, &UIMethodChartModel::bMinChanged);
    assign(&Values::bMax, &UIMethodChartModel::bMaxChanged);
    assign(&Values::doms, &UIMethodChartModel::domsChanged);
    assign(&Values::nbNumMoyen, &UIMethodChartModel::nbNumMoyenChanged);
    assign(&Values::ratio, &UIMethodChartModel::ratioChanged);
    assign(&Values::ratioCT, &UIMethodChartModel::ratioCTChanged);
    assign(&Values::ratioTheorique, &UIMethodChartModel::ratioTheoriqueChanged);
    assign(&Values::ecartMoyen, &UIMethodChartModel::ecartMoyenChanged);
    assign(&Values::ecartMoyenCT, &UIMethodChartModel::ecartMoyenCTChanged);
    assign(&Values::shortTermCount, &UIMethodChartModel::shortTermCountChanged);
    assign(&Values::blackIndex, &UIMethodChartModel::blackIndexChanged);
    assign(&Values::currentPlayinglevel, &UIMethodChartModel::currentPlayinglevelChanged);
    assign(&Values::nbDetectionsNiv1, &UIMethodChartModel::nbDetectionsNiv1Changed);
    assign(&Values::nbDetectionsNiv2, &UIMethodChartModel::nbDetectionsNiv2Changed);
    assign(&Values::nbDetectionsNiv3, &UIMethodChartModel::nbDetectionsNiv3Changed);
    assign(&Values::nbDetectionsNiv3after2, &UIMethodChartModel::nbDetectionsNiv3after2Changed);
    assign(&Values::nbWinDetectionsNiv1, &UIMethodChartModel::nbWinDetectionsNiv1Changed);
    assign(&Values::nbWinDetectionsNiv2, &UIMethodChartModel::nbWinDetectionsNiv2Changed);
    assign(&Values::nbWinDetectionsNiv3, &UIMethodChartModel::nbWinDetectionsNiv3Changed);
    assign(&Values::nbWinDetectionsNiv3after2, &UIMethodChartModel::nbWinDetectionsNiv3after2Changed);
    assign(&Values::nbBlocDominantsPlayed, &UIMethodChartModel::nbBlocDominantsPlayedChanged);
    assign(&Values::nbBlocDominantsWon, &UIMethodChartModel::nbBlocDominantsWonChanged);
    assign(&Values::profitValues, &UIMethodChartModel::profitValuesChanged);
    assign(&Values::profitMin, &UIMethodChartModel::profitMinChanged);
    assign(&Values::profitMax, &UIMethodChartModel::profitMaxChanged);
    assign(&Values::profitRegLine, &UIMethodChartModel::profitRegLineChanged);
    assign(&Values::profitMoyenne1, &UIMethodChartModel::profitMoyenne1Changed);
    assign(&Values::profitMoyenne2, &UIMethodChartModel::profitMoyenne2Changed);
    assign(&Values::profitMoyenne1Offset, &UIMethodChartModel::profitMoyenne1OffsetChanged);
    assign(&Values::profitMoyenne2Offset, &UIMethodChartModel::profitMoyenne2OffsetChanged);
    assign(&Values::profitCTValues, &UIMethodChartModel::profitCTValuesChanged);
    assign(&Values::profitCTMin, &UIMethodChartModel::profitCTMinChanged);
    assign(&Values::profitCTMax, &UIMethodChartModel::profitCTMaxChanged);
    assign(&Values::notifBlocks, &UIMethodChartModel::notifBlocksChanged);
    assign(&Values::notifEcarts, &UIMethodChartModel::notifEcartsChanged);
    assign(&Values::notifTotal, &UIMethodChartModel::notifTotalChanged);
    assign(&Values::notifBlockMax, &UIMethodChartModel::notifBlockMaxChanged);
    assign(&Values::hasDetails, &UIMethodChartModel::hasDetailsChanged);
}
