#include "ktsettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <cmath>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace KT::KTSettings {

namespace {

const QLatin1String scratchMark(".scratch-");

// Where the scratch copies of a settings file go: beside it, named after it,
// so that those a killed save leaves are found and removed at the next start.
QString scratchTemplate(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    const QString name = file ? file->fileName() : QString();
    if (name.isEmpty())
        return QDir::temp().filePath(QStringLiteral("settings") + scratchMark + QStringLiteral("XXXXXX"));
    return QFileInfo(name).absoluteFilePath() + scratchMark + QStringLiteral("XXXXXX");
}

// The INI text of the toolkit, made and read by its own INI format on a
// scratch file: only the writing of the final file is this format's own.
bool parseIni(const QByteArray &bytes, const QString &scratchName, QSettings::SettingsMap &map)
{
    QTemporaryFile copy(scratchName);
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return ini.status() == QSettings::NoError;
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    return parseIni(device.readAll(), scratchTemplate(device), map);
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QString scratchName = scratchTemplate(device);
    QTemporaryFile scratch(scratchName);
    if (!scratch.open())
        return false;
    scratch.close();
    {
        QSettings ini(scratch.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        sync(ini);
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // The scratch file may itself have been cut short by a full disk: it is
    // read back (afresh: the toolkit keeps what it wrote in memory) before
    // anything is written in place.
    QFile text(scratch.fileName());
    if (!text.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = text.readAll();
    QSettings::SettingsMap written;
    if (!parseIni(bytes, scratchName, written) || written.size() != map.size())
        return false;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (written.value(it.key()).toString() != it.value().toString())
            return false;
    }
    // Flushed here, so that a failure fails the save before the file is swapped in.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return device.write(bytes) == bytes.size() && (!file || file->flush());
}

} // namespace

QSettings::Format iniFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni);
    return format;
}

int removeLeftoverScratch(const QString &file)
{
    const QFileInfo info(file);
    QDir directory = info.absoluteDir();
    int removed = 0;
    // The scratch files themselves and the toolkit's lock and save files of each,
    // and the file's own save copies: the toolkit names them after it, a dot
    // and six letters or digits.
    const QRegularExpression saveCopy(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QStringList names =
        directory.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const bool scratch = name.startsWith(info.fileName() + scratchMark) || saveCopy.match(name).hasMatch();
        if (scratch && directory.remove(name))
            ++removed;
    }
    if (removed > 0)
        qDebug().noquote() << QStringLiteral("Removed %1 scratch files of %2").arg(removed).arg(file);
    return removed;
}

bool removeUnheldLock(const QString &file)
{
    const QString lock = QFileInfo(file).absoluteFilePath() + QStringLiteral(".lock");
#ifdef Q_OS_UNIX
    // A process that holds the lock keeps it open and flock()ed from the moment
    // it makes it; a lock that can be flock()ed here is held by no one.
    const int handle = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool unheld = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    const bool removed = unheld && ::unlink(QFile::encodeName(lock).constData()) == 0;
    ::close(handle);
#else
    // Elsewhere a lock that a process holds open cannot be removed.
    const bool removed = QFile::exists(lock) && QFile::remove(lock);
#endif
    if (removed)
        qDebug().noquote() << QStringLiteral("Removed the unheld lock ") + lock;
    return removed;
}

void sync(QSettings &store)
{
    removeUnheldLock(store.fileName());
    store.sync();
}

KTSettingValue fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toInt();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList: {
        const QString joined = value.toStringList().join(u',');
        qDebug().noquote() << QStringLiteral("QMetaType::QStringList ") + joined;
        return joined;
    }
    default:
        qDebug().noquote() << QStringLiteral("UNKOWN type ") + QString::number(value.typeId());
        return std::monostate{};
    }
}

QVariant toVariant(const KTSettingValue &value)
{
    return std::visit(
        [](const auto &v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else
                return QVariant::fromValue(v);
        },
        value);
}

bool toBool(const KTSettingValue &value)
{
    if (const bool *b = std::get_if<bool>(&value))
        return *b;
    if (const int *i = std::get_if<int>(&value))
        return *i == 1;
    if (const QString *s = std::get_if<QString>(&value))
        return *s == QLatin1String("true") || *s == QLatin1String("1");
    return false;
}

int toInt(const KTSettingValue &value)
{
    if (const int *i = std::get_if<int>(&value))
        return *i;
    if (const QString *s = std::get_if<QString>(&value))
        return s->toInt(nullptr, 10); // 0 when not a number
    return 0;
}

double toDouble(const KTSettingValue &value)
{
    if (const double *d = std::get_if<double>(&value))
        return *d;
    if (const int *i = std::get_if<int>(&value))
        return *i;
    if (const QString *s = std::get_if<QString>(&value))
        return s->toDouble();
    return 0.0;
}

QString toText(const KTSettingValue &value)
{
    if (const QString *s = std::get_if<QString>(&value))
        return *s;
    return {};
}

KTSettingValue read(const QSettings &store, const QString &key, const KTSettingValue &current)
{
    if (!store.contains(key))
        return current;
    const KTSettingValue stored = fromVariant(store.value(key));
    return std::visit(
        [&stored](const auto &v) -> KTSettingValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return toBool(stored);
            else if constexpr (std::is_same_v<T, int>)
                return toInt(stored);
            else if constexpr (std::is_same_v<T, double>)
                return toDouble(stored);
            else if constexpr (std::is_same_v<T, QString>)
                return toText(stored);
            else
                return stored;
        },
        current);
}

bool readBool(const QSettings &store, const QString &key, bool current)
{
    return std::get<bool>(read(store, key, current));
}

int readInt(const QSettings &store, const QString &key, int current)
{
    return std::get<int>(read(store, key, current));
}

QString readText(const QSettings &store, const QString &key, const QString &current)
{
    return std::get<QString>(read(store, key, current));
}

void write(QSettings &store, const QString &key, const KTSettingValue &value)
{
    store.setValue(key, toVariant(value));
}

bool update(QSettings &store, const QString &key, const QVariant &value)
{
    // Compared as the file holds them: a value read back from the file is its text.
    if (store.contains(key) && store.value(key).toString() == value.toString())
        return false;
    store.setValue(key, value);
    return true;
}

qint64 readMoney(const QSettings &store, const QString &key, qint64 current)
{
    if (!store.contains(key))
        return current;
    // Amounts are 64-bit: read the stored text or number whole rather than
    // through the 32-bit int of a setting value.
    bool ok = false;
    const qint64 value = store.value(key).toLongLong(&ok);
    return ok ? value : 0;
}

namespace {

template <typename Number>
Number inRange(const QString &key, Number value, Number current, Number low, Number high)
{
    if ((value >= low && value <= high) || value == current)
        return value; // a default of the method's own outside the range is no fault of the file
    qWarning().noquote() << QStringLiteral("Setting %1 = %2 is outside %3 to %4: %5 kept")
                                .arg(key)
                                .arg(value)
                                .arg(low)
                                .arg(high)
                                .arg(current);
    return current;
}

} // namespace

int readIntIn(const QSettings &store, const QString &key, int current, int low, int high)
{
    if (!store.contains(key))
        return current;
    // A text that is no number reads as 0, which the range then judges.
    return inRange(key, readInt(store, key, current), current, low, high);
}

qint64 readMoneyIn(const QSettings &store, const QString &key, qint64 current, qint64 low, qint64 high)
{
    if (!store.contains(key))
        return current;
    return inRange(key, readMoney(store, key, current), current, low, high);
}

double readDoubleIn(const QSettings &store, const QString &key, double current, double low, double high)
{
    if (!store.contains(key))
        return current;
    const QVariant stored = store.value(key);
    bool number = false;
    const double value = stored.typeId() == QMetaType::Double ? stored.toDouble(&number)
                                                              : stored.toString().trimmed().toDouble(&number);
    // Not a number at all (nor a finite one) is never a place: the range refuses it.
    return inRange(key, number && std::isfinite(value) ? value : qQNaN(), current, low, high);
}

void writeMoney(QSettings &store, const QString &key, qint64 value)
{
    store.setValue(key, value);
}

} // namespace KT::KTSettings
