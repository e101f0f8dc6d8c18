// tavrino: the desktop program.
#include "platform/quitsignals.h"
#include "uilogsink.h"
#include "uishell.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    UIShell::prepareProcess();
    QGuiApplication application(argc, argv);
    UIShell::setIdentity();
    UILogSink::install();
    // A log-out or a shut-down quits as the close button does: the settings are saved.
    QuitSignals::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Roulette assistant: type each spin, follow the methods, bet with a progression."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption baccarat(QStringLiteral("baccarat"),
                                      QStringLiteral("Play baccarat instead of roulette."));
    parser.addOption(baccarat);
    parser.process(application);

    UIShellOptions options;
    options.baccarat = parser.isSet(baccarat);
    UIShell shell(options);
    if (const int status = shell.start(); status != 0)
        return status;

    qWarning("Z3");
    return QCoreApplication::exec();
}
