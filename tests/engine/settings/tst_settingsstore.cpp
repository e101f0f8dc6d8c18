// The settings store works on the game through KTSettingsHost alone: this test
// links the settings library without the engine and stands in for it.

#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsettingshost.h"
#include "ktsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace KT;

namespace {

// The choices a game holds, without a game; counts what the store asks of it.
class FakeHost : public KTSettingsHost
{
public:
    FakeHost() { montantes.reinitialise(false); }

    bool isBaccarat() const override { return false; }
    QString settingsDirectory() const override { return {}; }
    KTSettingsStore *settingsStore() const override { return nullptr; }

    KTFinancial financial() const override { return money; }
    void setFinancial(const KTFinancial &config) override { money = config; }
    KTEngineConfig engineConfig() const override { return config; }
    void setEngineConfig(const KTEngineConfig &value) override { config = value; }
    int methodSortType() const override { return sortType; }
    void setMethodSortType(int type) override { sortType = type; }
    void readMontantes(const std::function<void(const KTMontanteRegistry &)> &read) const override
    {
        read(montantes);
    }
    bool changeMontantes(const std::function<bool(KTMontanteRegistry &)> &change) override
    {
        return change(montantes);
    }
    void setProfilePath(const QString &) override {}

    void forEachState(const std::function<void(KTMethodState &)> &) const override {}
    KTMethodState *stateById(int) const override { return nullptr; }
    int nextMethodId() const override { return 0; }
    void addMethodState(std::unique_ptr<KTMethodState>) override {}
    int removeMethodStates(const std::function<bool(const KTMethod &)> &) override { return 0; }
    void methodChanged(int) override {}
    void parametersChanged(const QList<KTMethodState *> &) override { ++parameterPasses; }
    void refreshStates(bool) override {}

    void watchChanges(QObject *context, const std::function<void()> &changed) override
    {
        watcher = context;
        onChange = changed;
    }
    // As the engine does: the report reaches the watcher in its own thread.
    void reportChange() { QMetaObject::invokeMethod(watcher.data(), onChange); }

    KTFinancial money;
    KTEngineConfig config;
    int sortType = 2;
    KTMontanteRegistry montantes;
    int parameterPasses = 0;
    QPointer<QObject> watcher;
    std::function<void()> onChange;
};

QString storedValue(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

// Counts the saves the store makes by itself (it logs each one).
int saves = 0;
QtMessageHandler previousHandler = nullptr;

void countSaves(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("SETTINGS SAVED ")))
        ++saves;
    previousHandler(type, context, text);
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The stores and the player's files beside them live in a private directory.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
        QDir::setCurrent(m_home.path());
        previousHandler = qInstallMessageHandler(countSaves);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void loadsIntoTheHost()
    {
        {
            QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("load"),
                           QStringLiteral("engine"));
            file.setValue(QStringLiteral("financial/cs/jeton"), 250);
            file.setValue(QStringLiteral("engine/playInBlock"), true);
            file.setValue(QStringLiteral("engine/shortTermCount"), 80);
            file.setValue(QStringLiteral("engine/sortType"), 5);
        }
        FakeHost host;
        KTSettingsStore(QStringLiteral("load"), false).loadSettings(host);
        QCOMPARE(host.money.csConfig.jetonOrigine, KTMoney(250));
        QVERIFY(host.config.playInBlock);
        QCOMPARE(host.config.shortTermCount, 80);
        QCOMPARE(host.sortType, 5);
        QCOMPARE(host.parameterPasses, 1); // the states' parameters follow, even when there are none
    }

    // What the host reports changed is saved within the delay, a burst in one
    // save, whichever thread reports it; what it does not report waits.
    void savesWhatTheHostReports()
    {
        FakeHost host;
        KTSettingsStore store(QStringLiteral("reports"), false);
        store.saveChangesOf(host);
        QVERIFY(host.watcher);
        const QString path = store.fileName();
        const QString key = QStringLiteral("engine/truncateCount");

        host.config.truncateCount = 21;
        QTest::qWait(2 * KTSettingsStore::saveDelayMs);
        QVERIFY(storedValue(path, key).isEmpty());

        saves = 0;
        for (int i = 0; i < 3; ++i)
            host.reportChange();
        QTRY_COMPARE(storedValue(path, key), QStringLiteral("21"));
        QTest::qWait(2 * KTSettingsStore::saveDelayMs);
        QCOMPARE(saves, 1);

        host.config.truncateCount = 34;
        std::thread([&host] { host.reportChange(); }).join();
        QTRY_COMPARE(storedValue(path, key), QStringLiteral("34"));
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
