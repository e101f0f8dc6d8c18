#pragma once

#include <QList>
#include <QString>

namespace KT {

class KTEngine;

/// What a read of a methods file did, for the caller to report.
struct KTUserMethodsReport {
    int created = 0;            // methods made from the file's lines
    int dropped = 0;            // lines that are not a method line (no colon, two colons)
    int refused = 0;            // method lines refused: an unknown item or a reserved name
    int removedByEmptyName = 0; // player's methods removed by a line with an empty name
};

/// The player's own methods and progressions, and their files beside the
/// settings file (the working directory while no store is open). Works on the
/// engine through its public interface.
namespace KTUserFiles {

// --- the player's methods ("methodes_par_defaut.txt") --------------------

QString methodsFile(const KTEngine &engine);
/// Reads a methods file (default: the player's file; a file: URL or a path).
/// clearFirst removes the player's methods first; replaceSameName replaces a
/// method of the same name (a line with an empty name replaces them all).
/// False when the file cannot be read; report, when given, says what was done.
bool loadMethods(KTEngine &engine, const QString &location = {}, bool clearFirst = false,
                 bool replaceSameName = true, KTUserMethodsReport *report = nullptr);
/// Writes the player's methods in registration order. False when the file cannot be written.
bool saveMethods(const KTEngine &engine, const QString &location = {});
/// Why a player's method cannot take a name; the screens word it themselves.
enum class KTNameProblem { none, empty, separator, reserved, notLatin1 };
KTNameProblem methodNameProblem(const QString &name);
/// Why a player's method cannot take this name (empty, a ':' or a line break,
/// the name of a built-in special method, a character outside Latin-1); empty
/// when it can.
QString methodNameError(const QString &name);
/// Changes a player's method, or creates one when no method has that identifier;
/// returns its identifier, or -1 when nothing was done (the reason in error).
int upsertMethod(KTEngine &engine, int methodId, const QString &name, const QList<int> &numbers,
                 QString *error = nullptr);
/// Removes a player's method; other identifiers are ignored.
bool removeMethod(KTEngine &engine, int methodId);
void removeAllMethods(KTEngine &engine);

// --- the player's progressions ("montantes.dat") -------------------------

QString montantesFile(const KTEngine &engine);
/// Registers the progressions of a montantes file under plein. Without a file:
/// the player's file, else the built-in one; a player's file that cannot be
/// read is moved aside to montantes.dat.bad first, and never written over.
/// clearFirst removes the user progressions first. False when nothing could be read.
bool loadMontantes(KTEngine &engine, const QString &file = {}, bool clearFirst = false);
/// Writes the user progressions; without a file, to the player's file.
bool saveMontantes(const KTEngine &engine, const QString &file = {});

} // namespace KTUserFiles

} // namespace KT
