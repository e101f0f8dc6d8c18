// tavrino: the desktop program.
#include "platform/quitsignals.h"
#include "uilogsink.h"
#include "uishell.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

#include <cstring>

namespace {

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption baccarat;
};

Options addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Roulette assistant: type each spin, follow the methods, bet with a progression."));
    Options options{parser.addHelpOption(), parser.addVersionOption(),
                    QCommandLineOption(QStringLiteral("baccarat"), QStringLiteral("Play baccarat instead of roulette."))};
    parser.addOption(options.baccarat);
    return options;
}

// True when the command line asks for the help or the version text.
bool asksForText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char *name : {"-h", "--help", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], name) == 0)
                return true;
        }
    }
    return false;
}

// Prints the help or version text and ends the process, before any GUI
// application exists: the text needs no display. Returns when the command
// line asks for neither after all.
void printTextWithoutDisplay(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    UIShell::setIdentity();
    QCommandLineParser parser;
    const Options options = addOptions(parser);
    // The options of the GUI application (-platform, ...) are unknown here: not an error.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(options.version))
        parser.showVersion();
    if (parser.isSet(options.help))
        parser.showHelp();
}

} // namespace

int main(int argc, char *argv[])
{
    UIShell::prepareProcess();
    if (asksForText(argc, argv))
        printTextWithoutDisplay(argc, argv);

    QGuiApplication application(argc, argv);
    UIShell::setIdentity();
    UILogSink::install();
    // A log-out or a shut-down quits as the close button does: the settings are saved.
    QuitSignals::install();

    QCommandLineParser parser;
    const Options options = addOptions(parser);
    parser.process(application);

    UIShellOptions shellOptions;
    shellOptions.baccarat = parser.isSet(options.baccarat);
    UIShell shell(shellOptions);
    if (const int status = shell.start(); status != 0)
        return status;

    qWarning("Z3");
    return QCoreApplication::exec();
}
