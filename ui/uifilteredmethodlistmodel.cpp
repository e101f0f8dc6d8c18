#include "uifilteredmethodlistmodel.h"

#include "uimethodlistmodel.h"

#include "ktactiveisolate.h"
#include "ktmethod.h"
#include "ktmethodflags.h"
#include "ktmethodstate.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace {

using Flags = KT::KTMethodFlags::DetectionFlag;

// The sorts the screens offer, in the order of their menu.
constexpr int offeredSorts[] = {3, 13, 10, 15, 7, 5, 16, 0};

constexpr int scoreRole = UIMethodListModel::ScoreRole;
constexpr int nameRole = UIMethodListModel::NameRole;
constexpr int methodIdRole = UIMethodListModel::MethodIdRole;

// The level (1 to 3) of the highest of three consecutive level bits present in flags, else 0.
int levelOf(int flags, int level1)
{
    for (int level = 3; level >= 1; --level) {
        if (flags & (level1 << (level - 1)))
            return level;
    }
    return 0;
}

// The detection flags of a state, read under its method's lock.
int detectionFlagsOf(const KT::KTMethodState &state)
{
    QMutexLocker locker(&state.method()->mutex());
    return KT::KTMethodFlags::detectionFlags(state);
}

// A level filter: 1 needs any of the three bits, 2 the second or third, 3 the third.
bool passesLevel(int filter, int flags, int level1)
{
    if (filter < 1 || filter > 3)
        return true;
    return levelOf(flags, level1) >= filter;
}

} // namespace

UIFilteredMethodListModel::UIFilteredMethodListModel(UIMethodListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    // The screens' two languages order letters alike; a named locale, because the
    // C locale a process may run under knows no order of numbers.
    , m_nameCollator(QLocale(QLocale::English))
{
    // As a reader orders names: capitals or not, and "COMBINE 2" before "COMBINE 10".
    m_nameCollator.setCaseSensitivity(Qt::CaseInsensitive);
    m_nameCollator.setNumericMode(true);
    for (int type = 0; type <= int(KT::KTMethodSortType::ScoreTendanceJaune); ++type) { // every sort type
        if (auto sort = KT::createMethodSort(type))
            m_sortObjects.emplace(type, std::move(sort));
    }
    for (const int type : offeredSorts) {
        const KT::KTSortTypeInfo *info = KT::sortTypeInfo(type);
        if (info && info->name && m_sortObjects.count(type))
            m_sortRoles.append(QVariantMap{{QStringLiteral("value"), type},
                                           {QStringLiteral("text"), QString::fromUtf8(info->name)}});
    }
    m_sort = m_sortObjects.at(int(KT::KTMethodSortType::Score)).get();
    m_sortType = int(KT::KTMethodSortType::Score);
    setSortRole(scoreRole);
    sort(0, Qt::DescendingOrder);
    if (source)
        setSourceModel(source);
    connect(this, &QAbstractItemModel::dataChanged, this, &UIFilteredMethodListModel::updateListStats,
            Qt::QueuedConnection);
    connect(this, &UIFilteredMethodListModel::signalBlocksFilterChanged, this,
            &UIFilteredMethodListModel::updateListStats, Qt::QueuedConnection);
    updateSortCache();
}

UIFilteredMethodListModel::~UIFilteredMethodListModel() = default;

void UIFilteredMethodListModel::setSourceModel(QAbstractItemModel *source)
{
    disconnect(m_beforeDataChanged);
    m_source = qobject_cast<UIMethodListModel *>(source);
    QSortFilterProxyModel::setSourceModel(source);
    if (m_source)
        m_beforeDataChanged = connect(m_source, &UIMethodListModel::beforeDataChanged, this,
                                      &UIFilteredMethodListModel::updateSortCache, Qt::DirectConnection);
}

const KT::KTMethodState *UIFilteredMethodListModel::stateOf(int sourceRow) const
{
    return m_source ? m_source->stateAt(sourceRow) : nullptr;
}

const KT::KTMethodSortByScore *UIFilteredMethodListModel::scoreSort() const
{
    return dynamic_cast<const KT::KTMethodSortByScore *>(m_sort);
}

QVariant UIFilteredMethodListModel::data(const QModelIndex &index, int role) const
{
    if (role == scoreRole && index.isValid()) {
        if (const KT::KTMethodSortByScore *sort = scoreSort()) {
            // The score of the order in use, so that the number shown follows the sort.
            const KT::KTMethodState *state = stateOf(mapToSource(index).row());
            return state ? QVariant(int(sort->scoreOf(state))) : QVariant();
        }
    }
    return QSortFilterProxyModel::data(index, role);
}

// ---------------------------------------------------------------------------
// Filtering

bool UIFilteredMethodListModel::baseAccept(const KT::KTMethodState *state) const
{
    if (!state)
        return false;
    const KT::KTMethod *method = state->method();
    {
        QMutexLocker locker(&method->mutex());
        if (method->subType() == KT::KTMethodSubType::none)
            return false;
        if (m_visibleFilterEnabled != 0) {
            const unsigned bits = state->visibilityMask() | (state->isInBlock(-1) ? unsigned(InBlock) : 0u)
                                  | (state->isDominant(-1) ? unsigned(InDominantBlock) : 0u);
            if (!(bits & unsigned(m_visibleFilterEnabled)))
                return false;
        }
        if (m_typeFilter != KT::KTMethodType::none && method->type() != m_typeFilter)
            return false;
        if (m_subTypeFilter != KT::KTMethodSubType::none && method->subType() != m_subTypeFilter)
            return false;
        if (!m_nameFilter.isEmpty()) {
            // The name as the list shows it, so that a filter typed in English finds English names.
            const QString name = QCoreApplication::translate("Methods", method->name().toUtf8().constData());
            const bool matches = m_nameFilter.startsWith(QLatin1Char('^'))
                                     ? m_nameExpression.match(name).hasMatch()
                                     : name.startsWith(m_nameFilter, Qt::CaseSensitive);
            if (!matches)
                return false;
        }
    }
    // These take the method's lock themselves.
    if (m_activeFilterEnabled && !m_activeFilter.accept(state))
        return false;
    return !m_sort || m_sort->accept(state);
}

bool UIFilteredMethodListModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const KT::KTMethodState *state = stateOf(sourceRow);
    if (!baseAccept(state))
        return false;
    if (m_signalBlocksFilter < 1 && m_signalBlocDominantConfirmeFilter < 1 && m_signalTendanceFilter != 1)
        return true;
    const int flags = detectionFlagsOf(*state);
    if (!passesLevel(m_signalBlocDominantConfirmeFilter, flags, Flags::SignalBlocDominantConfirme1))
        return false;
    if (!passesLevel(m_signalBlocksFilter, flags, Flags::SignalBlocks1))
        return false;
    if (m_signalTendanceFilter == 1) {
        const int tendance = Flags::SignalTendanceUp | Flags::SignalTendanceInter | Flags::SignalTendanceLow
                             | Flags::SignalTendanceFire;
        if (!(flags & tendance))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Ordering

bool UIFilteredMethodListModel::sortLessThan(int left, int right) const
{
    if (!m_sort)
        return left < right;
    if (m_sortType == int(KT::KTMethodSortType::Name) && m_source)
        return nameLessThan(left, right);
    return m_sort->compare(stateOf(left), stateOf(right)) < 0;
}

bool UIFilteredMethodListModel::nameLessThan(int left, int right) const
{
    // The names as the list shows them, in the screen's language.
    const QString a = m_source->data(m_source->index(left), nameRole).toString();
    const QString b = m_source->data(m_source->index(right), nameRole).toString();
    if (const int order = m_nameCollator.compare(a, b); order != 0)
        return order < 0;
    if (const int order = a.compare(b); order != 0) // the same letters: one order always
        return order < 0;
    return left < right;
}

bool UIFilteredMethodListModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_activeIsolateEnabled)
        return sortLessThan(left.row(), right.row());
    if (m_sortCache.isEmpty())
        return false;
    const int l = m_sortCachePosition.value(left.row(), -1);
    const int r = m_sortCachePosition.value(right.row(), -1);
    return l < r;
}

void UIFilteredMethodListModel::updateSortCache()
{
    qDebug().noquote() << QStringLiteral("updateSortCache ") + objectName();
    if (!m_activeIsolateEnabled || !m_source)
        return;

    QList<int> rows;
    for (int row = 0; row < m_source->rowCount(); ++row) {
        if (baseAccept(stateOf(row)))
            rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return sortLessThan(a, b); });
    rows = KT::activeIsolateOrder(std::move(rows), m_sortCache,
                                  [this](int row) { return m_activeFilter.accept(stateOf(row)); });

    m_sortCache = rows;
    m_sortCachePosition.clear();
    m_sortCachePosition.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_sortCachePosition.insert(rows.at(i), int(i));
}

QString UIFilteredMethodListModel::sortName() const
{
    const KT::KTSortTypeInfo *info = KT::sortTypeInfo(m_sortType);
    return info && info->name ? QString::fromUtf8(info->name) : QString();
}

void UIFilteredMethodListModel::setSortType(int type)
{
    auto found = m_sortObjects.find(type);
    if (found == m_sortObjects.end()) {
        auto created = KT::createMethodSort(type);
        if (!created)
            return;
        found = m_sortObjects.emplace(type, std::move(created)).first;
    }
    if (found->second.get() == m_sort)
        return;
    m_sort = found->second.get();
    m_sortType = type;
    if (scoreSort()) {
        // The scores shown are those of the new order.
        if (m_source && m_source->rowCount() > 0)
            Q_EMIT m_source->dataChanged(m_source->index(0), m_source->index(m_source->rowCount() - 1), {scoreRole});
        setSortRole(scoreRole);
        sort(0, Qt::DescendingOrder);
    } else if (type == int(KT::KTMethodSortType::Default)) {
        setSortRole(nameRole);
        sort(0, Qt::DescendingOrder);
    } else {
        setSortRole(type == int(KT::KTMethodSortType::Index) ? methodIdRole : nameRole);
        sort(0, Qt::AscendingOrder);
    }
    invalidate(); // the sort's own filter and order apply, even when role and direction stay
    Q_EMIT sortTypeChanged(KT::KTMethodSortType(type));
    Q_EMIT currentSortChanged();
}

// ---------------------------------------------------------------------------
// Statistics of the rows

void UIFilteredMethodListModel::updateListStats()
{
    // The activity of the rows shown, for screens that count what is played.
    QList<bool> active;
    active.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        active.append(m_activeFilter.accept(stateOf(mapToSource(index(row, 0)).row())));
    if (active != m_lastActive) {
        m_lastActive = active;
        Q_EMIT activeFilterMethodsChanged(active);
    }

    if (m_signalBlocksFilter < 0 && m_signalBlocDominantConfirmeFilter < 0)
        return;
    int blocks = 0;
    int dominant = 0;
    for (int row = 0; m_source && row < m_source->rowCount(); ++row) {
        const KT::KTMethodState *state = stateOf(row);
        if (!baseAccept(state))
            continue;
        const int flags = detectionFlagsOf(*state);
        blocks = std::max(blocks, levelOf(flags, Flags::SignalBlocks1));
        dominant = std::max(dominant, levelOf(flags, Flags::SignalBlocDominantConfirme1));
    }
    setMaxSignalBlocks(blocks);
    setMaxSignalBlocDominantConfirme(dominant);
}

// ---------------------------------------------------------------------------
// Properties

template<typename T>
bool UIFilteredMethodListModel::store(T &field, T value, void (UIFilteredMethodListModel::*changed)())
{
    if (field == value)
        return false;
    field = value;
    Q_EMIT(this->*changed)();
    return true;
}

void UIFilteredMethodListModel::setSubTypeFilter(KT::KTMethodSubType value)
{
    if (store(m_subTypeFilter, value, &UIFilteredMethodListModel::subTypeFilterChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setTypeFilter(KT::KTMethodType value)
{
    if (store(m_typeFilter, value, &UIFilteredMethodListModel::typeFilterChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setActiveFilterEnabled(bool value)
{
    if (store(m_activeFilterEnabled, value, &UIFilteredMethodListModel::activeFilterEnabledChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setVisibleFilterEnabled(int value)
{
    if (store(m_visibleFilterEnabled, value, &UIFilteredMethodListModel::visibleFilterEnabledChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setNameFilter(const QString &value)
{
    if (value == m_nameFilter)
        return;
    m_nameFilter = value;
    if (value.startsWith(QLatin1Char('^')))
        m_nameExpression.setPattern(value);
    Q_EMIT nameFilterChanged();
    invalidateFilter();
}

void UIFilteredMethodListModel::setSignalBlocksFilter(int value)
{
    if (store(m_signalBlocksFilter, value, &UIFilteredMethodListModel::signalBlocksFilterChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setSignalBlocDominantConfirmeFilter(int value)
{
    if (store(m_signalBlocDominantConfirmeFilter, value,
              &UIFilteredMethodListModel::signalBlocDominantConfirmeFilterChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setSignalTendanceFilter(int value)
{
    if (store(m_signalTendanceFilter, value, &UIFilteredMethodListModel::signalTendanceFilterChanged))
        invalidateFilter();
}

void UIFilteredMethodListModel::setMaxSignalBlocks(int value)
{
    store(m_maxSignalBlocks, value, &UIFilteredMethodListModel::maxSignalBlocksChanged);
}

void UIFilteredMethodListModel::setMaxSignalBlocDominantConfirme(int value)
{
    store(m_maxSignalBlocDominantConfirme, value, &UIFilteredMethodListModel::maxSignalBlocDominantConfirmeChanged);
}

void UIFilteredMethodListModel::setActiveIsolateEnabled(bool value)
{
    store(m_activeIsolateEnabled, value, &UIFilteredMethodListModel::activeIsolateEnabledChanged);
}
