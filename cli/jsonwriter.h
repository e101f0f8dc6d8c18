#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace KT::Cli {

class JsonArray;

/// A JSON object written compactly, members in the order they are added.
class JsonObject
{
public:
    JsonObject &add(QStringView key, int value);
    JsonObject &add(QStringView key, qint64 value);
    /// A value that is not a finite number is written as null.
    JsonObject &add(QStringView key, double value);
    JsonObject &add(QStringView key, std::optional<double> value);
    JsonObject &add(QStringView key, bool value);
    JsonObject &add(QStringView key, const QString &value);
    JsonObject &add(QStringView key, const QList<int> &values);
    JsonObject &add(QStringView key, const QStringList &values);
    JsonObject &add(QStringView key, const JsonObject &value);
    JsonObject &add(QStringView key, const JsonArray &value);
    JsonObject &addNull(QStringView key);
    // A literal would otherwise be taken as a bool.
    JsonObject &add(QStringView key, const char *value) = delete;

    QByteArray text() const { return '{' + m_text + '}'; }

private:
    JsonObject &addRaw(QStringView key, const QByteArray &json);

    QByteArray m_text;
};

/// A JSON array written compactly.
class JsonArray
{
public:
    JsonArray &append(const JsonObject &value);

    QByteArray text() const { return '[' + m_text + ']'; }

private:
    QByteArray m_text;
};

/// A JSON string literal.
QByteArray jsonString(QStringView text);
/// A JSON number; null when the value is not finite.
QByteArray jsonNumber(double value);

} // namespace KT::Cli
