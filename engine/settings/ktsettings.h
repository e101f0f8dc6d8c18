#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <variant>

namespace KT {

/// A setting as the engine handles it: nothing, a bool, an int, a double or a text.
using KTSettingValue = std::variant<std::monostate, bool, int, double, QString>;

namespace KTSettings {

/// The store's file format: the toolkit's INI text, written so that a disk that
/// fills up during a save fails the save (status AccessError) and leaves the
/// previous file, where the toolkit's own INI writer would swap in a file cut
/// short. Reads every INI file the toolkit writes. Its scratch copies go beside
/// the file, named after it ("engine.ini.scratch-" and six characters).
QSettings::Format iniFormat();

/// Removes the scratch copies that saves killed midway left beside file (its own
/// scratch files, and the toolkit's save copies, file + "." + six letters or
/// digits); how many.
int removeLeftoverScratch(const QString &file);
/// Removes the lock beside file ("engine.ini.lock") when no running process
/// holds it: a save killed as it took the lock leaves it empty, and the toolkit
/// would hold every later save for half a minute. True when one was removed.
bool removeUnheldLock(const QString &file);
/// Writes the store to its file now, an unheld lock removed first.
void sync(QSettings &store);

/// What the store returned, as a setting value. A text list becomes one text
/// joined with ","; a type that cannot be handled becomes nothing. Both are
/// reported on the debug log.
KTSettingValue fromVariant(const QVariant &value);
/// What the store keeps: none is written as an empty text.
QVariant toVariant(const KTSettingValue &value);

/// true from a bool true, an int 1 or the texts "true" and "1"; false otherwise.
bool toBool(const KTSettingValue &value);
/// An int, or a text read in base 10; 0 otherwise.
int toInt(const KTSettingValue &value);
/// A double, an int, or a text read as a number; 0 otherwise.
double toDouble(const KTSettingValue &value);
/// A text as such; an empty text otherwise.
QString toText(const KTSettingValue &value);

/// Reads key converted to the type of current; an absent key gives current back.
KTSettingValue read(const QSettings &store, const QString &key, const KTSettingValue &current);
bool readBool(const QSettings &store, const QString &key, bool current);
int readInt(const QSettings &store, const QString &key, int current);
QString readText(const QSettings &store, const QString &key, const QString &current);
void write(QSettings &store, const QString &key, const KTSettingValue &value);
/// Writes value unless the store holds it already, so that a save that
/// changes nothing leaves the file alone. True when it wrote.
bool update(QSettings &store, const QString &key, const QVariant &value);
/// A money amount (hundredths), kept in 64 bits; a stored value that is not a
/// whole number reads as 0, an absent key gives current back.
qint64 readMoney(const QSettings &store, const QString &key, qint64 current);
/// readInt and readMoney for a value with a range: a stored value outside
/// [low, high] is logged and current kept, never used.
int readIntIn(const QSettings &store, const QString &key, int current, int low, int high);
qint64 readMoneyIn(const QSettings &store, const QString &key, qint64 current, qint64 low, qint64 high);
/// The same for a number with decimals; a stored text that is no number is logged and current kept.
double readDoubleIn(const QSettings &store, const QString &key, double current, double low, double high);
void writeMoney(QSettings &store, const QString &key, qint64 value);

} // namespace KTSettings

} // namespace KT
