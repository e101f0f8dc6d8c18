/*
 * Serves the engine's methods to the QML lists. The rows are KTMethodState pointers, taken from
 * the engine at construction and replaced only by methodsChanged(). data() locks a method's mutex
 * and turns the requested role into one value read from the state or the method. The engine's
 * signals are connected directly, so they run on whichever thread emits them. Off the model's
 * thread they only set an atomic flag and emit methodsChangedInternal, whose queued connection
 * brings methodsChanged() back to the model's thread. setFocusedMethod() redraws only the flags of
 * the old and the new focused rows.
 */
#include "uimethodlistmodel.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodflags.h"
#include "ktmethodinterfaces.h"
#include "ktmethodsort.h"
#include "ktmethodstate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMutexLocker>
#include <QThread>

// Pins the numbers of three roles, so inserting a new role before them fails to compile instead of
// quietly renumbering roles that other code may use by number.
static_assert(UIMethodListModel::MethodIdRole == 264 && UIMethodListModel::DetectionFlagsRole == 282
              && UIMethodListModel::CompteurMERole == 285);

namespace {

// QML receives a QVariantList as a JavaScript array of numbers; an empty list gives an empty
// array. reserve() sizes the list once, so appending does not make it grow step by step.
QVariantList toVariantList(const QList<int> &values)
{
    QVariantList list;
    list.reserve(values.size());
    for (const int value : values)
        list << value;
    return list;
}

} // namespace

UIMethodListModel::UIMethodListModel(KT::KTEngine *engine, const QList<QColor> &colours, QObject *parent)
    : QAbstractListModel(parent)
    , m_engine(engine)
    , m_colours(colours)
{
    // With a null engine the model keeps no rows and makes no connections, and methodsChanged()
    // returns early, so the list stays empty.
    if (!m_engine)
        return;
    m_rows = m_engine->methodStates();
    // Direct connections make these slots run on the engine's emitting thread. That is why each
    // slot either checks its thread or only sets the atomic flag.
    connect(m_engine, &KT::KTEngine::methodStatesChanged, this, &UIMethodListModel::onMethodsChangedAsync,
            Qt::DirectConnection);
    connect(m_engine, &KT::KTEngine::methodStateChanged, this, &UIMethodListModel::methodChanged,
            Qt::DirectConnection);
    connect(m_engine, &KT::KTEngine::methodStatesRemoved, this, &UIMethodListModel::onMethodStatesRemoved,
            Qt::DirectConnection);
    // Queued even though this object is both sender and receiver, so methodsChanged() runs later
    // from the event loop of this object's thread, never inside the engine thread's emit.
    connect(this, &UIMethodListModel::methodsChangedInternal, this, &UIMethodListModel::methodsChanged,
            Qt::QueuedConnection);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this); // language changes
}

int UIMethodListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children, as Qt's list models expect.
    return parent.isValid() ? 0 : int(m_rows.size());
}

const KT::KTMethodState *UIMethodListModel::stateAt(int row) const
{
    // Any row outside 0 to size-1 gives null instead of an out-of-range read.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

int UIMethodListModel::rowOfMethod(int methodId) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        // A linear scan from the top, where the first match wins: if two rows share an id, the
        // upper row is returned.
        if (m_rows.at(row)->method()->methodId() == methodId)
            return int(row);
    }
    return -1;
}

QVariant UIMethodListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const KT::KTMethodState *state = stateAt(index.row());
    // A row outside the list yields an empty string rather than an invalid QVariant.
    if (!state)
        return QString();
    const KT::KTMethod *method = state->method();
    // The lock is held until the switch returns, so the method cannot change midway while one
    // role's value is being read.
    QMutexLocker locker(&method->mutex()); // the state changes on the engine's threads
    namespace Flags = KT::KTMethodFlags;
    switch (role) {
    case NameRole:
        // The method's name serves as the source text in the "Methods" context; a name with no
        // translation comes back unchanged.
        return QCoreApplication::translate("Methods", method->name().toUtf8().constData());
    case ColorRole: {
        const int group = int(method->subType());
        // The method's subType is used as an index into m_colours. A negative or too-large index
        // falls back to the grey defaultColor().
        return group >= 0 && group < m_colours.size() ? m_colours.at(group) : defaultColor();
    }
    case ScoreRole:
        return int(state->score());
    case EcartRole:
        return state->currentEcart();
    case EcartMaxRole:
        return state->largestEcart();
    case ActiveRole:
        return state->active();
    case TendanceRole:
        return int(state->tendance());
    case MethodIdRole:
        return method->methodId();
    case MethodVisibleRole:
        return bool(state->visibilityMask() & KT::KTMethodState::VisiblePro);
    case HasParametersRole:
        // True exactly when the method implements the parameter interface; no parameter values are
        // read here.
        return dynamic_cast<const KT::KTMethodParameterInterface *>(method) != nullptr;
    case FlagsRole:
        // Focus is not stored in the state, so it is ORed in here from m_focusedMethod;
        // setFocusedMethod() emits FlagsRole so that this is read again.
        return Flags::listFlags(*state) | (method->methodId() == m_focusedMethod ? int(Flags::Focus) : 0);
    case EcartNotifRole:
        return state->ecartNotif();
    case EcartMoyenRole:
        return state->ecartMoyen();
    case WinsRole:
        return state->wins();
    case CustomBlockMinRole:
        return state->customBlockMin();
    case CustomBlockMaxRole:
        return state->customBlockMax();
    case NbBlockDomRole:
        return state->nbBlockDom();
    case TendancePercentRole:
        return state->tendancePercent();
    case ContextRole:
        return method->context();
    case NbTendanceUpRole:
        return state->nbTendanceUp();
    case ShortTermEcartsRole:
        return toVariantList(state->shortTermEcarts());
    case ShortTermTendancesRole:
        return toVariantList(state->shortTermTendances());
    case BlockMinRole:
        return state->blockMin();
    case BlockMaxRole:
        return state->blockMax();
    case PatternRole:
        return method->pattern();
    case DetectionFlagsRole:
        return Flags::detectionFlags(*state);
    case ChartTendanceRole:
        // chartTendance() is called once for this role and again for ChartTendanceCountRole, so
        // the two roles never share one result.
        return KT::KTScores::chartTendance(*state).value;
    case ChartTendanceCountRole:
        return KT::KTScores::chartTendance(*state).count;
    case CompteurMERole:
        return state->compteurME();
    case SplitVisibleRole:
        return bool(state->visibilityMask() & KT::KTMethodState::VisibleSplit);
    case UseNotifRole:
        return state->useNotif();
    case UseCustomBlockRole:
        return state->useCustomBlock();
    default:
        return {};
    }
}

QHash<int, QByteArray> UIMethodListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {ColorRole, "color"},
        {ScoreRole, "score"},
        {EcartRole, "ecart"},
        {EcartMaxRole, "ecartMax"},
        {ActiveRole, "active"},
        {TendanceRole, "tendance"},
        {MethodIdRole, "methodId"},
        {MethodVisibleRole, "methodVisible"},
        {HasParametersRole, "hasParameters"},
        {FlagsRole, "flags"},
        {EcartNotifRole, "ecartNotif"},
        {EcartMoyenRole, "ecartMoyen"},
        {WinsRole, "wins"},
        {CustomBlockMinRole, "customBlockMin"},
        {CustomBlockMaxRole, "customBlockMax"},
        {NbBlockDomRole, "nbBlockDom"},
        {TendancePercentRole, "tendancePercent"},
        {ContextRole, "context"},
        {NbTendanceUpRole, "nbTendanceUp"},
        {ShortTermEcartsRole, "shortTermEcarts"},
        {ShortTermTendancesRole, "shortTermTendances"},
        {BlockMinRole, "blockMin"},
        {BlockMaxRole, "blockMax"},
        {PatternRole, "pattern"},
        {DetectionFlagsRole, "detectionFlags"},
        {ChartTendanceRole, "chartTendance"},
        {ChartTendanceCountRole, "chartTendanceCount"},
        {CompteurMERole, "compteurME"},
        {SplitVisibleRole, "splitVisible"},
        {UseNotifRole, "useNotif"},
        {UseCustomBlockRole, "useCustomBlock"},
    };
}

void UIMethodListModel::setFocusedMethod(int methodId)
{
    if (methodId == m_focusedMethod)
        return;
    // The old row must be found before m_focusedMethod is overwritten. Example: moving the focus
    // from id 3 (row 0) to id 7 (row 5) emits beforeDataChanged once, then dataChanged for row 0
    // and for row 5, each for FlagsRole only. If neither id is listed, no row is signalled, but
    // focusedMethodChanged still is.
    const int before = rowOfMethod(m_focusedMethod);
    m_focusedMethod = methodId;
    const int after = rowOfMethod(methodId);
    if (before >= 0 || after >= 0)
        Q_EMIT beforeDataChanged();
    for (const int row : {before, after}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {FlagsRole});
    }
    Q_EMIT focusedMethodChanged();
}

// ---------------------------------------------------------------------------
// Refresh

void UIMethodListModel::onMethodsChangedAsync()
{
    // exchange() returns the old value, so only the call that turns false into true queues a
    // refresh; later calls in the same burst do nothing.
    if (!m_refreshPending.exchange(true))
        Q_EMIT methodsChangedInternal();
}

void UIMethodListModel::methodsChanged()
{
    qDebug("CHANGED");
    // Cleared before the states are read, so a notification arriving during this refresh queues
    // another one rather than being lost.
    m_refreshPending = false;
    if (!m_engine)
        return;
    // Compared whole, not by count: a method removed and another added between
    // two refreshes leaves the count as it was.
    const QList<KT::KTMethodState *> states = m_engine->methodStates();
    // Compared pointer by pointer. Any difference resets the model, and beforeDataChanged is
    // emitted once the rows are swapped, just before endResetModel().
    if (states != m_rows) {
        beginResetModel();
        m_rows = states;
        Q_EMIT beforeDataChanged();
        endResetModel();
        return;
    }
    // With no rows, index(0) to index(-1) would be invalid, so nothing is signalled.
    if (m_rows.isEmpty())
        return;
    Q_EMIT beforeDataChanged();
    // With no roles given, dataChanged covers every role of every row.
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void UIMethodListModel::methodChanged(int methodId)
{
    // While a full refresh is queued, this row's update would be redundant, because the full one
    // re-reads every row.
    if (m_refreshPending)
        return;
    if (QThread::currentThread() != thread()) {
        onMethodsChangedAsync(); // rows are only touched on the model's thread
        return;
    }
    qDebug() << "CHANGED" << methodId;
    const int row = rowOfMethod(methodId);
    if (row < 0)
        return;
    emitRowChanged(row);
}

void UIMethodListModel::emitRowChanged(int row)
{
    Q_EMIT beforeDataChanged();
    Q_EMIT dataChanged(index(row), index(row));
}

void UIMethodListModel::onMethodStatesRemoved()
{
    if (QThread::currentThread() == thread())
        methodsChanged();
    else
        onMethodsChangedAsync();
}

bool UIMethodListModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        onMethodsChangedAsync(); // the names are read again in the new language
    return QAbstractListModel::eventFilter(watched, event);
}
