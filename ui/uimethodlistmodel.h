#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <atomic>

namespace KT {
class KTEngine;
class KTMethodState;
}

/// Every method of the engine, one row per method state in the engine's order,
/// one role per statistic or flag the lists show. The filtered lists sit on top.
///
/// The engine's notifications arrive on its threads and only mark a full
/// refresh pending; the refresh runs here, on the model's thread. Each refresh
/// announces itself with beforeDataChanged() first, so that the filtered lists
/// can keep their order from the values as they were.
class UIMethodListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The facade owns the method list.")
    Q_PROPERTY(int focusedMethod READ focusedMethod WRITE setFocusedMethod NOTIFY focusedMethodChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // 257: name translated in the context "Methods"
        ColorRole,                   // colour of the method's group
        ScoreRole,                   // "Score Total", truncated
        EcartRole,
        EcartMaxRole,
        ActiveRole,
        TendanceRole,                // class of the newest tendance value, 0 none ... 4 up
        MethodIdRole,                // 264
        MethodVisibleRole,           // shown in the pro list
        HasParametersRole,
        FlagsRole,                   // list flags (KTMethodFlags::ListFlag), Focus included
        EcartNotifRole,
        EcartMoyenRole,
        WinsRole,
        CustomBlockMinRole,
        CustomBlockMaxRole,
        NbBlockDomRole,
        TendancePercentRole,
        ContextRole,
        NbTendanceUpRole,
        ShortTermEcartsRole,
        ShortTermTendancesRole,
        BlockMinRole,
        BlockMaxRole,
        PatternRole,
        DetectionFlagsRole,          // 282: KTMethodFlags::DetectionFlag
        ChartTendanceRole,
        ChartTendanceCountRole,
        CompteurMERole,              // 285
        // For the settings pages (after the table's roles, whose numbers stay):
        SplitVisibleRole,            // shown in the split list
        UseNotifRole,                // the gap notification is on
        UseCustomBlockRole,          // the player's own block bounds are used
    };
    Q_ENUM(Role)

    /// The colour of a method whose group has no colour in the table.
    static QColor defaultColor() { return QColor(0x9E, 0x9E, 0x9E); }

    UIMethodListModel(KT::KTEngine *engine, const QList<QColor> &colours, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The state of a row, for the filtered lists; null outside the list. Valid
    /// until the next reset of the model.
    const KT::KTMethodState *stateAt(int row) const;
    /// The row of the method, or -1.
    int rowOfMethod(int methodId) const;

    /// The method the screens point at (list flag Focus), -1 for none.
    int focusedMethod() const { return m_focusedMethod; }
    void setFocusedMethod(int methodId);

Q_SIGNALS:
    void methodsChangedInternal();
    /// Just before the values of rows change (not before a reset's rows go).
    void beforeDataChanged();
    void focusedMethodChanged();

public Q_SLOTS:
    /// The full refresh: every row again, or a reset when the engine's methods changed.
    void methodsChanged();
    /// One method's row again.
    void methodChanged(int methodId);
    /// From any thread: queues one full refresh.
    void onMethodsChangedAsync();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// States were deleted: a reset now when on this thread (no row may point at
    /// a deleted state), else a queued one.
    void onMethodStatesRemoved();
    void emitRowChanged(int row);

    KT::KTEngine *m_engine = nullptr;
    QList<QColor> m_colours;
    QList<KT::KTMethodState *> m_rows;
    int m_focusedMethod = -1;
    std::atomic<bool> m_refreshPending = false;
};
