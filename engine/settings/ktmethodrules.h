#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace KT {

class KTSettingsHost;

/// Why a player's method, or a line of a methods file, is refused.
enum class KTMethodProblem {
    none,
    notAMethodLine,   // not "name:numbers": no colon, or more than one
    lineTooLong,      // longer than KTMethodNames::maxLineLength characters
    emptyName,
    separator,        // a ':' in the name
    controlCharacter, // a line break, a tab or another control character in the name
    notLatin1,        // profiles and settings keys hold names in Latin-1
    builtInName,      // the name of a built-in method
    nameTaken,        // the name of another of the player's methods
    keyTaken,         // shares its settings with another of the player's methods ("Foo Bar", "foo-bar")
    givenTwice,       // the same method earlier in the same file
    notANumber,       // a piece after the colon that is not a whole number
    unknownNumber,    // a number the table does not have
    noNumbers,
    tooMany,          // past the most methods a player keeps
};

/// A verdict on a player's method: the problem and what it is about (the other
/// method's name, the piece that is not a number, the number, the line that
/// gave the name first).
struct KTMethodCheck {
    KTMethodProblem problem = KTMethodProblem::none;
    QString detail;
    bool ok() const { return problem == KTMethodProblem::none; }
    /// In English, for the log and the command line; the screens word it in their language.
    QString describe() const;
};

/// The one rule for a player's method, wherever it comes from: the editor, the
/// player's file read at start, an import, the command line. Holds the names
/// and settings keys of an engine's methods, taken once, so that a file of many
/// lines is checked in one pass.
class KTMethodNames
{
public:
    /// The most methods a player keeps.
    static constexpr int maxUserMethods = 1000;
    /// The longest line a methods file may hold.
    static constexpr int maxLineLength = 4096;

    /// The engine's methods as they are; without withUserMethods, as if the
    /// player's methods were gone (a read that replaces them all).
    explicit KTMethodNames(const KTSettingsHost &host, bool withUserMethods = true);

    /// The name alone: what the editor says as the player types. exceptId is
    /// the method being renamed, whose own name and key do not count.
    KTMethodCheck checkName(const QString &name, int exceptId = -1) const;
    /// The name and the numbers, and room for one more method when exceptId is
    /// none of the player's.
    KTMethodCheck check(const QString &name, const QList<int> &numbers, int exceptId = -1) const;

    /// The player's method of exactly this name, or -1.
    int userMethodNamed(const QString &name) const;
    int userMethodCount() const { return int(m_userKeys.size()); }
    /// key is the method's settings key when it differs from its name's (a
    /// renamed method keeps the key it had).
    void addUserMethod(int methodId, const QString &name, const QString &key = {});
    void removeUserMethod(int methodId);

    /// The settings key a player's method of this name has.
    static QString userKey(const QString &name);

private:
    struct UserMethod {
        int methodId = -1;
        QString name;
    };
    bool m_baccarat = false;
    QSet<QString> m_builtInNames;
    // A player's method under its settings key and under its name's key.
    QHash<QString, UserMethod> m_byKey;
    QHash<int, QStringList> m_userKeys; // methodId -> its keys
};

} // namespace KT
