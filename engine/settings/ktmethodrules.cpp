/*
 * Decides whether a player's method name and numbers are acceptable, measured against the reserved
 * names, the engine's built-in methods and the player's other methods, and describe words a
 * verdict in English. The constructor takes the names from the host once; checkName and check then
 * only read them. addUserMethod and removeUserMethod keep m_byKey and m_userKeys in step as
 * methods come and go. A player's method is found in m_byKey under its name's derived key and
 * also, when it differs, under the key it kept.
 */
#include "ktmethodrules.h"

#include "ktbetitem.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktsettingshost.h"

#include <algorithm>

namespace KT {

namespace {

// The methods the engine treats apart by name, refused even to an engine that
// has not built its catalogue.
const QLatin1String reservedNames[] = {QLatin1String("Favoris"), QLatin1String("AUTO Top")};

} // namespace

QString KTMethodCheck::describe() const
{
    switch (problem) {
    case KTMethodProblem::none:
        return {};
    case KTMethodProblem::notAMethodLine:
        return QStringLiteral("not a method line (name:1,2,3)");
    case KTMethodProblem::lineTooLong:
        // detail holds the line's length as the caller passed it.
        return QStringLiteral("a line of %1 characters, longer than %2").arg(detail).arg(KTMethodNames::maxLineLength);
    case KTMethodProblem::emptyName:
        return QStringLiteral("a method needs a name");
    case KTMethodProblem::separator:
        return QStringLiteral("a method name cannot hold ':'");
    case KTMethodProblem::controlCharacter:
        return QStringLiteral("a method name cannot hold a line break, a tab or another control character");
    case KTMethodProblem::notLatin1:
        return QStringLiteral("a method name can only hold Latin-1 letters (é is fine, € or Œ are not)");
    case KTMethodProblem::builtInName:
        return QStringLiteral("the name %1 belongs to a built-in method").arg(detail);
    case KTMethodProblem::nameTaken:
        return QStringLiteral("another of your methods is named %1").arg(detail);
    case KTMethodProblem::keyTaken:
        return QStringLiteral("the name is too close to that of your method %1 (their settings would be shared)").arg(detail);
    case KTMethodProblem::givenTwice:
        return QStringLiteral("the same method is given on line %1").arg(detail);
    case KTMethodProblem::notANumber:
        return QStringLiteral("not a number: %1").arg(detail);
    case KTMethodProblem::unknownNumber:
        return QStringLiteral("no such number on the table: %1").arg(detail);
    case KTMethodProblem::noNumbers:
        return QStringLiteral("a method needs at least one number");
    case KTMethodProblem::tooMany:
        return QStringLiteral("you already have %1 methods, the most kept").arg(detail);
    }
    // Reached only for a value outside the enum, which gives an empty text.
    return {};
}

KTMethodNames::KTMethodNames(const KTSettingsHost &host, bool withUserMethods)
    : m_baccarat(host.isBaccarat())
{
    // Inserted before the host's states, so these names are refused even when the host has none.
    for (const QLatin1String &name : reservedNames)
        m_builtInNames.insert(name);
    host.forEachState([&](KTMethodState &state) {
        const KTMethod *method = state.method();
        // Built-in names are always kept; without withUserMethods the player's methods are
        // skipped, so counts and name clashes are judged as if none existed.
        if (!method->isUserMethod())
            m_builtInNames.insert(method->name());
        else if (withUserMethods)
            addUserMethod(method->methodId(), method->name(), method->key());
    });
}

QString KTMethodNames::userKey(const QString &name)
{
    // Every player's name is keyed with the same sub-type, so two names that derive the same key
    // meet in m_byKey.
    return KTMethod::deriveKey(name, KTMethodSubType::purpleperso4);
}

KTMethodCheck KTMethodNames::checkName(const QString &name, int exceptId) const
{
    // The rules run in this order and the first one failing is returned; a name of only spaces
    // counts as empty.
    if (name.trimmed().isEmpty())
        return {KTMethodProblem::emptyName, {}};
    if (name.contains(u':'))
        return {KTMethodProblem::separator, name};
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return {KTMethodProblem::controlCharacter, name};
    // Profiles and settings keys hold names in Latin-1: another character would
    // lose the method's visibility and share its settings with other names.
    if (!std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xff; }))
        return {KTMethodProblem::notLatin1, name};
    if (m_builtInNames.contains(name))
        return {KTMethodProblem::builtInName, name};
    // Same key and same name means nameTaken; same key under another name means keyTaken, naming
    // that other method. The method given as exceptId is never reported against itself.
    const auto other = m_byKey.constFind(userKey(name));
    if (other != m_byKey.cend() && other->methodId != exceptId) {
        if (other->name == name)
            return {KTMethodProblem::nameTaken, name};
        return {KTMethodProblem::keyTaken, other->name};
    }
    return {};
}

KTMethodCheck KTMethodNames::check(const QString &name, const QList<int> &numbers, int exceptId) const
{
    if (KTMethodCheck named = checkName(name, exceptId); !named.ok())
        return named;
    if (numbers.isEmpty())
        return {KTMethodProblem::noNumbers, {}};
    // The straight numbers of the wheel, or in baccarat the game's three results:
    // the method is settled and counted as such, and saved as numbers.
    for (int n : numbers) {
        // Baccarat takes only the three result ids, the wheel only 0 to 36; repeated numbers are
        // not refused.
        const bool known = m_baccarat ? (n == int(KTBetItemID::B_TIE) || n == int(KTBetItemID::B_PLAYER)
                                         || n == int(KTBetItemID::B_BANKER))
                                      : (n >= 0 && n <= 36);
        if (!known)
            return {KTMethodProblem::unknownNumber, QString::number(n)};
    }
    // The room check is skipped when exceptId is already a player's method, since an edit adds
    // none; with the default -1 and 1000 methods, the new one is refused.
    if (!m_userKeys.contains(exceptId) && userMethodCount() >= maxUserMethods)
        return {KTMethodProblem::tooMany, QString::number(maxUserMethods)};
    return {};
}

int KTMethodNames::userMethodNamed(const QString &name) const
{
    const auto found = m_byKey.constFind(userKey(name));
    // Gives -1 when the key belongs to a method with a different name.
    return found == m_byKey.cend() || found->name != name ? -1 : found->methodId;
}

void KTMethodNames::addUserMethod(int methodId, const QString &name, const QString &key)
{
    // The derived key comes first; an empty or identical stored key adds nothing.
    QStringList keys{userKey(name)};
    if (!key.isEmpty() && key != keys.first())
        keys << key;
    for (const QString &k : std::as_const(keys))
        m_byKey.insert(k, {methodId, name});
    m_userKeys.insert(methodId, keys);
}

void KTMethodNames::removeUserMethod(int methodId)
{
    // take drops the method's key list; a key is removed only while it still points at this
    // method, so a key since claimed by another method stays, and a missing key yields methodId
    // -1.
    for (const QString &key : m_userKeys.take(methodId)) {
        if (m_byKey.value(key).methodId == methodId)
            m_byKey.remove(key);
    }
}

} // namespace KT
