/*
 * Checks how the engine's settings store reads, range-checks, saves and cleans up its files, and
 * how profiles of shown methods are encoded and loaded. Each test builds a KTEngine, usually calls
 * reloadMethods, and then turns the store on with setSettingsEnabled under a store name of its
 * own. Changes go through the engine's setters and are verified either after a restart or on disk
 * through onDisk, which reads a copy so the process's own QSettings cache cannot answer.
 * initTestCase must run first, because it points every user-scope INI store and the working
 * directory at m_home. The timing tests wait twice saveDelayMs before measuring, so the store's
 * first look at the file is already behind them.
 */
#include "enginefixture.h"
#include "ktengine.h"
#include "ktmethodinterfaces.h"
#include "ktmethodstate.h"
#include "ktmontante.h"
#include "ktprofile.h"
#include "ktsettings.h"
#include "ktsettingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <functional>

using namespace KT;
using namespace KT::Testing;

namespace {

// Linear search by method name that returns the first match or nullptr. The callers dereference
// the result, so every name they pass must exist after reloadMethods.
KTMethodState *find(const KTEngine &engine, const QString &name)
{
    for (KTMethodState *state : engine.methodStates()) {
        if (state->method()->name() == name)
            return state;
    }
    return nullptr;
}

bool shownInPro(const KTMethodState *state)
{
    // Tests only the Pro bit of the visibility mask; the Split bit is set and read separately.
    return state->visibilityMask() & KTMethodState::VisiblePro;
}

// Returns the four bytes of value in little-endian order, the layout profileEncoding shows for the
// entry count.
QByteArray int32le(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An absent or unreadable file gives an empty array, which the save checks treat as not
    // written yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A key as the file on the disk holds it, read from a copy: a store on the
// file itself would answer from what this process holds in memory.
QString onDisk(const QString &path, const QString &key)
{
    // The copy sits beside the file and is deleted when copy goes out of scope. A failed open, a
    // short write or a failed flush returns an empty string, so a polling check just tries again.
    QTemporaryFile copy(QFileInfo(path).absolutePath() + QStringLiteral("/copy-XXXXXX.ini"));
    const QByteArray bytes = fileBytes(path);
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return {};
    // The value comes back as text, so callers compare it against strings such as "true" or "30".
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key).toString();
}

// Counts the saves the store makes by itself.
struct SaveCounter {
    // These members are static because qInstallMessageHandler takes a plain function pointer. The
    // lambda therefore cannot capture, and it reaches the count and the earlier handler through
    // these members.
    static inline int saves = 0;
    static inline QtMessageHandler previous = nullptr;
    SaveCounter()
    {
        saves = 0;
        // Every message still goes on to the handler installed before, so the test's normal
        // message handling sees it too. Only one SaveCounter should live at a time, since a second
        // would overwrite previous.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.startsWith(QLatin1String("SETTINGS SAVED ")))
                ++saves;
            previous(type, context, text);
        });
    }
    // Puts the earlier handler back when the counter goes out of scope.
    ~SaveCounter() { qInstallMessageHandler(previous); }
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QTemporaryDir creates the directory when the fixture is built, and every later path
        // depends on it.
        QVERIFY(m_home.isValid());
        // Every store of this test lives in a private directory.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
        // Relative file names also resolve inside m_home, such as the bare methods file name used
        // when no store is on.
        QDir::setCurrent(m_home.path());
    }

    void typedReads_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asText");
        QTest::newRow("true") << QByteArray("true") << true << 0 << "true";
        QTest::newRow("1") << QByteArray("1") << true << 1 << "1";
        QTest::newRow("yes") << QByteArray("yes") << false << 0 << "yes";
        QTest::newRow("false") << QByteArray("false") << false << 0 << "false";
        QTest::newRow("number") << QByteArray("42") << false << 42 << "42";
        QTest::newRow("negative") << QByteArray("-7") << false << -7 << "-7";
        QTest::newRow("list") << QByteArray("a, b, c") << false << 0 << "a,b,c";
    }
    void typedReads()
    {
        QFETCH(QByteArray, stored);
        // One file per row: the store caches what it read from a path.
        const QString path = m_home.filePath(QStringLiteral("typed-%1.ini").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[group]\nkey=" + stored + "\n");
        file.close();
        const QSettings store(path, QSettings::IniFormat);
        // currentDataTag() is not null inside a data row, so the default passed to readBool is
        // false. Only "true" and "1" read as true, and a present value that is not a number reads
        // as 0 rather than the default 99.
        QTEST(KTSettings::readBool(store, QStringLiteral("group/key"), !QTest::currentDataTag()), "asBool");
        QTEST(KTSettings::readInt(store, QStringLiteral("group/key"), 99), "asInt");
        // The stored "a, b, c" reads back as "a,b,c", without the spaces.
        QTEST(KTSettings::readText(store, QStringLiteral("group/key"), QString()), "asText");
        // An absent key keeps the current value.
        QCOMPARE(KTSettings::readInt(store, QStringLiteral("group/absent"), 99), 99);
        QCOMPARE(KTSettings::readBool(store, QStringLiteral("group/absent"), true), true);
    }

    void fromVariant()
    {
        // Integers become an int value and string lists are joined with commas. A byte array gives
        // an empty KTSettingValue, and toBool treats only the integer 1 as true.
        QCOMPARE(KTSettings::fromVariant(QVariant(true)), KTSettingValue(true));
        QCOMPARE(KTSettings::fromVariant(QVariant(qint64(5))), KTSettingValue(5));
        QCOMPARE(KTSettings::fromVariant(QVariant(2.5)), KTSettingValue(2.5));
        QCOMPARE(KTSettings::fromVariant(QVariant(QStringList{"x", "y"})), KTSettingValue(QStringLiteral("x,y")));
        QCOMPARE(KTSettings::fromVariant(QVariant(QByteArray("raw"))), KTSettingValue());
        QCOMPARE(KTSettings::toBool(KTSettingValue(1)), true);
        QCOMPARE(KTSettings::toBool(KTSettingValue(2)), false);
        QCOMPARE(KTSettings::toVariant(KTSettingValue()), QVariant(QString()));
    }

    void everyKeySurvivesARestart()
    {
        // Two engines share this store name in turn: the first writes everything and the second
        // reads it back.
        const QString store = QStringLiteral("roundtrip");
        {
            KTEngine engine;
            engine.reloadMethods();
            engine.setSettingsEnabled(true, store);
            QVERIFY(QFileInfo(engine.settingsDirectory()).absoluteFilePath().startsWith(m_home.path()));

            KTFinancial money = engine.financial();
            money.pleinConfig.jetonOrigine = money.pleinConfig.jeton = 25;
            money.pleinConfig.stopProfit = true;
            money.csConfig.diff0 = true;
            money.csConfig.stopProfit = true;
            money.douzConfig.stopProfit = true;
            money.csConfig.jetonOrigine = money.csConfig.jeton = 50;
            money.transConfig.jetonOrigine = money.transConfig.jeton = 2775000; // the largest chip kept
            money.colConfig.modeNum = true;
            money.colConfig.addZero = true;
            money.sixtConfig.useMontante = false;
            money.persoConfig.addZero = true;
            engine.setFinancial(money);
            QVERIFY(selectMontanteByName(engine, KTMethodType::plein, QStringLiteral("Montante en 7 Boules")));

            KTEngineConfig config = engine.engineConfig();
            config.signalEcartMax = true;
            config.compteurME = true;
            config.playInBlockDom = true;
            config.shortTermCount = 30;
            config.truncateCount = 70;
            engine.setEngineConfig(config);
            engine.setMethodSortType(13);
            // 99 is refused, so 13 must still be the order after the restart.
            engine.setMethodSortType(99); // not an order: ignored

            // Every per-method setter takes an id, so the id is read from the live state.
            const int rouge = find(engine, QStringLiteral("1 - Rouge"))->method()->methodId();
            engine.setMethodVisibility(rouge, KTMethodState::VisiblePro, false);
            engine.setMethodVisibility(rouge, KTMethodState::VisibleSplit, true);
            engine.setUseNotif(rouge, true);
            engine.setEcartNotif(rouge, 9);
            engine.setUseCustomBlock(rouge, true);
            engine.setCustomBlockMin(rouge, 2);
            engine.setCustomBlockMax(rouge, 5);
            engine.setNbBlockDom(rouge, 4);
            const int favoris = find(engine, QStringLiteral("Favoris"))->method()->methodId();
            engine.setMethodActive(favoris, true);
            engine.setMethodParameters(favoris, {KTMethodParameter::ofString("numerosFetiches", "4,7"),
                                                 KTMethodParameter::ofBool("couvrirDoublon", false)});
            // The returned id of the new player's method takes the notification setting before the
            // engine goes.
            const int mine = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Numéros à moi"), {1, 2, 3});
            engine.setUseNotif(mine, true);
        } // saved when the engine goes

        KTEngine engine;
        engine.reloadMethods();
        engine.setSettingsEnabled(true, store);
        const KTFinancial money = engine.financial();
        // Both jeton and jetonOrigine come back as 25, since both were set.
        QCOMPARE(money.pleinConfig.jeton, 25);
        QCOMPARE(money.pleinConfig.jetonOrigine, 25);
        QVERIFY(money.pleinConfig.stopProfit);
        QVERIFY(money.csConfig.diff0);
        QCOMPARE(money.csConfig.jeton, 50);
        // "Reset after a gain" is kept for every bet type.
        QVERIFY(money.csConfig.stopProfit && money.douzConfig.stopProfit);
        // colConfig.stopProfit was never set and stays off, so the flags are stored per bet type
        // and not copied between types.
        QVERIFY(!money.colConfig.stopProfit);
        QCOMPARE(money.transConfig.jeton, 2775000);
        QVERIFY(money.colConfig.modeNum && money.colConfig.addZero);
        QVERIFY(!money.sixtConfig.useMontante);
        QVERIFY(money.douzConfig.useMontante);
        QVERIFY(money.persoConfig.addZero);
        QCOMPARE(currentMontante(engine, KTMethodType::plein)->name(), QStringLiteral("Montante en 7 Boules"));

        const KTEngineConfig config = engine.engineConfig();
        QVERIFY(config.signalEcartMax && config.compteurME && config.playInBlockDom);
        // Flags left alone stay off; only the ones set to true come back true.
        QVERIFY(!config.signalBlocks && !config.playInBlock);
        QCOMPARE(config.shortTermCount, 30);
        QCOMPARE(config.truncateCount, 70);
        QCOMPARE(engine.methodSortType(), 13);

        const KTMethodState *rouge = find(engine, QStringLiteral("1 - Rouge"));
        QVERIFY(!shownInPro(rouge));
        QVERIFY(rouge->visibilityMask() & KTMethodState::VisibleSplit);
        QVERIFY(rouge->useNotif());
        QCOMPARE(rouge->ecartNotif(), 9);
        QVERIFY(rouge->useCustomBlock());
        QCOMPARE(rouge->customBlockMin(), 2);
        QCOMPARE(rouge->customBlockMax(), 5);
        QCOMPARE(rouge->nbBlockDom(), 4);
        // The state's short-term count follows the engine's shortTermCount of 30.
        QCOMPARE(rouge->shortTermCount(), 30);
        // Hiding one method in Pro leaves its neighbour shown.
        QVERIFY(shownInPro(find(engine, QStringLiteral("1 - Noir"))));

        const KTMethodState *favoris = find(engine, QStringLiteral("Favoris"));
        QVERIFY(favoris->active());
        const auto *parameters = dynamic_cast<const KTMethodParameterInterface *>(favoris->method());
        QCOMPARE(std::get<QString>(parameters->parameters().at(0).value), QStringLiteral("4,7"));
        QCOMPARE(std::get<bool>(parameters->parameters().at(1).value), false);
        QCOMPARE(favoris->method()->numbers(), QList<int>({4, 7})); // recomputed from the parameters

        // The player's method comes back from its file beside the settings, with its keys.
        QVERIFY(QFile::exists(QDir(engine.settingsDirectory()).filePath(QStringLiteral("methodes_par_defaut.txt"))));
        QVERIFY(QFile::exists(QDir(engine.settingsDirectory()).filePath(QStringLiteral("montantes.dat"))));
        // The player's method is not among the states until loadMethods reads its file; its stored
        // keys are applied when it loads.
        QVERIFY(!find(engine, QStringLiteral("Numéros à moi")));
        QVERIFY(KTUserFiles::loadMethods(engine));
        const KTMethodState *mine = find(engine, QStringLiteral("Numéros à moi"));
        QVERIFY(mine);
        QVERIFY(mine->useNotif());
        QVERIFY(mine->addZero()); // from the user-method money settings
        // Switching the store off saves once more and detaches it, so the next test starts without
        // a live store.
        engine.setSettingsEnabled(false);
    }

    // Values a hand (or a fault) put in the settings file outside the ranges the
    // screens allow are logged and never used: each of these used to crash,
    // hang or corrupt the money.
    void outOfRangeValuesAreNotUsed()
    {
        // Both phases use one store name. The first engine only creates the file and records the
        // keys and current values of 1 - Rouge and Favoris.
        const QString name = QStringLiteral("ranges");
        QString file, red, favourites;
        int redNotif = 0, redDominant = 0;
        {
            KTEngine engine;
            engine.reloadMethods();
            engine.setSettingsEnabled(true, name);
            file = engine.settingsStore()->settings().fileName();
            red = find(engine, QStringLiteral("1 - Rouge"))->method()->key();
            favourites = find(engine, QStringLiteral("Favoris"))->method()->key();
            redNotif = find(engine, QStringLiteral("1 - Rouge"))->ecartNotif();
            redDominant = find(engine, QStringLiteral("1 - Rouge"))->nbBlockDom();
            engine.setSettingsEnabled(false);
        }
        {
            // Writes straight into the engine's file. This QSettings is destroyed, and so synced,
            // before the second engine opens the same file.
            QSettings store(file, QSettings::IniFormat);
            const QString method = QStringLiteral("methods/") + red + u'/';
            store.setValue(method + QStringLiteral("useNotif"), true);
            // The lowest and highest 32-bit integers, a negative block size and a zero chip are
            // all out of range. useNotif true is the one value here that is in range.
            store.setValue(method + QStringLiteral("ecartNotif"), QStringLiteral("-2147483648"));
            store.setValue(method + QStringLiteral("maxDomBlocks"), 2147483647);
            store.setValue(method + QStringLiteral("customBlockMax"), -5);
            const QString favourite = QStringLiteral("methods/") + favourites + u'/';
            store.setValue(favourite + QStringLiteral("active"), true);
            store.setValue(favourite + QStringLiteral("nbVoisinsDoublon"), 2147483647);
            store.setValue(favourite + QStringLiteral("tailleTrou"), 2147483647);
            store.setValue(QStringLiteral("financial/plein/jeton"), -10);
            store.setValue(QStringLiteral("financial/cs/jeton"), 0);
        }
        KTEngine engine;
        engine.reloadMethods();
        // Seven warnings are expected: ecartNotif, maxDomBlocks, customBlockMax, nbVoisinsDoublon,
        // tailleTrou and the two chips. useNotif and active are in range and raise none.
        for (int warning = 0; warning < 7; ++warning)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Setting .* is outside ")));
        engine.setSettingsEnabled(true, name);
        const KTMethodState *redState = find(engine, QStringLiteral("1 - Rouge"));
        QVERIFY(redState->useNotif()); // in range: taken
        // Refused values leave the state as the first engine found it.
        QCOMPARE(redState->ecartNotif(), redNotif);
        QCOMPARE(redState->nbBlockDom(), redDominant);
        // The negative customBlockMax leaves 0, and the two Favoris parameters keep 2 and 1
        // instead of the huge stored values.
        QCOMPARE(redState->customBlockMax(), 0);
        const auto *favouriteMethod =
            dynamic_cast<const KTMethodParameterInterface *>(find(engine, QStringLiteral("Favoris"))->method());
        for (const KTMethodParameter &parameter : favouriteMethod->parameters()) {
            if (parameter.name == u"nbVoisinsDoublon")
                QCOMPARE(std::get<int>(parameter.value), 2);
            if (parameter.name == u"tailleTrou")
                QCOMPARE(std::get<int>(parameter.value), 1);
        }
        // A refused chip falls back to 10 for both bet types.
        QCOMPARE(engine.financial().pleinConfig.jeton, KTMoney(10));
        QCOMPARE(engine.financial().csConfig.jeton, KTMoney(10));
        engine.playValue(5).waitForFinished(); // the first spin after such a file no longer freezes
        QCOMPARE(engine.playedValues().size(), 1);
        engine.setSettingsEnabled(false);
    }

    // Every kind of setting the store keeps reaches the file within a second,
    // without the program quitting: a crash or a kill no longer loses the session.
    void changesAreSavedWithinASecond_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"progression of Pleins", "money", "engine configuration", "method setting",
                                 "method parameter", "method order", "player's method", "player's progression"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void changesAreSavedWithinASecond()
    {
        QFETCH(QString, kind);
        // Each row gets a store name made from its tag, with spaces turned into hyphens and
        // apostrophes dropped. For example, "player's method" gives "soon-players-method".
        const QString name = QStringLiteral("soon-%1").arg(QTest::currentDataTag()).replace(u' ', u'-').remove(u'\'');
        KTEngine engine;
        engine.reloadMethods();
        engine.setSettingsEnabled(true, name);
        const QString file = engine.settingsStore()->fileName();
        // The player's methods and progressions live in their own files, which are written apart
        // from the INI store.
        const QString methodsFile = KTUserFiles::methodsFile(engine);
        const QString montantesFile = KTUserFiles::montantesFile(engine);
        const int rouge = find(engine, QStringLiteral("1 - Rouge"))->method()->methodId();
        const QString rougeKeys = QStringLiteral("methods/") + find(engine, QStringLiteral("1 - Rouge"))->method()->key() + u'/';
        const QString favourites = QStringLiteral("methods/") + find(engine, QStringLiteral("Favoris"))->method()->key() + u'/';
        QTest::qWait(2 * KTSettingsStore::saveDelayMs); // the store's first look, at what it read

        // Each branch makes one kind of change and sets saved to a check of the file. The lambdas
        // hold references to locals that live until QTRY_VERIFY_WITH_TIMEOUT returns.
        std::function<bool()> saved;
        if (kind == u"progression of Pleins") {
            QVERIFY(selectMontanteByName(engine, KTMethodType::plein, QStringLiteral("Montante en 7 Boules")));
            saved = [&] { return onDisk(file, QStringLiteral("financial/plein/montante")) == u"Montante en 7 Boules"; };
        } else if (kind == u"money") {
            KTFinancial money = engine.financial();
            money.csConfig.stopProfit = true;
            money.douzConfig.jetonOrigine = money.douzConfig.jeton = 250;
            engine.setFinancial(money);
            saved = [&] {
                return onDisk(file, QStringLiteral("financial/cs/stopMontanteOnProfit")) == u"true" &&
                       onDisk(file, QStringLiteral("financial/douz/jeton")) == u"250";
            };
        } else if (kind == u"engine configuration") {
            KTEngineConfig config = engine.engineConfig();
            config.shortTermCount = 30;
            config.signalEcartMax = true;
            engine.setEngineConfig(config);
            saved = [&] {
                return onDisk(file, QStringLiteral("engine/shortTermCount")) == u"30" &&
                       onDisk(file, QStringLiteral("engine/signalEcartMax")) == u"true";
            };
        } else if (kind == u"method setting") {
            engine.setEcartNotif(rouge, 9);
            saved = [&] { return onDisk(file, rougeKeys + QStringLiteral("ecartNotif")) == u"9"; };
        } else if (kind == u"method parameter") {
            const int favoris = find(engine, QStringLiteral("Favoris"))->method()->methodId();
            engine.setMethodParameters(favoris, {KTMethodParameter::ofString("numerosFetiches", "4,7")});
            saved = [&] { return onDisk(file, favourites + QStringLiteral("numerosFetiches")) == u"4,7"; };
        } else if (kind == u"method order") {
            engine.setMethodSortType(13);
            saved = [&] { return onDisk(file, QStringLiteral("engine/sortType")) == u"13"; };
        } else if (kind == u"player's method") {
            QVERIFY(KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Tout de suite"), {5, 8}) >= 0);
            saved = [&] { return fileBytes(methodsFile).contains("Tout de suite"); };
        } else {
            // The progressions file is read before the change. The check needs the file to differ
            // from this copy, which the lambda takes by value, and to contain the new name.
            const QByteArray before = fileBytes(montantesFile);
            QVERIFY(upsertUserMontante(engine, -1, {KTMethodParameter::ofString("name", "Vite"),
                                                    KTMethodParameter::ofString("steps", "1,2,4")}) >= 0);
            saved = [&, before] { return fileBytes(montantesFile) != before && fileBytes(montantesFile).contains("Vite"); };
        }
        // Polls saved() until it holds or a second has passed.
        QTRY_VERIFY_WITH_TIMEOUT(saved(), 1000);
        engine.setSettingsEnabled(false);
    }

    // A burst of changes is one save; a spin, which changes no setting, is none.
    void burstIsOneSave()
    {
        KTEngine engine;
        engine.reloadMethods();
        engine.setSettingsEnabled(true, QStringLiteral("burst"));
        const QString file = engine.settingsStore()->fileName();
        QTest::qWait(2 * KTSettingsStore::saveDelayMs);
        const SaveCounter counter;
        const QList<KTMethodState *> states = engine.methodStates();
        // Forty changes in a row set ecartNotif from 20 to 59 on the first forty states, so the
        // list must hold at least forty states.
        for (int i = 0; i < 40; ++i)
            engine.setEcartNotif(states.at(i)->method()->methodId(), 20 + i);
        const QString last = QStringLiteral("methods/") + states.at(39)->method()->key() + QStringLiteral("/ecartNotif");
        // Once the last value, 59, is on disk, the whole burst has been written.
        QTRY_COMPARE_WITH_TIMEOUT(onDisk(file, last), QStringLiteral("59"), 1000);
        QTest::qWait(2 * KTSettingsStore::saveDelayMs);
        // After a further wait, a single save shows the forty changes were written together.
        QCOMPARE(SaveCounter::saves, 1);

        engine.playValue(17).waitForFinished();
        engine.playValue(4).waitForFinished();
        QTest::qWait(2 * KTSettingsStore::saveDelayMs);
        // Two spins later the count is still one.
        QCOMPARE(SaveCounter::saves, 1);
        engine.setSettingsEnabled(false);
    }

    // What saves killed midway leave beside the file goes when the store opens;
    // other files stay.
    void leftoversOfKilledSavesAreRemoved()
    {
        const QString name = QStringLiteral("leftovers");
        QString file;
        {
            // The first engine only creates the file, which fixes the directory where the
            // leftovers go.
            KTEngine engine;
            engine.setSettingsEnabled(true, name);
            file = engine.settingsStore()->fileName();
        }
        // The toolkit's save copies are named after the file they replace: a dot
        // and six letters or digits.
        const QStringList ours = {QStringLiteral("engine.ini.scratch-a1B2c3"),
                                  QStringLiteral("engine.ini.scratch-a1B2c3.lock"),
                                  QStringLiteral("engine.ini.scratch-Zz9yX8.kP3qR7"), QStringLiteral("engine.ini.Qx7Lm2"),
                                  QStringLiteral("methodes_par_defaut.txt.aB3dE9"), QStringLiteral("montantes.dat.0pQ4rS")};
        // None of these fits the naming rule above: some have other extensions, one is not named
        // after a store file, one is the progressions file itself, and some have more after the
        // six characters. Each must survive.
        const QStringList others = {QStringLiteral("engine.ini.bak"), QStringLiteral("notes.scratch-a1B2c3"),
                                    QStringLiteral("montantes.dat"), QStringLiteral("methodes_par_defaut.txt.bak"),
                                    QStringLiteral("montantes.dat.bad.2"), QStringLiteral("engine.ini.Qx7Lm2.old")};
        const QDir directory = QFileInfo(file).absoluteDir();
        // Every file gets the same small INI content, so only its name sets it apart.
        for (const QString &leftover : ours + others) {
            QFile made(directory.filePath(leftover));
            QVERIFY(made.open(QIODevice::WriteOnly));
            made.write("[financial]\nplein\\jeton=10\n");
        }
        KTEngine engine;
        engine.setSettingsEnabled(true, name);
        for (const QString &leftover : ours)
            QVERIFY2(!directory.exists(leftover), qPrintable(leftover));
        for (const QString &other : others)
            QVERIFY2(directory.exists(other), qPrintable(other));
        engine.setSettingsEnabled(false);
        // Saves leave nothing beside the file, nor in the temporary folder.
        QCOMPARE(directory.entryList({QStringLiteral("*.scratch-*")}, QDir::Files), QStringList{others.at(1)});
    }

    // An empty lock beside the file, as a save killed while it took the lock
    // leaves it, is held by no one: saving does not wait for it to age. A lock
    // that a live process holds stays.
    void locksHeldByNoOne_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("left by a killed save") << false;
        QTest::newRow("held by a running process") << true;
    }
    void locksHeldByNoOne()
    {
        QFETCH(bool, held);
        // Each row has its own file, so the lock from one row cannot affect the other.
        const QString file = m_home.filePath(QStringLiteral("locked-%1.ini").arg(held));
        const QString lock = file + QStringLiteral(".lock");
        // holder unlocks when it goes out of scope. In the unheld row it is never locked, and the
        // lock is just an empty file.
        QLockFile holder(lock);
        if (held) {
            QVERIFY(holder.tryLock(0));
        } else {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        // removeUnheldLock returns true only when it removed the lock, which happens in the unheld
        // row.
        QCOMPARE(KTSettings::removeUnheldLock(file), !held);
        QCOMPARE(QFile::exists(lock), held);
    }
    void staleLockDoesNotDelayASave()
    {
        const QString name = QStringLiteral("stale-lock");
        KTEngine engine;
        engine.reloadMethods();
        engine.setSettingsEnabled(true, name);
        const QString file = engine.settingsStore()->fileName();
        KTEngineConfig config = engine.engineConfig();
        config.truncateCount = 76;
        engine.setEngineConfig(config);
        // Waiting for 76 first shows the store is saving before the stale lock is put in place.
        QTRY_COMPARE(onDisk(file, QStringLiteral("engine/truncateCount")), QStringLiteral("76"));
        const auto makeEmptyLock = [&file] {
            QFile lock(file + QStringLiteral(".lock"));
            return lock.open(QIODevice::WriteOnly);
        };
        QVERIFY(makeEmptyLock());
        config.truncateCount = 77;
        QElapsedTimer clock;
        clock.start();
        engine.setEngineConfig(config);
        QTRY_COMPARE_WITH_TIMEOUT(onDisk(file, QStringLiteral("engine/truncateCount")), QStringLiteral("77"), 5000);
        // The same 5000 ms bound applies to both the poll and the elapsed time.
        QVERIFY(clock.elapsed() < 5000); // the toolkit alone waits half a minute

        // The same on the way out.
        QVERIFY(makeEmptyLock());
        config.truncateCount = 78;
        engine.setEngineConfig(config);
        clock.restart();
        // The value 78 is read right after this call with no polling, so switching off writes
        // before it returns.
        engine.setSettingsEnabled(false);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(onDisk(file, QStringLiteral("engine/truncateCount")), QStringLiteral("78"));
    }

    // A chip value from the file must be one the money screen offers and one
    // the engine plays: with the starting capital, one chip won on a straight
    // number and one more staked stay within the money the engine lets be in play.
    void chipValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<KTMoney>("read");
        // Each row writes its stored text into the plein, cs and douz chips, and a refused value
        // reads back as 10.
        QTest::newRow("negative") << "-1" << KTMoney(10);
        QTest::newRow("zero") << "0" << KTMoney(10);
        QTest::newRow("text") << "jeton" << KTMoney(10);
        QTest::newRow("1e12") << "1000000000000" << KTMoney(10);
        QTest::newRow("past 64 bits") << "99999999999999999999" << KTMoney(10);
        QTest::newRow("screen's largest: refused after a win") << "100000000" << KTMoney(10);
        QTest::newRow("just too large") << "2775001" << KTMoney(10);
        QTest::newRow("one hundredth") << "1" << KTMoney(1);
        QTest::newRow("usual") << "2500" << KTMoney(2500);
        QTest::newRow("largest the engine plays") << "2775000" << KTMoney(2775000);
    }
    void chipValues()
    {
        QFETCH(QString, stored);
        QFETCH(KTMoney, read);
        const QString name = QStringLiteral("chips");
        QString file;
        {
            // Only creates the store file, so its path is known before the chip keys are written
            // into it.
            KTEngine engine;
            engine.setSettingsEnabled(true, name);
            file = engine.settingsStore()->fileName();
            engine.setSettingsEnabled(false);
        }
        {
            QSettings store(file, QSettings::IniFormat);
            for (const char *type : {"plein", "cs", "douz"})
                store.setValue(QStringLiteral("financial/%1/jeton").arg(QLatin1String(type)), stored);
        }
        KTEngine engine;
        engine.reloadMethods();
        // A refused value raises three warnings, one per bet type, while accepted rows expect
        // none. No row stores 10 itself, so read == 10 marks exactly the refused rows.
        if (read == 10)
            for (int warning = 0; warning < 3; ++warning)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Setting financial/.*/jeton = .* is outside ")));
        engine.setSettingsEnabled(true, name);
        const KTFinancial money = engine.financial();
        QCOMPARE(money.pleinConfig.jeton, read);
        QCOMPARE(money.pleinConfig.jetonOrigine, read);
        QCOMPARE(money.csConfig.jeton, read);
        QCOMPARE(money.douzConfig.jeton, read);

        // Every spin is played, a win among them, with a chip on the table.
        useFlatStakes(engine);
        // With a fixed method on 17, the second spin is a win staked with the chip just read, and
        // all three spins must be recorded.
        addFixedMethod(engine, {KTBetItemID::N17}, KTMethodType::plein);
        engine.refresh(KTEngine::ItemsToPlay);
        for (const int result : {3, 17, 8})
            engine.playValue(result).waitForFinished();
        QCOMPARE(engine.playedValues().size(), 3);
        engine.setSettingsEnabled(false);
    }

    void progressionChosenAmongTheLoadedOnes()
    {
        const QString store = QStringLiteral("progressions");
        const QString name = QStringLiteral("MONTANTE 18  BLOCS 0-2   (-14 )");
        {
            KTEngine engine;
            engine.setSettingsEnabled(true, store);
            // The player's progressions are loaded from their file before the one named here is
            // selected.
            QVERIFY(KTUserFiles::loadUserMontantes(engine));
            QVERIFY(selectMontanteByName(engine, KTMethodType::plein, name));
        }
        KTEngine engine;
        engine.setSettingsEnabled(true, store);
        // On restart the stored name is not applied until the progression it names is loaded;
        // loading it then selects it.
        QVERIFY(currentMontante(engine, KTMethodType::plein)->name() != name); // not registered yet
        QVERIFY(KTUserFiles::loadUserMontantes(engine));
        QCOMPARE(currentMontante(engine, KTMethodType::plein)->name(), name);
    }

    void switchingTheStore()
    {
        KTEngine engine;
        // With no store on, the methods file is a bare relative name, which resolves in the
        // working directory set by initTestCase.
        engine.setSettingsEnabled(false); // no store: nothing happens
        QVERIFY(!engine.settingsEnabled());
        QVERIFY(engine.settingsDirectory().isEmpty());
        QCOMPARE(KTUserFiles::methodsFile(engine), QStringLiteral("methodes_par_defaut.txt"));

        QList<QSettings *> handed;
        // The listener gets the open store each time the store is switched on, and nullptr when it
        // is switched off.
        engine.setSettingsListener([&handed](QSettings *store) { handed.append(store); });
        engine.setSettingsEnabled(true, QStringLiteral("twice"));
        QCOMPARE(engine.engineConfig().truncateCount, 50);
        {
            // A second QSettings on the same user-scope file writes 12 and syncs when it is
            // destroyed.
            QSettings other(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("twice"),
                            QStringLiteral("engine"));
            other.setValue(QStringLiteral("engine/truncateCount"), 12);
        }
        // Enabling a store that is already open under the same name neither rereads the file nor
        // calls the listener again.
        engine.setSettingsEnabled(true, QStringLiteral("twice")); // already on: not read again
        QCOMPARE(engine.engineConfig().truncateCount, 50);
        QCOMPARE(handed.size(), 1);
        QVERIFY(handed.first());
        engine.setSettingsEnabled(false);
        QCOMPARE(handed.size(), 2);
        QVERIFY(!handed.last());
        // Switching off wrote the engine's 50 over the 12, so reopening reads 50.
        engine.setSettingsEnabled(true, QStringLiteral("twice")); // saved 50 when switched off
        QCOMPARE(engine.engineConfig().truncateCount, 50);
        // An empty function removes the listener, so it no longer refers to the local list.
        engine.setSettingsListener({});
    }

    void storeNameFollowsTheGame()
    {
        // A default-constructed engine is the roulette one, and each game gets its own settings
        // directory.
        KTEngine roulette;
        roulette.setSettingsEnabled(true);
        QVERIFY(roulette.settingsDirectory().endsWith(QLatin1String("RUDaderova")));
        KTEngine baccarat(KTGameType::baccarat);
        baccarat.setSettingsEnabled(true);
        QVERIFY(baccarat.settingsDirectory().endsWith(QLatin1String("KTBaccarat")));
    }

    void profileRoundTrip()
    {
        KTEngine engine;
        engine.reloadMethods();
        const int mine = KTUserFiles::upsertMethod(engine, -1, QStringLiteral("Numérologie à moi"), {1, 2});
        engine.setMethodVisibility(mine, KTMethodState::VisiblePro, false);
        const int d1 = find(engine, QStringLiteral("D1"))->method()->methodId();
        engine.setMethodVisibility(d1, KTMethodState::VisiblePro, false);
        const QString path = m_home.filePath(QStringLiteral("profile.bin"));
        QSignalSpy changed(&engine, &KTEngine::methodStatesChanged);
        // save takes a URL string, while profilePath gives back the local path; a single
        // methodStatesChanged follows the save.
        QVERIFY(KTProfile::save(engine, QUrl::fromLocalFile(path).toString()));
        QCOMPARE(engine.profilePath(), path);
        QCOMPARE(changed.size(), 1);

        // load undoes these changes: the two saved methods are hidden again, and D2, hidden now,
        // is shown.
        engine.setMethodVisibility(mine, KTMethodState::VisiblePro, true);
        engine.setMethodVisibility(d1, KTMethodState::VisiblePro, true);
        const int d2 = find(engine, QStringLiteral("D2"))->method()->methodId();
        engine.setMethodVisibility(d2, KTMethodState::VisiblePro, false);
        QVERIFY(KTProfile::load(engine, path));
        QVERIFY(!shownInPro(engine.stateById(mine)));
        QVERIFY(!shownInPro(engine.stateById(d1)));
        QVERIFY(shownInPro(engine.stateById(d2)));
        QVERIFY(!shownInPro(find(engine, QStringLiteral("AUTO Top")))); // hidden rows stay hidden
    }

    void profileEntries_data()
    {
        QTest::addColumn<QList<KTProfile::Entry>>("entries");
        QTest::addColumn<QStringList>("shown"); // among D1, D2, D3
        // In these rows an entry with false is shown and one with true is hidden. A non-empty list
        // hides every method it does not name, while an empty list changes nothing, so D2 stays
        // hidden from the setup.
        QTest::newRow("empty changes nothing") << QList<KTProfile::Entry>{} << QStringList{"D1", "D3"};
        QTest::newRow("missing are hidden")
            << QList<KTProfile::Entry>{{"D2", false}} << QStringList{"D2"};
        QTest::newRow("later entry wins")
            << QList<KTProfile::Entry>{{"D1", false}, {"D3", false}, {"D1", true}} << QStringList{"D3"};
        // Unknown names are skipped without failing the load.
        QTest::newRow("unknown names ignored")
            << QList<KTProfile::Entry>{{"Nope", false}, {"D1", false}} << QStringList{"D1"};
    }
    void profileEntries()
    {
        QFETCH(QList<KTProfile::Entry>, entries);
        KTEngine engine;
        engine.reloadMethods();
        // D2 starts hidden, so the rows can tell "changes nothing" apart from "shows everything".
        engine.setMethodVisibility(find(engine, QStringLiteral("D2"))->method()->methodId(),
                                   KTMethodState::VisiblePro, false);
        const QString path = m_home.filePath(QStringLiteral("entries.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(KTProfile::encode(entries));
        file.close();
        QVERIFY(KTProfile::load(engine, path));
        QStringList shown;
        for (const char *name : {"D1", "D2", "D3"}) {
            if (shownInPro(find(engine, QString::fromLatin1(name))))
                shown << QString::fromLatin1(name);
        }
        QTEST(shown, "shown");
    }

    void damagedProfilesAreRefused_data()
    {
        using Kind = KTProfile::Problem::Kind;
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("entry");
        QTest::addColumn<qint64>("value");
        // One valid entry body: a length byte of 2 and the name D1. The rows add the flag byte
        // themselves.
        const QByteArray d1 = QByteArray("\x02", 1) + "D1";
        // Two bytes cannot hold the four-byte count.
        QTest::newRow("too short") << QByteArray("\x01\x00", 2) << Kind::tooShort << 0 << qint64(0);
        QTest::newRow("negative count") << int32le(-1) << Kind::badCount << 0 << qint64(-1);
        // A count of 0x7fffffff is refused as a count and reported with its value, before any
        // entry is read.
        QTest::newRow("huge count") << int32le(0x7fffffff) + d1 + QByteArray(1, '\0') << Kind::badCount << 0
                                    << qint64(0x7fffffff);
        // The count says 2 but only one entry follows, so the cut is reported at entry 2.
        QTest::newRow("count past the end") << int32le(2) + d1 + QByteArray(1, '\0') << Kind::lengthCut << 2 << qint64(0);
        // A length of 127 with only three bytes left runs past the end in entry 1.
        QTest::newRow("name past the end") << int32le(1) + QByteArray("\x7f", 1) + "D1" + QByteArray(1, '\0')
                                           << Kind::pastEnd << 1 << qint64(0);
        // All eight 0xff bytes carry the continuation bit, so the length never ends.
        QTest::newRow("endless length") << int32le(1) + QByteArray(8, '\xff') << Kind::badLength << 1 << qint64(0);
        QTest::newRow("no flag") << int32le(1) + d1 << Kind::pastEnd << 1 << qint64(0);
        // A flag byte of 2 is refused and reported as the value.
        QTest::newRow("flag 2") << int32le(1) + d1 + QByteArray(1, '\x02') << Kind::badFlag << 1 << qint64(2);
        // One byte after a complete list is reported with value 1.
        QTest::newRow("bytes left over") << int32le(1) + d1 + QByteArray(1, '\0') + "x" << Kind::bytesLeft << 0
                                         << qint64(1);
    }
    void damagedProfilesAreRefused()
    {
        QFETCH(QByteArray, data);
        QFETCH(KTProfile::Problem::Kind, kind);
        KTProfile::Problem problem;
        // decode must fail and fill problem with the kind, entry and value listed for the row.
        QVERIFY(!KTProfile::decode(data, &problem));
        QCOMPARE(problem.kind, kind);
        QVERIFY(problem.damaged());
        QTEST(problem.entry, "entry");
        QTEST(problem.value, "value");

        KTEngine engine;
        engine.reloadMethods();
        const QString path = m_home.filePath(QStringLiteral("damaged.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
        file.close();
        QSignalSpy changed(&engine, &KTEngine::methodStatesChanged);
        // load refuses the same bytes and records the path, and nothing else changes: no signal,
        // no profile path, and D1 is still shown.
        QVERIFY(!KTProfile::load(engine, path, &problem));
        QCOMPARE(problem.kind, kind);
        QCOMPARE(problem.path, path);
        QCOMPARE(changed.size(), 0);
        QVERIFY(engine.profilePath().isEmpty());
        QVERIFY(shownInPro(find(engine, QStringLiteral("D1"))));
        // A missing file is reported as unreadable, with the system's reason filled in.
        QVERIFY(!KTProfile::load(engine, m_home.filePath(QStringLiteral("absent.bin")), &problem));
        QCOMPARE(problem.kind, KTProfile::Problem::Kind::unreadable);
        QCOMPARE(problem.path, m_home.filePath(QStringLiteral("absent.bin")));
        QVERIFY(!problem.systemReason.isEmpty());
    }

    void profileEncoding()
    {
        // Names of 128 bytes and more take two length bytes; accents are Latin-1.
        const QList<KTProfile::Entry> entries{{QString(200, u'x'), true}, {QStringLiteral("Numérologie"), false}};
        const QByteArray data = KTProfile::encode(entries);
        // The layout is the count (4 bytes), the length 0xc8 0x01 (2 bytes), 200 x's and one flag
        // byte. Next comes a single length byte for the 11 letters of Numérologie, so its name
        // starts at 6 + 200 + 2 = 208.
        QCOMPARE(data.left(4), int32le(2));
        QCOMPARE(quint8(data[4]), quint8(0xc8)); // 200 = 0x48 | 0x80, then 1
        QCOMPARE(quint8(data[5]), quint8(0x01));
        QCOMPARE(data.mid(6 + 200 + 2, 11), QByteArray("Num\xe9rologie"));
        // Decoding the encoded bytes gives back the same entries.
        QCOMPARE(KTProfile::decode(data), std::optional(entries));
    }

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_home;
};

// Creates a QCoreApplication, whose event loop qWait and the QTRY macros run.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
