#pragma once

#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

/// Where the program's messages go: warnings, errors and fatal messages to
/// standard error (through the next handler when there is one), every message
/// to the debug log file when that file already exists at the first message.
/// Entered from any thread.
class UILogSink
{
public:
    /// logFile: looked for at the first message; never created.
    explicit UILogSink(QString logFile, QtMessageHandler next = nullptr);

    void write(QtMsgType type, const QMessageLogContext &context, const QString &text);
    bool fileLogging();

    /// The debug log file: "kt_debug.log" in the per-user application data folder.
    static QString defaultLogFile();
    /// Makes a process-wide sink over defaultLogFile() the message handler.
    static void install();

private:
    void openOnFirstUse();

    QMutex m_mutex;
    QString m_path;
    QtMessageHandler m_next;
    QFile m_file;
    bool m_checked = false;
};
