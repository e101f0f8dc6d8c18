// tavrino-cli: plays a recorded history through the engine (backtesting) and
// prints the final state of the game and of every method.

#include "history.h"
#include "options.h"
#include "output.h"
#include "replay.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

using namespace KT::Cli;

namespace {

// The engine refuses a result above its money limit with this warning; the
// replay counts the refusals and reports them once.
constexpr char playLimitWarning[] = "Reach max play limits";

// Debug traces of the engine are dropped; warnings go to standard error.
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message == QLatin1String(playLimitWarning))
        return;
    std::fprintf(stderr, "tavrino-cli: warning: %s\n", message.toLocal8Bit().constData());
}

void printError(const QString &message)
{
    std::fprintf(stderr, "tavrino-cli: %s\n", message.toLocal8Bit().constData());
}

int usageError(const QString &message, const QString &help)
{
    printError(QStringLiteral("%1 (see '%2')").arg(message, help));
    return ExitUsage;
}

void writeOut(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

int replay(const QStringList &arguments)
{
    const ParsedReplay parsed = parseReplayArguments(arguments);
    if (!parsed.error.isEmpty())
        return usageError(parsed.error, QStringLiteral("tavrino-cli replay --help"));
    if (parsed.help) {
        writeOut(replayHelp().toUtf8());
        return ExitOk;
    }
    const ReplayOptions &options = parsed.options;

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

    if (history.skipped > 0)
        printError(QStringLiteral("skipped %1 line(s) that are not a result").arg(history.skipped));
    constexpr int limit = KT::KTEngine::maxPlayedValues;
    if (history.results.size() > limit) {
        printError(QStringLiteral("the history holds %1 results; only the first %2 are played")
                       .arg(history.results.size())
                       .arg(limit));
        history.results.resize(limit);
    }

    // A bar only where a person watches, and only when the wait is noticeable.
    const bool showProgress = isatty(STDERR_FILENO) && history.results.size() >= 500;
    game.play(history.results, showProgress);
    if (game.refused() > 0)
        printError(QStringLiteral("the engine refused the last %1 result(s): capital and stake above its limit")
                       .arg(game.refused()));

    const ReplayReport report = game.report(history.skipped);
    switch (options.format) {
    case OutputFormat::json:
        writeOut(formatJson(report));
        break;
    case OutputFormat::table:
        writeOut(formatTable(report));
        break;
    case OutputFormat::csv:
        writeOut(formatCsv(report));
        break;
    }
    return ExitOk;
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
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        writeOut(programHelp().toUtf8());
        return ExitOk;
    }
    return usageError(QStringLiteral("unknown command '%1'").arg(command), QStringLiteral("tavrino-cli --help"));
}
