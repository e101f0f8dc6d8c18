// tavrino-cli: plays a recorded history through the engine (backtesting) and
// prints the final state of the game and of every method.

#include "history.h"
#include "options.h"
#include "output.h"
#include "replay.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace KT::Cli;

namespace {

// The engine refuses a result above its money limit with this warning; the
// replay counts the refusals and reports them once.
constexpr char playLimitWarning[] = "Reach max play limits";

// Every message is one line: "tavrino-cli: " and a text starting in lower case,
// "warning: " first for what does not stop the run.
void printLine(const char *kind, QString message)
{
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    std::fprintf(stderr, "tavrino-cli: %s%s\n", kind, message.toLocal8Bit().constData());
}

void printError(const QString &message)
{
    printLine("", message);
}

void printWarning(const QString &message)
{
    printLine("warning: ", message);
}

// Debug traces of the engine are dropped; its warnings go to standard error.
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message == QLatin1String(playLimitWarning))
        return;
    printWarning(message);
}

int usageError(const QString &message, const QString &help)
{
    printError(QStringLiteral("%1 (see '%2')").arg(message, help));
    return ExitUsage;
}

// False, with the reason said, when standard output cannot take the text (a full
// disk, a closed pipe).
bool writeOut(const QByteArray &text)
{
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    if (written && std::fflush(stdout) == 0)
        return true;
    printError(QStringLiteral("cannot write standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return false;
}

// Whether two paths name one file (through links too); false when either is absent.
bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

// The trace must not write over what the run reads.
QString traceClash(const ReplayOptions &options)
{
    if (options.trace.isEmpty() || options.traceToStandardOutput())
        return {};
    const bool standardInput = options.input.isEmpty() || options.input == QLatin1String("-");
    if (!standardInput && sameFile(options.trace, options.input))
        return QStringLiteral("--trace %1 would write over the history file").arg(options.trace);
    for (const QString &file : options.userMethods) {
        if (sameFile(options.trace, file))
            return QStringLiteral("--trace %1 would write over the methods file").arg(options.trace);
    }
    return {};
}

int replay(const QStringList &arguments)
{
    const ParsedReplay parsed = parseReplayArguments(arguments);
    if (!parsed.error.isEmpty())
        return usageError(parsed.error, QStringLiteral("tavrino-cli replay --help"));
    if (parsed.help)
        return writeOut(replayHelp().toUtf8()) ? ExitOk : ExitUnreadable;
    const ReplayOptions &options = parsed.options;
    if (const QString clash = traceClash(options); !clash.isEmpty())
        return usageError(clash, QStringLiteral("tavrino-cli replay --help"));

    History history;
    QString error;
    if (!readHistory(options.input, options.baccarat, &history, &error)) {
        printError(error);
        return ExitUnreadable;
    }

    Replay game(options);
    int status = ExitOk;
    if (!game.prepare(&error, &status)) {
        printError(error);
        return status;
    }

    for (const QString &warning : game.warnings())
        printWarning(warning);
    if (history.skipped > 0)
        printWarning(QStringLiteral("skipped %1 line(s) that are not a result").arg(history.skipped));
    constexpr int limit = KT::KTEngine::maxPlayedValues;
    std::optional<int> truncatedAt;
    if (history.results.size() > limit) {
        printWarning(QStringLiteral("the history holds %1 results; only the first %2 are played")
                         .arg(history.results.size())
                         .arg(limit));
        history.results.resize(limit);
        truncatedAt = limit;
    }

    // A bar only where a person watches, and only when the wait is noticeable.
    const bool showProgress = isatty(STDERR_FILENO) && history.results.size() >= 500;
    if (!game.play(history.results, showProgress)) {
        printError(game.traceError());
        return ExitUnreadable;
    }
    if (game.refused() > 0)
        printWarning(QStringLiteral("the engine refused the last %1 result(s): capital and stake above its limit")
                         .arg(game.refused()));

    const ReplayReport report = game.report(history.skipped, truncatedAt);
    if (report.results == 0) {
        printWarning(history.results.isEmpty()
                         ? QStringLiteral("nothing was played: the history holds no result of %1")
                               .arg(options.baccarat ? QStringLiteral("baccarat (P, B, T)")
                                                     : QStringLiteral("roulette (0-36)"))
                         : QStringLiteral("nothing was played: the engine refused every result"));
    }
    QByteArray text;
    switch (options.format) {
    case OutputFormat::json:
        text = formatJson(report);
        break;
    case OutputFormat::table:
        text = formatTable(report);
        break;
    case OutputFormat::csv:
        text = formatCsv(report);
        break;
    }
    return writeOut(text) ? ExitOk : ExitUnreadable;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino-cli"));
    qInstallMessageHandler(messageHandler);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"), QStringLiteral("tavrino-cli --help"));
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("replay"))
        return replay(arguments);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help"))
        return writeOut(programHelp().toUtf8()) ? ExitOk : ExitUnreadable;
    return usageError(QStringLiteral("unknown command '%1'").arg(command), QStringLiteral("tavrino-cli --help"));
}
