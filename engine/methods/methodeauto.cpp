#include "methodeauto.h"

#include "ktmethodcontext.h"
#include "ktmethodstate.h"
#include "ktrankingboard.h"

#include <QDebug>
#include <QMutexLocker>

#include <atomic>
#include <limits>
#include <optional>
#include <vector>

namespace KT {

namespace {

template<typename Read>
auto lockedRead(const KTMethodState *state, Read &&read)
{
    QMutexLocker locker(&state->method()->mutex());
    return read(*state);
}

// The mark an automatic method of that sort sets on its choice: 1 the ratio's,
// 2 the tendance's, 0 none.
int markKind(int sortType)
{
    if (sortType == int(KTMethodSortType::ScoreRatioCt))
        return 1;
    return sortType == int(KTMethodSortType::ScoreTendance) ? 2 : 0;
}

// Counts the changes of any automatic method's sort, after which each one
// finds again whether it is the only one of its list that sets its mark.
std::atomic<int> sortChanges{0};

} // namespace

MethodeAuto::MethodeAuto(const QString &name, KTMethodSortType sortType, bool sticky, int requiredBits)
    : KTMethod(name, KTMethodType::automatic, KTMethodSubType::red11)
    , m_sortType(int(sortType))
    , m_sort(createMethodSort(int(sortType)))
    , m_sticky(sticky)
    , m_requiredBits(requiredBits)
{
    if (!m_sort) {
        qWarning() << "MethodeAuto: unknown sort type" << int(sortType) << "for" << name << "- using Score Total";
        m_sortType = int(KTMethodSortType::Score);
        m_sort = createMethodSort(m_sortType);
    }
    setBlockPercent(80);
}

MethodeAuto::~MethodeAuto() = default;

void MethodeAuto::beforeCollect(KTMethodState &own, const KTGameSnapshot &game, unsigned)
{
    own.refreshItems(game);
}

void MethodeAuto::setGroup(const QSet<int> &group)
{
    m_group.unite(group);
    m_candidateSource.clear();
}

void MethodeAuto::refreshStaticCandidates(const QList<KTMethodState *> &states)
{
    // The engine's list shares its data with the kept copy until it changes, and
    // that data, held by the copy, cannot be freed and reused for another list:
    // the same data means the same states. Equal contents are not enough, as a
    // new state may take the address of a deleted one.
    if (!m_candidateSource.isEmpty() && m_candidateSource.size() == states.size()
        && m_candidateSource.constData() == states.constData())
        return;
    m_candidateSource = states;
    m_staticCandidates.clear();
    m_candidateIds.clear();
    m_boardCells.clear();
    m_self = nullptr;
    m_markedRow = -1;
    m_sortChangesSeen = sortChanges.load(std::memory_order_relaxed);
    int markers = 0; // the automatic methods of the list that set this one's mark
    const bool byScore = dynamic_cast<const KTMethodSortByScore *>(m_sort.get()) != nullptr;
    for (qsizetype row = 0; row < states.size(); ++row) {
        KTMethodState *s = states[row];
        const KTMethod *method = s->method();
        if (method->type() == KTMethodType::automatic) {
            if (const auto *other = dynamic_cast<const MethodeAuto *>(method))
                markers += markKind(other->sortType()) == markKind(m_sortType) ? 1 : 0;
        }
        if (method->methodId() == methodId()) {
            m_self = s;
            continue;
        }
        const bool candidate = (method->type() != KTMethodType::automatic
                                && method->subType() != KTMethodSubType::none && m_group.isEmpty())
                               || m_group.contains(method->methodId());
        if (!candidate)
            continue;
        m_staticCandidates.push_back(s);
        m_candidateIds.push_back(method->methodId());
        // A full list only means that this score is worked out here, later.
        const int slot = byScore ? s->addRankingSort(m_sortType) : -1;
        m_boardCells.push_back({row, slot});
    }
    m_soleMarker = markKind(m_sortType) != 0 && markers == 1;
}

void MethodeAuto::setSortType(int type)
{
    if (type == m_sortType)
        return;
    auto sort = createMethodSort(type);
    if (!sort) {
        qWarning() << "MethodeAuto: unknown sort type" << type;
        return;
    }
    m_sortType = type;
    m_sort = std::move(sort);
    m_candidateSource.clear(); // registers the new sort with the candidates
    sortChanges.fetch_add(1, std::memory_order_relaxed);
}

void MethodeAuto::computeItems(const KTMethodContext &context)
{
    const int last = m_chosenHistory.isEmpty() ? -1 : m_chosenHistory.last();
    const auto *scoreSort = dynamic_cast<const KTMethodSortByScore *>(m_sort.get());

    KTMethodState *self = nullptr;
    const KTMethodState *choice = nullptr;
    size_t choiceIndex = 0; // among the candidates
    if (context.count() > 0) {
        // The candidates, in registration order: those that type, sub-type, id and
        // group admit (kept while the list of states stays the same) whose
        // visibility bits qualify.
        if (m_sortChangesSeen != sortChanges.load(std::memory_order_relaxed))
            m_candidateSource.clear(); // another method's sort changed: which ones mark may have
        refreshStaticCandidates(context.methodStates());
        self = m_self;
        const KTMethodState *best = nullptr;
        size_t bestIndex = 0;
        double bestScore = std::numeric_limits<double>::lowest();
        const KTMethodState *previous = nullptr;
        size_t previousIndex = 0;
        int previousEcart = -1;
        const unsigned required = unsigned(m_requiredBits);
        // Most candidates' scores were worked out in this spin's pass; the board
        // holds them side by side, else each candidate holds its own.
        const KTRankingBoard *board = context.rankingBoard();
        const bool fromBoard = scoreSort && board && board->serves(context.methodStates());
        // A better score takes the lead; an equal one asks the sort's order.
        const auto consider = [&](size_t i, double score) {
            const KTMethodState *s = m_staticCandidates[i];
            if (score > bestScore || (score == bestScore && m_sort->compare(s, best) >= 1)) {
                best = s;
                bestIndex = i;
                bestScore = score;
            }
        };
        const auto rank = [&](size_t i) {
            const KTMethodState *s = m_staticCandidates[i];
            if (required != 0 && (s->visibilityMask() & required) != required)
                return;
            // What the ranking reads of a candidate. The published scores are read
            // without the candidates' locks, which would bring each one's memory
            // to this thread only for the workers to take it back next spin; the
            // rest under one lock.
            struct Read {
                int ecart = -1;
                double score = 0.0;
            };
            const bool wasChosen = m_sticky && m_candidateIds[i] == last;
            std::optional<double> published;
            if (scoreSort && !wasChosen) {
                if (fromBoard)
                    published = board->score(m_boardCells[i].row, m_boardCells[i].slot);
                if (!published)
                    published = s->publishedRankingScore(m_sortType);
            }
            const bool needsLock = wasChosen || (scoreSort && !published);
            const Read read = !needsLock ? Read{-1, published.value_or(0.0)} : lockedRead(s, [&](const KTMethodState &st) {
                Read r;
                if (wasChosen)
                    r.ecart = st.currentEcart();
                if (scoreSort) {
                    const std::optional<double> prepared = st.rankingScore(m_sortType);
                    r.score = prepared ? *prepared : scoreSort->scoreOfLocked(st);
                }
                return r;
            });
            if (wasChosen) {
                previous = s;
                previousIndex = i;
                previousEcart = read.ecart;
            }
            if (scoreSort)
                consider(i, read.score);
            else if (!best || m_sort->compare(s, best) >= 1) {
                best = s;
                bestIndex = i;
            }
        };
        const size_t count = m_staticCandidates.size();
        if (fromBoard && required == 0) {
            // The common case, a thousand candidates for some methods, after every
            // spin: the board's scores alone, the rest through the full rank.
            const int chosenId = m_sticky ? last : -1;
            for (size_t i = 0; i < count; ++i) {
                const std::optional<double> score = m_candidateIds[i] != chosenId
                                                        ? board->score(m_boardCells[i].row, m_boardCells[i].slot)
                                                        : std::nullopt;
                if (score)
                    consider(i, *score);
                else
                    rank(i);
            }
        } else {
            // The candidates themselves are read (no board, or a visibility to
            // check): the ones further on are asked into cache meanwhile.
            for (size_t i = 0; i < count; ++i) {
                if (i + 8 < count)
                    m_staticCandidates[i + 8]->prefetchRanking();
                rank(i);
            }
        }

        if (m_sticky) {
            if (bestScore < 100.0)
                best = nullptr;
            const bool keep = previous && previousEcart == 1;
            choice = keep ? previous : best;
            choiceIndex = keep ? previousIndex : bestIndex;
        } else {
            choice = best;
            choiceIndex = bestIndex;
        }
    }

    if (!choice || !self) {
        m_chosenId = -1;
        setItems({});
        return;
    }

    QList<KTBetItemID> items;
    int centre = -1;
    bool choicePlein = false;
    bool choiceAddZero = false;
    bool alreadyMarked = false;
    {
        QMutexLocker locker(&choice->method()->mutex());
        const KTMethod *method = choice->method();
        choicePlein = choice->isPlein();
        choiceAddZero = choice->addZero();
        if (choicePlein) {
            for (int n : method->numbers())
                items.append(KTBetItemID(n));
        } else {
            items = method->items();
        }
        centre = method->centreNumber();
        if (m_sortType == int(KTMethodSortType::ScoreRatioCt))
            alreadyMarked = choice->chosenByRatio();
        else if (m_sortType == int(KTMethodSortType::ScoreTendance))
            alreadyMarked = choice->chosenByTendance();
    }
    QSet<KTBetItemID> seen;
    items.removeIf([&seen](KTBetItemID id) {
        const bool repeated = seen.contains(id);
        seen.insert(id);
        return repeated;
    });
    if (choiceAddZero && !items.isEmpty() && !items.contains(KTBetItemID::N0))
        items.append(KTBetItemID::N0);
    self->adoptPlayFlagsLocked(choicePlein, choiceAddZero);
    m_chosenId = choice->method()->methodId();

    const bool byRatio = m_sortType == int(KTMethodSortType::ScoreRatioCt);
    const bool byTendance = m_sortType == int(KTMethodSortType::ScoreTendance);
    if ((byRatio || byTendance) && !alreadyMarked) {
        const QList<KTMethodState *> &states = context.methodStates();
        const auto setMark = [byRatio](KTMethodState *s, bool on) {
            if (byRatio)
                s->setChosenByRatio(on);
            else
                s->setChosenByTendance(on);
        };
        // Every state's mark becomes whether it is the choice. Once this method,
        // the only one of the list that sets this mark, has marked the list, the
        // state it marked last is the only one that carries the mark; the others'
        // marks are left unread, thousands of lines that the pass has just
        // written on the other core.
        const qsizetype choiceRow = m_boardCells[choiceIndex].row;
        if (m_soleMarker && m_markedRow >= 0) {
            setMark(states[m_markedRow], false);
            setMark(states[choiceRow], true);
        } else {
            for (KTMethodState *s : states)
                setMark(s, s == choice);
        }
        m_markedRow = choiceRow;
    }

    setItems(items);
    setCentreNumber(centre);
}

void MethodeAuto::processResult(const KTMethodContext &)
{
    if (m_sticky)
        m_chosenHistory.append(m_chosenId);
}

bool MethodeAuto::undoResult(int, const KTMethodContext &)
{
    setItems({});
    if (m_sticky && !m_chosenHistory.isEmpty())
        m_chosenId = m_chosenHistory.takeLast();
    return true;
}

void MethodeAuto::reset(const KTMethodContext &)
{
    setItems({});
    m_chosenId = -1;
    m_chosenHistory.clear();
}

} // namespace KT
