// The whole program on a display (run it under xvfb-run): with the full roulette
// catalogue and a 10,000-result history,
//   BM_KeyToFrame  a number key clicked on the play screen, to the first frame
//                  that shows the spin (keypad marks, dashboard, lists refreshed)
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_screens [benchmark options]

#include "uimainwindow.h"
#include "uishell.h"
#include "uiwrapper.h"

#include "ktengine.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double g_medianMs = 0;

// Items a repeater makes are children of their parent item, not of its object.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void BM_KeyToFrame(benchmark::State &state)
{
    UIShell shell;
    if (shell.start() != 0) {
        state.SkipWithError("the program did not start");
        return;
    }
    QRandomGenerator random(20240611);
    QList<int> history;
    for (int i = 0; i < KT::KTEngine::maxPlayedValues - 200; ++i)
        history << int(random.bounded(37));
    shell.engine()->playValues(history).waitForFinished();
    // A few methods played, so that the keypad has marks and stakes to refresh.
    for (const char *name : {"1 - Rouge", "Thorp", "S1"})
        shell.engine()->setMethodActive(shell.wrapper()->getMethodId(QString::fromLatin1(name)), true);
    QTest::qWait(500);

    QQuickWindow *window = shell.window();
    bool shown = false;
    bool updated = false;
    QObject::connect(shell.wrapper(), &UIWrapper::summaryChanged, window, [&] { updated = true; });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { shown = updated; }, Qt::DirectConnection);

    std::vector<double> times;
    for (auto _ : state) {
        const int number = int(random.bounded(37));
        QQuickItem *key = findItem(window->contentItem(), QStringLiteral("key%1").arg(number));
        const QPointF centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2));
        updated = shown = false;
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        while (!shown && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
        QTest::qWait(30); // the next click, as a player would
    }
    std::sort(times.begin(), times.end());
    g_medianMs = times[times.size() / 2];
    state.counters["median_ms"] = g_medianMs;
    state.counters["worst_ms"] = times.back();
    state.counters["played"] = double(shell.engine()->playedValues().size());
}
BENCHMARK(BM_KeyToFrame)->UseManualTime()->Iterations(51)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home; // the player's settings stay untouched
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    UIShell::prepareProcess();
    QGuiApplication application(argc, argv);
    UIShell::setIdentity();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-52s %7.1f ms   <= 50 ms: %s\n", "key click to the frame that shows the spin, median", g_medianMs,
                g_medianMs <= 50 ? "ok" : "MISSED");
    return 0;
}
