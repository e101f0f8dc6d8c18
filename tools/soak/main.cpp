// tavrino-soak [--seed N] [--steps N] [--spacing N] [--twin-only]: a long seeded game of
// play, cancel, truncation, settings changes, saves and restarts, checked after
// every step against an engine never restarted and a fresh replay. Exit 0 when
// they agreed throughout; 1 with the seed and step of the first difference.

#include "soakrun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A long seeded game checked against its references."));
    parser.addHelpOption();
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The game's seed (1)."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption steps(QStringLiteral("steps"), QStringLiteral("How many steps (100000)."),
                                   QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption spacing(QStringLiteral("spacing"),
                                     QStringLiteral("One built-in method in N is played (40)."), QStringLiteral("N"),
                                     QStringLiteral("40"));
    const QCommandLineOption twinOnly(QStringLiteral("twin-only"),
                                      QStringLiteral("Compare with the engine never torn down only, not with a fresh replay."));
    parser.addOptions({seed, steps, spacing, twinOnly});
    parser.process(app);

    // The engine's own log would drown the progress lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir directory;
    KT::Soak::Options options;
    options.seed = parser.value(seed).toULongLong();
    options.steps = parser.value(steps).toInt();
    options.methodSpacing = std::max(1, parser.value(spacing).toInt());
    options.directory = directory.path();
    options.freshReplay = !parser.isSet(twinOnly);
    QElapsedTimer timer;
    timer.start();
    options.progress = [&timer](const QString &line) {
        std::printf("%s (%.0f s)\n", qPrintable(line), timer.elapsed() / 1000.0);
        std::fflush(stdout);
    };
    const KT::Soak::Result result = KT::Soak::run(options);
    std::printf("%d steps (%d results played, %d restarts) in %.1f s\n", result.stepsDone, result.spins,
                result.restarts, timer.elapsed() / 1000.0);
    if (!result.difference.isEmpty()) {
        std::printf("DIFFERENCE: %s\n", qPrintable(result.difference));
        return 1;
    }
    std::printf("no difference\n");
    return 0;
}
