#pragma once

#include <QStringList>

#include <memory>
#include <span>

namespace KT {

class KTMethodState;

/// The orders of the method lists: by name, by index, by quick-mode position,
/// or by one of the scores.
enum class KTMethodSortType : int {
    IndexDefault = -1,
    Name = 0,
    Index = 1,
    Score = 2,
    ScoreCt = 3,
    EcartMoyen = 4,
    HorsBloc = 5,
    WinBloc = 6,
    EcartMoyenCT = 7,
    MoyenneEcartMoyen = 8,
    ScoreTendance = 9,
    ScoreFire = 10,
    ScorePastillesVertes = 11,
    ScorePastillesVertesChute = 12,
    ScoreTendancePlus = 13,
    ScoreViseur = 14,
    ScoreTendanceOrange = 15,
    ScoreMasseEgale = 16,
    ScoreRatioCt = 17,
    Default = 18,
    QuickMode = 19,
    ScorePastillesVertesOnly = 20,
    ScoreTendanceJaune = 21,
};

/// Values of a state that the scores are made of. Every function expects the
/// caller to hold the state's method mutex; the cached ones go through the
/// state's cache.
namespace KTScores {

/// 2000 when signalEcartMax is on and the current écart has reached a positive largest écart.
int ecartMaxBonus(const KTMethodState &state);
/// 10000 when notifications are on and the current écart has reached the notification gap.
int notifBonus(const KTMethodState &state);
double shortTermWinPercent(const KTMethodState &state);
/// How far the short-term win percent lies above the coverage percent.
double shortTermAboveCoverage(const KTMethodState &state);
/// Ten times that.
double shortTermAdvantage(const KTMethodState &state);
double shortTermScore(const KTMethodState &state);
/// The newest tendance value, 0 when there is none or it is not a number.
double lastTendance(const KTMethodState &state);
int upRunWins(const KTMethodState &state);
int trendRunWins(const KTMethodState &state);
/// Won entries of the short-term window (cached).
int shortTermWins(const KTMethodState &state);
/// Whether the oldest entry passed by the nbTendanceUp walk closed a gap inside the block.
bool tendanceUpWalkEndsInBlock(const KTMethodState &state);

struct ChartTendance {
    int value = 0; // 0 none, 2 low, 3 inter, 4 up
    int count = 0;
};
/// The chart tendance and its count (cached).
ChartTendance chartTendance(const KTMethodState &state);

} // namespace KTScores

/// A filter and an order over method states. compare(a, b) is negative when a
/// goes before b in ascending order; either reference may be null.
class KTMethodFilter
{
public:
    virtual ~KTMethodFilter();
    virtual bool accept(const KTMethodState *state) const;
    virtual int compare(const KTMethodState *a, const KTMethodState *b) const;
};

/// Only the states the player switched on.
class KTMethodFilterByActive : public KTMethodFilter
{
public:
    bool accept(const KTMethodState *state) const override;
};

class KTMethodSortByName : public KTMethodFilter
{
public:
    int compare(const KTMethodState *a, const KTMethodState *b) const override;
};

class KTMethodSortByIndex : public KTMethodFilter
{
public:
    int compare(const KTMethodState *a, const KTMethodState *b) const override;
};

/// Meant for a descending sort: automatic methods first, then sub-types
/// (banker, player, none, the plein colours ... even chances last), then names
/// in ascending order, case ignored.
class KTMethodSortDefault : public KTMethodFilter
{
public:
    int compare(const KTMethodState *a, const KTMethodState *b) const override;

    bool quickModeFirst = false;
};

/// Increasing quick-mode position, methods without one last (ascending sort).
class KTMethodSortByQuickMode : public KTMethodSortDefault
{
public:
    int compare(const KTMethodState *a, const KTMethodState *b) const override;
};

/// The score orders. scoreOf locks the state's method mutex; the base scores
/// with "Score Total".
class KTMethodSortByScore : public KTMethodSortDefault
{
public:
    int compare(const KTMethodState *a, const KTMethodState *b) const override;
    virtual double scoreOf(const KTMethodState *state) const;
    /// The score of a state whose method's mutex the caller holds.
    double scoreOfLocked(const KTMethodState &state) const { return score(state); }

    bool automaticFirst = true;

protected:
    /// The score with the mutex held.
    virtual double score(const KTMethodState &state) const;
};

#define KT_DECLARE_SCORE_SORT(Class, Base)                                                                             \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
    protected:                                                                                                         \
        double score(const KTMethodState &state) const override;                                                      \
    };

KT_DECLARE_SCORE_SORT(KTMethodSortByScoreCt, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByEcartMoyen, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByHorsBloc, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByWinBloc, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByEcartMoyenCT, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByMoyenneEcartMoyen, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreTendance, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreFire, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScorePastillesVertes, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScorePastillesVertesOnly, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScorePastillesVertesChute, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreTendancePlus, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreViseur, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreTendanceOrange, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreMasseEgale, KTMethodSortByScore)
KT_DECLARE_SCORE_SORT(KTMethodSortByScoreRatioCt, KTMethodSortByScore)

#undef KT_DECLARE_SCORE_SORT

/// "Score Tend. Plus" restricted to methods trending inter, or up and just won while played.
class KTMethodSortByScoreTendanceJaune : public KTMethodSortByScoreTendancePlus
{
public:
    bool accept(const KTMethodState *state) const override;

protected:
    double score(const KTMethodState &state) const override;
};

/// One sort type: its display name (none for the orders the screens do not
/// offer by name), the direction the lists sort it in, and its object.
struct KTSortTypeInfo {
    KTMethodSortType type;
    const char *name;
    bool descending;
    std::unique_ptr<KTMethodFilter> (*create)();
};

/// Every sort type, named ones first in the order the screens list them.
std::span<const KTSortTypeInfo> sortTypes();
/// The entry of a sort type, or null for an unknown type.
const KTSortTypeInfo *sortTypeInfo(int type);

/// The object of a sort type, or null for an unknown type.
std::unique_ptr<KTMethodFilter> createMethodSort(int type);
/// Display names of the named sorts, in the order the screens list them.
const QStringList &sortTypeNames();

} // namespace KT
