#include "quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace QuitSignals {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may do next to nothing: it writes one byte to a socket,
// which the event loop reads. Both ends stay open for the life of the process,
// so that a late signal never writes to a descriptor reused for a file.
int sockets[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1); // non-blocking: a full socket drops it
    errno = saved;
}

bool listen()
{
    if (!QCoreApplication::instance())
        return false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning("Cannot listen for the signals to quit: no socket");
        return false;
    }
    for (const int end : sockets)
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);

    auto *notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        while (::read(sockets[1], bytes, sizeof bytes) > 0) {
        }
        qDebug("Asked to quit by a signal");
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool caught = true;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        caught = ::sigaction(signal, &action, nullptr) == 0 && caught;
    return caught;
}

} // namespace

bool install()
{
    static const bool listening = listen();
    return listening;
}

#else

bool install()
{
    return false; // no such signals: the system closes the window instead
}

#endif

} // namespace QuitSignals
