// tavrino-planner: the bet-planning service on its own, for a player who
// wants it apart from the program (which runs the same rules inside itself).
//   tavrino-planner [--port N] [--address A]
#include "ktplannerserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino-planner"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers POST /games/1 with the chip clicks of a bet."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port to listen on (0: any free one)."),
                                  QStringLiteral("N"), QStringLiteral("8765"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("The address to listen on; only this computer by default."),
                                     QStringLiteral("A"), QStringLiteral("127.0.0.1"));
    parser.addOptions({port, address});
    parser.process(application);

    bool portIsNumber = false;
    // "70000" is a number but above 65535, and is refused below with exit code 2.
    const uint wanted = parser.value(port).toUInt(&portIsNumber);
    // Only a numeric address is read: a name such as "localhost" gives a null address and is
    // refused.
    const QHostAddress host(parser.value(address));
    if (!portIsNumber || wanted > 65535 || host.isNull()) {
        std::fprintf(stderr, "tavrino-planner: --port takes 0 to 65535 and --address an IP address\n");
        return 2;
    }
    KT::KTPlannerServer server;
    // Port 0 lets the system choose; listening holds the port actually used, printed below.
    const quint16 listening = server.listen(host, quint16(wanted));
    if (listening == 0) {
        std::fprintf(stderr, "tavrino-planner: cannot listen on %s port %u\n", qPrintable(host.toString()), wanted);
        // Exit code 1 for a failed listen, 2 for bad options.
        return 1;
    }
    std::printf("tavrino-planner: http://%s:%u/games/1\n", qPrintable(host.toString()), unsigned(listening));
    // Flushed so the line is out before exec() blocks, even when stdout is a fully buffered pipe.
    std::fflush(stdout);
    // Connections are served on the event loop until the application quits.
    return application.exec();
}
