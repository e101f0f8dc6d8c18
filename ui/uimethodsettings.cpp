/*
 * Links the settings pages to the engine by method id. Reads go either through forEachState() with
 * each method's mutex held or through readMethodState(); writes call the engine's setters. The
 * group operations first collect ids with methodsOfGroup(), from a colour name or one of three
 * special keys, and then apply the single-method call to each id. config() folds every state into
 * one map of per-group and overall flags, plus the profile name and the engine settings. Methods
 * that test m_engine themselves return an empty result, or do nothing, when there is none.
 */
#include "uimethodsettings.h"

#include "uicolourgroups.h"
#include "uiparametervalues.h"
#include "uireadmethodstate.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"

#include <QFileInfo>

#include <vector>

using KT::KTMethodState;

namespace {

// The colour group of a method's family, or null.
const UIColourGroups::Group *groupOf(const KTMethodState &state)
{
    // Null for a subType that has no colour group.
    return UIColourGroups::bySubType(state.method()->subType());
}

} // namespace

QList<int> UIMethodSettings::methodsOfGroup(const QString &color) const
{
    QList<int> ids;
    if (!m_engine)
        return ids;
    // Null for the special keys and for unknown names; an unknown name then matches no method.
    const UIColourGroups::Group *wanted = UIColourGroups::byName(color);
    m_engine->forEachState([&](KTMethodState &state) {
        QMutexLocker lock(&state.method()->mutex());
        // "all" matches every method that has a colour group, "allEcartNotif" every method whose
        // notification is on, and "allUseCustomBlock" every method that uses custom blocks. Any
        // other string matches the members of the named group.
        const bool member = color == u"all"                 ? groupOf(state) != nullptr
                            : color == u"allEcartNotif"     ? state.useNotif()
                            : color == u"allUseCustomBlock" ? state.useCustomBlock()
                                                            : wanted && groupOf(state) == wanted;
        if (member)
            ids << state.method()->methodId();
    });
    return ids;
}

void UIMethodSettings::setActive(int id, bool active)
{
    if (m_engine)
        m_engine->setMethodActive(id, active);
}

bool UIMethodSettings::isActive(int id) const
{
    return readMethodState<bool>(m_engine, id, [](const KTMethodState &state) { return state.active(); }, false);
}

void UIMethodSettings::setVisible(int id, bool visible)
{
    if (m_engine)
        m_engine->setMethodVisibility(id, KTMethodState::VisiblePro, visible);
}

void UIMethodSettings::setSplitVisible(int id, bool visible)
{
    if (m_engine)
        m_engine->setMethodVisibility(id, KTMethodState::VisibleSplit, visible);
}

void UIMethodSettings::setGroupVisible(const QString &color, bool visible)
{
    // Changes only the pro-list visibility; the split-list visibility is left as it was.
    for (const int id : methodsOfGroup(color))
        setVisible(id, visible);
}

void UIMethodSettings::setValue(int id, const QString &key, const QVariant &value)
{
    if (!m_engine)
        return;
    // An unknown key is ignored. A value that does not convert gives false or 0, as QVariant's
    // toBool() and toInt() do.
    if (key == u"useNotif")
        m_engine->setUseNotif(id, value.toBool());
    else if (key == u"ecartNotif")
        m_engine->setEcartNotif(id, value.toInt());
    else if (key == u"customBlockMin")
        m_engine->setCustomBlockMin(id, value.toInt());
    else if (key == u"customBlockMax")
        m_engine->setCustomBlockMax(id, value.toInt());
    else if (key == u"useCustomBlock")
        m_engine->setUseCustomBlock(id, value.toBool());
    else if (key == u"nbBlockDom")
        m_engine->setNbBlockDom(id, value.toInt());
}

void UIMethodSettings::setGroupValue(const QString &color, const QString &key, const QVariant &value)
{
    for (const int id : methodsOfGroup(color))
        setValue(id, key, value);
}

int UIMethodSettings::idOf(const QString &name) const
{
    int found = -1;
    if (m_engine) {
        m_engine->forEachState([&](KTMethodState &state) {
            // forEachState() cannot be stopped, so once a match is found the remaining states are
            // skipped here; with duplicate names, the first one visited wins.
            if (found >= 0)
                return;
            QMutexLocker lock(&state.method()->mutex()); // a player's method may be renamed meanwhile
            if (state.method()->name() == name)
                found = state.method()->methodId();
        });
    }
    return found;
}

QVariantList UIMethodSettings::parameters(int id) const
{
    return readMethodState<QVariantList>(m_engine, id, [](const KTMethodState &state) {
        const auto *parameters = dynamic_cast<const KT::KTMethodParameterInterface *>(state.method());
        return parameters ? UIParameterValues::descriptors(parameters->parameters()) : QVariantList();
    });
}

void UIMethodSettings::setParameters(int id, const QVariantList &parameters)
{
    if (m_engine)
        m_engine->setMethodParameters(id, UIParameterValues::fromDescriptors(parameters));
}

QVariantMap UIMethodSettings::details(int id) const
{
    return readMethodState<QVariantMap>(m_engine, id, [](const KTMethodState &state) {
        QVariantMap details;
        // A method without the details interface gets only the common keys added below.
        if (const auto *method = dynamic_cast<const KT::KTMethodDetailsInterface *>(state.method())) {
            for (const KT::KTMethodParameter &entry : method->details())
                details.insert(entry.name, UIParameterValues::toVariant(entry.value));
        }
        // The gap closed by the newest win.
        int lastEcart = 0;
        const auto &history = state.history();
        // The history is walked from the newest entry back. With wins at indices 2 and 5 of 8,
        // lastEcart is ecartAt(5); with no win at all, it stays 0.
        for (qsizetype i = history.size() - 1; i >= 0; --i) {
            if (history.wonAt(i)) {
                lastEcart = history.ecartAt(i);
                break;
            }
        }
        // These common keys are inserted after the method's own details, so they replace any
        // detail entries with the same name.
        details.insert(QStringLiteral("active"), state.active());
        details.insert(QStringLiteral("ecart"), state.currentEcart());
        details.insert(QStringLiteral("ecartMax"), state.largestEcart());
        details.insert(QStringLiteral("ecartMoyen"), state.ecartMoyen());
        details.insert(QStringLiteral("lastEcart"), lastEcart);
        details.insert(QStringLiteral("nbWins"), state.wins());
        return details;
    });
}

QVariantMap UIMethodSettings::config() const
{
    QVariantMap config;
    if (!m_engine)
        return config;
    struct Count {
        int members = 0;
        int shown = 0;
    };
    const std::span<const UIColourGroups::Group> groups = UIColourGroups::all();
    std::vector<Count> counts(groups.size()); // by the group's place in the table
    bool all = true, allEcartNotif = true, allUseCustomBlock = true;
    m_engine->forEachState([&](KTMethodState &state) {
        QMutexLocker lock(&state.method()->mutex()); // after the engine's, as the engine takes them
        const UIColourGroups::Group *group = groupOf(state);
        const bool pro = state.visibilityMask() & KTMethodState::VisiblePro;
        if (group) {
            // group - groups.data() is the group's index only because bySubType() returns pointers
            // into the same table that all() spans.
            Count &count = counts[size_t(group - groups.data())];
            ++count.members;
            count.shown += pro ? 1 : 0;
        }
        // True only if every method has a group and is shown in the pro list; a single method
        // without a group makes it false. With no methods at all, it stays true.
        all = all && group && pro;
        allEcartNotif = allEcartNotif && state.useNotif();
        allUseCustomBlock = allUseCustomBlock && state.useCustomBlock();
    });
    for (const UIColourGroups::Group &group : groups) {
        const Count count = counts[size_t(&group - groups.data())];
        if (group.subType == KT::KTMethodSubType::purpleperso4 && count.members == 0)
            continue; // no method of the player's own: no key
        // True when every member of the group is shown. A group with no members gives 0 == 0, that
        // is true; only purpleperso4 is left out in that case.
        config.insert(QString::fromLatin1(group.key), count.shown == count.members);
    }
    config.insert(QStringLiteral("all"), all);
    config.insert(QStringLiteral("allEcartNotif"), allEcartNotif);
    config.insert(QStringLiteral("allUseCustomBlock"), allUseCustomBlock);
    // completeBaseName() drops only the last suffix, so a profile file named "work.profile.ini"
    // gives "work.profile".
    config.insert(QStringLiteral("profile"), QFileInfo(m_engine->profilePath()).completeBaseName());
    const KT::KTEngineConfig engineConfig = m_engine->engineConfig();
    config.insert(QStringLiteral("shortTermCount"), engineConfig.shortTermCount);
    config.insert(QStringLiteral("truncateCount"), engineConfig.truncateCount);
    return config;
}
