#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace KT {
class KTEngine;
}

/// The settings of the methods as the screens change them, one method or a
/// colour group at a time, and what the screens read of a method: its
/// parameters and details, and the switches shared by all of them.
class UIMethodSettings
{
public:
    explicit UIMethodSettings(KT::KTEngine *engine) : m_engine(engine) {}

    void setActive(int id, bool active);
    /// Whether the method is being played (false for no such method).
    bool isActive(int id) const;
    /// Shown in the pro list or not.
    void setVisible(int id, bool visible);
    /// Shown in the split list or not.
    void setSplitVisible(int id, bool visible);
    /// Every method of a colour group (or pseudo-group) shown in the pro list or not.
    void setGroupVisible(const QString &color, bool visible);
    /// "useNotif", "ecartNotif", "customBlockMin", "customBlockMax",
    /// "useCustomBlock" or "nbBlockDom"; other keys change nothing.
    void setValue(int id, const QString &key, const QVariant &value);
    void setGroupValue(const QString &color, const QString &key, const QVariant &value);

    /// The identifier of the method of that name, or -1.
    int idOf(const QString &name) const;
    QVariantList parameters(int id) const;
    void setParameters(int id, const QVariantList &parameters);
    /// The method's detail entries and its state's figures, read under its lock.
    QVariantMap details(int id) const;

    /// Which colour groups are wholly shown in the pro list (a key per group;
    /// the player's own only when there is one), whether every method is shown,
    /// notified and blocked ("all", "allEcartNotif", "allUseCustomBlock"), the
    /// profile and the two counts.
    QVariantMap config() const;

private:
    /// The methods of a colour group or pseudo-group ("all", "allEcartNotif", "allUseCustomBlock").
    QList<int> methodsOfGroup(const QString &color) const;

    KT::KTEngine *m_engine = nullptr;
};
