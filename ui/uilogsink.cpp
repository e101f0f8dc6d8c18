#include "uilogsink.h"

#include <QStandardPaths>

#include <cstdio>

namespace {

QtMessageHandler previousMessageHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static UILogSink sink(UILogSink::defaultLogFile(), previousMessageHandler);
    sink.write(type, context, text);
}

} // namespace

UILogSink::UILogSink(QString logFile, QtMessageHandler next)
    : m_path(std::move(logFile))
    , m_next(next)
{
}

QString UILogSink::defaultLogFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/kt_debug.log");
}

void UILogSink::install()
{
    previousMessageHandler = qInstallMessageHandler(handleMessage);
}

void UILogSink::openOnFirstUse()
{
    if (m_checked)
        return;
    m_checked = true;
    m_file.setFileName(m_path);
    // The player turns the log on by creating the file; it is never created here.
    if (!m_path.isEmpty() && m_file.exists())
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

bool UILogSink::fileLogging()
{
    QMutexLocker lock(&m_mutex);
    openOnFirstUse();
    return m_file.isOpen();
}

void UILogSink::write(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    openOnFirstUse();
    // Debug traces and information stay off standard error: only the debug log keeps them.
    const bool toStandardError = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    // The next handler (the toolkit's own) writes whatever it is given to standard error.
    if (toStandardError && !m_next) {
        std::fputs(qFormatLogMessage(type, context, text).toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
    if (m_file.isOpen()) {
        m_file.write(qFormatLogMessage(type, context, text).toUtf8() + '\n');
        m_file.flush();
    }
    if (m_next && toStandardError)
        m_next(type, context, text);
}
