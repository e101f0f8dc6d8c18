#pragma once

#include "ktmethodrules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace KT {

class KTSettingsHost;

/// Why a methods file was not read at all.
enum class KTFileProblem {
    none,
    unreadable, // missing, a folder, no right to read it
    tooLarge,   // over KTUserFiles::maxMethodsFileSize bytes
    notText,    // not UTF-8 text: UTF-16, a binary file
};

/// A line of a methods file that was refused, and why.
struct KTMethodLineIssue {
    int line = 0;  // from 1
    QString text;  // the name, or the start of a line that is not a method line
    KTMethodCheck check;
};

/// What a read of a methods file did, or would do, for the caller to report.
struct KTUserMethodsReport {
    KTFileProblem fileProblem = KTFileProblem::none;
    QString fileError;        // the system's words when the file cannot be read
    QStringList added;        // the methods made from the file's lines, in file order
    QStringList replaced;     // the player's methods that lines of the same name replace
    QList<KTMethodLineIssue> refused;
    int tooMany = 0;          // lines left out because the player had the most methods
    /// For the player's own file only: where it is kept as it was, when it was
    /// set aside (not read) or when some of its lines were left out.
    QString keptAs;
    bool ok() const { return fileProblem == KTFileProblem::none; }
};

/// The player's own methods and progressions, and their files beside the
/// settings file (the working directory while no store is open). Works on the
/// game through its host (the engine).
namespace KTUserFiles {

// --- the player's methods ("methodes_par_defaut.txt") --------------------

QString methodsFile(const KTSettingsHost &host);
/// The largest methods file read.
inline constexpr qint64 maxMethodsFileSize = 1024 * 1024;

/// What reading a methods file would do (default: the player's file; a file:
/// URL or a path), without changing anything: see loadMethods.
KTUserMethodsReport planMethods(const KTSettingsHost &host, const QString &location = {}, bool clearFirst = false,
                                bool replaceSameName = true);
/// Reads a methods file into the host. clearFirst removes the player's
/// methods first; replaceSameName lets a line replace the player's method of
/// the same name (else the line is refused). Every line is checked by the one
/// rule of KTMethodNames; a name given twice keeps its first line. A file that
/// is not text or too large changes nothing; the player's own file is then
/// moved aside (".bad") so that no save writes over it. False when the file was
/// not read; report, when given, says what was done.
bool loadMethods(KTSettingsHost &host, const QString &location = {}, bool clearFirst = false,
                 bool replaceSameName = true, KTUserMethodsReport *report = nullptr);
/// The player's methods as their file holds them, in registration order.
QByteArray methodsText(const KTSettingsHost &host);
/// Writes the player's methods in registration order. False when the file cannot be written.
bool saveMethods(const KTSettingsHost &host, const QString &location = {});
/// Keeps the player's methods file as it is now beside it, as
/// "methodes_par_defaut.txt.bak" (one generation), before a change the player
/// may regret. False when there is no file or it could not be copied.
bool backupMethodsFile(const KTSettingsHost &host);
/// Whether a player's method may take this name and these numbers (exceptId:
/// the method being changed).
KTMethodCheck checkMethod(const KTSettingsHost &host, const QString &name, const QList<int> &numbers,
                          int exceptId = -1);
/// Changes a player's method, or creates one when no method has that identifier;
/// returns its identifier, or -1 when nothing was done (the reason in check).
int upsertMethod(KTSettingsHost &host, int methodId, const QString &name, const QList<int> &numbers,
                 KTMethodCheck *check = nullptr);
/// Removes a player's method; other identifiers are ignored.
bool removeMethod(KTSettingsHost &host, int methodId);
void removeAllMethods(KTSettingsHost &host);

// --- the player's progressions ("montantes.dat") -------------------------

QString montantesFile(const KTSettingsHost &host);
/// Registers the progressions of a montantes file under plein. Without a file:
/// the player's file, else the built-in one; a player's file that cannot be
/// read is moved aside to montantes.dat.bad first, and never written over.
/// clearFirst removes the user progressions first. False when nothing could be read.
/// setAsideAs, when given, receives where the player's file went when it was
/// set aside (the file itself when it could not be moved), else stays empty.
bool loadUserMontantes(KTSettingsHost &host, const QString &file = {}, bool clearFirst = false,
                       QString *setAsideAs = nullptr);
/// The user progressions as their file holds them.
QByteArray montantesBytes(const KTSettingsHost &host);
/// Writes the user progressions; without a file, to the player's file.
bool saveUserMontantes(const KTSettingsHost &host, const QString &file = {});

} // namespace KTUserFiles

} // namespace KT
