#include "ktsettings.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

namespace KT::KTSettings {

namespace {

// The INI text of the toolkit, made and read by its own INI format on a
// scratch file: only the writing of the final file is this format's own.
bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    QTemporaryFile copy;
    const QByteArray bytes = device.readAll();
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return ini.status() == QSettings::NoError;
}

bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    QTemporaryFile scratch;
    if (!scratch.open())
        return false;
    scratch.close();
    {
        QSettings ini(scratch.fileName(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // The scratch file may itself have been cut short by a full disk: it is
    // read back (afresh: the toolkit keeps what it wrote in memory) before
    // anything is written in place.
    QFile text(scratch.fileName());
    if (!text.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = text.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap written;
    if (!readIni(buffer, written) || written.size() != map.size())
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

void writeMoney(QSettings &store, const QString &key, qint64 value)
{
    store.setValue(key, value);
}

} // namespace KT::KTSettings
