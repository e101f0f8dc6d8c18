#pragma once

// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput, which
// libFuzzer calls with generated inputs and replaymain.cpp with the stored ones.

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise of a reader: said on standard error, then the process
// aborts so that libFuzzer keeps the input and the stored-input test fails.
#define FUZZ_CHECK(condition, ...)                                                                                    \
    do {                                                                                                              \
        if (!(condition)) {                                                                                           \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                       \
            std::fprintf(stderr, "  " __VA_ARGS__);                                                                   \
            std::fprintf(stderr, "\n");                                                                               \
            std::abort();                                                                                             \
        }                                                                                                             \
    } while (false)

namespace FuzzSupport {

// The readers warn about what they refuse; thousands of inputs a second would
// drown the fuzzer's own report, so messages are dropped unless asked for.
inline void quietMessages()
{
    if (qEnvironmentVariableIsSet("TAVRINO_FUZZ_VERBOSE"))
        return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

// The application object the engine's threads and the settings need, made once.
inline QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = [] {
        quietMessages();
        return new QCoreApplication(argc, argv);
    }();
    return *app;
}

// A folder of the process's own for the files a target writes and reads back.
inline const QTemporaryDir &workDir()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return *dir;
}

inline QString workFile(const QString &name)
{
    return workDir().filePath(name);
}

} // namespace FuzzSupport
