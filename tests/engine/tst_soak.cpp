// A short seeded game of play, cancel, truncation, settings changes, saves and
// restarts, checked after every step against an engine that is never torn down
// (what is saved and read back at a restart makes the same game) and against a
// fresh replay of the results (tavrino-soak plays the long one).

#include "soakrun.h"

#include <QTemporaryDir>
#include <QTest>

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void shortGame_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64(1);
        QTest::newRow("seed 20261213") << quint64(20261213);
    }

    void shortGame()
    {
        QFETCH(quint64, seed);
        QTemporaryDir directory;
        KT::Soak::Options options;
        options.seed = seed;
        options.steps = 800;
        options.directory = directory.path();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        const KT::Soak::Result result = KT::Soak::run(options);
        qInstallMessageHandler(previous);
        QVERIFY2(result.difference.isEmpty(), qPrintable(result.difference));
        QCOMPARE(result.stepsDone, options.steps);
        QVERIFY(result.restarts > 0);
    }
};

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
