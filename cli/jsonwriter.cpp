#include "jsonwriter.h"

#include <QLocale>

#include <cmath>

namespace KT::Cli {

QByteArray jsonString(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

QByteArray jsonNumber(double value)
{
    if (!std::isfinite(value))
        return QByteArrayLiteral("null");
    // The shortest text that reads back as the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
}

JsonObject &JsonObject::addRaw(QStringView key, const QByteArray &json)
{
    if (!m_text.isEmpty())
        m_text += ',';
    m_text += jsonString(key) + ':' + json;
    return *this;
}

JsonObject &JsonObject::add(QStringView key, int value)
{
    return addRaw(key, QByteArray::number(value));
}

JsonObject &JsonObject::add(QStringView key, qint64 value)
{
    return addRaw(key, QByteArray::number(value));
}

JsonObject &JsonObject::add(QStringView key, double value)
{
    return addRaw(key, jsonNumber(value));
}

JsonObject &JsonObject::add(QStringView key, std::optional<double> value)
{
    return value ? add(key, *value) : addNull(key);
}

JsonObject &JsonObject::add(QStringView key, bool value)
{
    return addRaw(key, value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

JsonObject &JsonObject::add(QStringView key, const QString &value)
{
    return addRaw(key, jsonString(value));
}

JsonObject &JsonObject::add(QStringView key, const QList<int> &values)
{
    QByteArray json = "[";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            json += ',';
        json += QByteArray::number(values[i]);
    }
    return addRaw(key, json + ']');
}

JsonObject &JsonObject::add(QStringView key, const QStringList &values)
{
    QByteArray json = "[";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            json += ',';
        json += jsonString(values[i]);
    }
    return addRaw(key, json + ']');
}

JsonObject &JsonObject::add(QStringView key, const JsonObject &value)
{
    return addRaw(key, value.text());
}

JsonObject &JsonObject::add(QStringView key, const JsonArray &value)
{
    return addRaw(key, value.text());
}

JsonObject &JsonObject::addNull(QStringView key)
{
    return addRaw(key, QByteArrayLiteral("null"));
}

JsonArray &JsonArray::append(const JsonObject &value)
{
    if (!m_text.isEmpty())
        m_text += ',';
    m_text += value.text();
    return *this;
}

} // namespace KT::Cli
