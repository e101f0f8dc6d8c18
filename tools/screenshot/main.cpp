// tavrino-shot: starts the program off screen (or on any X display), plays a
// history into it, opens a page and saves a picture of the window.
//   tavrino-shot [--baccarat] [--language fr|en] [--page ROUTE] [--history FILE] [--dialog TEXT]
//                [--mode pro|quick|split] [--racetrack] [--graph] [--activate NAME]...
//                [--chart NAME] [--notification TEXT] [--gaps] [--dismiss] [--section NAME]
//                [--phase N] [--bet-warning] [--chooser NAME [--chooser-folder DIR] [--chooser-name TEXT]]
//                [--out FILE.png]
// Settings and the player's files go to a temporary folder, never to the player's.
#include "history.h"
#include "uimainwindow.h"
#include "uinavigator.h"
#include "uishell.h"
#include "uiwrapper.h"

#include "ktengine.h"
#include "ktengineconfig.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// Lets the window lay out and paint, animations included.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "tavrino-shot: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return fail(QStringLiteral("cannot make a temporary folder"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));

    UIShell::prepareProcess();
    QGuiApplication application(argc, argv);
    UIShell::setIdentity();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of the program's window."));
    parser.addHelpOption();
    const QCommandLineOption baccarat(QStringLiteral("baccarat"), QStringLiteral("Play baccarat."));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("fr or en."), QStringLiteral("code"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The route to show."), QStringLiteral("route"),
                                  QStringLiteral("/home"));
    const QCommandLineOption history(QStringLiteral("history"), QStringLiteral("Results to play first."),
                                     QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PNG file to write."),
                                 QStringLiteral("file"), QStringLiteral("tavrino.png"));
    const QCommandLineOption dialog(QStringLiteral("dialog"), QStringLiteral("Opens a dialog with this text."),
                                    QStringLiteral("text"));
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("Play mode: pro, quick or split."),
                                  QStringLiteral("mode"));
    const QCommandLineOption racetrack(QStringLiteral("racetrack"), QStringLiteral("The racetrack keypad."));
    const QCommandLineOption graph(QStringLiteral("graph"), QStringLiteral("The profit graph shown."));
    const QCommandLineOption activate(QStringLiteral("activate"), QStringLiteral("Plays this method (repeatable)."),
                                      QStringLiteral("name"));
    const QCommandLineOption chart(QStringLiteral("chart"), QStringLiteral("Opens the chart of this method."),
                                   QStringLiteral("name"));
    const QCommandLineOption notification(QStringLiteral("notification"),
                                          QStringLiteral("Shows a notification with this text."), QStringLiteral("text"));
    const QCommandLineOption gaps(QStringLiteral("gaps"), QStringLiteral("Numbers coloured by their gap."));
    const QCommandLineOption dismiss(QStringLiteral("dismiss"),
                                     QStringLiteral("Closes a notification the game raised (limits reached)."));
    const QCommandLineOption section(QStringLiteral("section"),
                                     QStringLiteral("On the settings page, opens the section with this object name."),
                                     QStringLiteral("name"));
    const QCommandLineOption phase(QStringLiteral("phase"),
                                   QStringLiteral("With --section calibrationSection, opens calibration phase N (0 to 5)."),
                                   QStringLiteral("N"));
    const QCommandLineOption betWarning(QStringLiteral("bet-warning"),
                                        QStringLiteral("Shows the warning of the automatic bet."));
    const QCommandLineOption chooser(
        QStringLiteral("chooser"),
        QStringLiteral("Opens the file chooser with this object name, on the page or the section shown "
                       "(loadProfileChooser, saveProfileChooser, importHistoryChooser, exportHistoryChooser, "
                       "importMethodsChooser)."),
        QStringLiteral("name"));
    const QCommandLineOption chooserFolder(QStringLiteral("chooser-folder"),
                                           QStringLiteral("With --chooser, the folder it lists."), QStringLiteral("dir"));
    const QCommandLineOption chooserName(QStringLiteral("chooser-name"),
                                         QStringLiteral("With --chooser, the text typed in its name field."),
                                         QStringLiteral("text"));
    parser.addOptions({baccarat, language, page, history, dialog, out, mode, racetrack, graph, activate, chart,
                       notification, gaps, dismiss, section, phase, betWarning, chooser, chooserFolder, chooserName});
    parser.process(application);

    UIShellOptions options;
    options.baccarat = parser.isSet(baccarat);
    UIShell shell(options);
    if (const int status = shell.start(); status != 0)
        return fail(QStringLiteral("the program did not start (status %1)").arg(status));
    if (parser.isSet(language))
        shell.wrapper()->setLanguage(parser.value(language));

    if (parser.isSet(mode)) {
        const QString wanted = parser.value(mode);
        KT::KTEngineConfig config = shell.engine()->engineConfig();
        if (wanted == u"quick")
            config.setPlayQuick(true);
        else if (wanted == u"split")
            config.setPlaySplit(true);
        else if (wanted == u"pro")
            config.setPlayPro(true);
        else
            return fail(QStringLiteral("no mode %1").arg(wanted));
        shell.engine()->setEngineConfig(config);
    }
    // Methods played from the first result, so that the money follows them.
    for (const QString &name : parser.values(activate)) {
        const int id = shell.wrapper()->getMethodId(name);
        if (id < 0)
            return fail(QStringLiteral("no method %1").arg(name));
        shell.engine()->setMethodActive(id, true);
    }
    if (parser.isSet(history)) {
        KT::Cli::History played;
        QString error;
        if (!KT::Cli::readHistory(parser.value(history), options.baccarat, &played, &error))
            return fail(error);
        shell.engine()->playValues(played.results).waitForFinished();
    }

    settle(200);
    QObject *playScreen = shell.window()->findChild<QObject *>(QStringLiteral("playScreen"));
    if (playScreen) {
        playScreen->setProperty("altKeypad", parser.isSet(racetrack));
        playScreen->setProperty("isGraphView", parser.isSet(graph));
        playScreen->setProperty("gapView", parser.isSet(gaps));
        if (parser.isSet(chart)) {
            const int id = shell.wrapper()->getMethodId(parser.value(chart));
            if (id < 0)
                return fail(QStringLiteral("no method %1").arg(parser.value(chart)));
            QMetaObject::invokeMethod(playScreen, "showChart", Q_ARG(QVariant, id), Q_ARG(QVariant, parser.value(chart)));
        }
        if (parser.isSet(dismiss)) {
            if (QObject *raised = playScreen->findChild<QObject *>(QStringLiteral("notificationDialog")))
                QMetaObject::invokeMethod(raised, "close");
        }
        if (parser.isSet(betWarning)) {
            if (QObject *warning = playScreen->findChild<QObject *>(QStringLiteral("betWarning")))
                QMetaObject::invokeMethod(warning, "open");
        }
        if (parser.isSet(notification)) {
            QObject *shown = playScreen->findChild<QObject *>(QStringLiteral("notificationDialog"));
            shown->setProperty("title", QStringLiteral("Tavrino Pro"));
            shown->setProperty("text", parser.value(notification));
            QMetaObject::invokeMethod(shown, "open");
        }
    }

    const QString route = parser.value(page);
    if (route != QLatin1String("/home")) {
        if (shell.navigator()->pageUrl(route).isEmpty())
            return fail(QStringLiteral("no page %1").arg(route));
        shell.navigator()->enterPage(route, {}, true);
    }
    if (parser.isSet(section)) {
        settle(300);
        QObject *settings = shell.window()->findChild<QObject *>(QStringLiteral("settingsPage"));
        QVariant opened;
        if (!settings
            || !QMetaObject::invokeMethod(settings, "openSection", Q_RETURN_ARG(QVariant, opened),
                                          Q_ARG(QVariant, parser.value(section)))
            || opened.value<QObject *>() == nullptr)
            return fail(QStringLiteral("no section %1 on the page").arg(parser.value(section)));
        if (parser.isSet(phase)) {
            settle(300);
            QObject *content = opened.value<QObject *>()->property("item").value<QObject *>();
            QVariant shown;
            if (!content
                || !QMetaObject::invokeMethod(content, "startPhase", Q_RETURN_ARG(QVariant, shown),
                                              Q_ARG(QVariant, parser.value(phase).toInt())))
                return fail(QStringLiteral("no calibration phase %1").arg(parser.value(phase)));
        }
    }
    if (parser.isSet(chooser)) {
        settle(300);
        QObject *shown = shell.window()->findChild<QObject *>(parser.value(chooser));
        if (!shown || !QMetaObject::invokeMethod(shown, "open"))
            return fail(QStringLiteral("no file chooser %1 on the page").arg(parser.value(chooser)));
        if (parser.isSet(chooserFolder))
            shown->setProperty("folder", QUrl::fromLocalFile(QFileInfo(parser.value(chooserFolder)).absoluteFilePath()));
        if (parser.isSet(chooserName)) {
            QObject *field = shown->property("contentItem").value<QObject *>();
            field = field ? field->findChild<QObject *>(QStringLiteral("fileNameField")) : nullptr;
            if (!field)
                return fail(QStringLiteral("no name field in %1").arg(parser.value(chooser)));
            field->setProperty("text", parser.value(chooserName));
        }
    }
    std::unique_ptr<QObject> shownDialog;
    if (parser.isSet(dialog)) {
        QQmlComponent component(shell.qmlEngine());
        component.setData("import RUDaderovaUi.Common\nAppDialog {}\n", QUrl());
        shownDialog.reset(component.createWithInitialProperties(
            {{QStringLiteral("title"), QStringLiteral("Tavrino Pro")},
             {QStringLiteral("text"), parser.value(dialog)},
             {QStringLiteral("rejectText"), QStringLiteral("Annuler")}}));
        if (!shownDialog)
            return fail(component.errorString());
        shownDialog->setProperty("parent", QVariant::fromValue(shell.window()->contentItem()));
        QMetaObject::invokeMethod(shownDialog.get(), "open");
    }
    settle(800);

    const QImage picture = shell.window()->grabWindow();
    const QString file = QFileInfo(parser.value(out)).absoluteFilePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (picture.isNull() || !picture.save(file))
        return fail(QStringLiteral("cannot save %1").arg(file));
    std::printf("%s\n", qPrintable(file));
    return 0;
}
