// The screens' behaviour, driven as a player would: Qt Quick Test files under
// qml/, on a real engine with the whole catalogue, on the X display (Xvfb).
#include "ktengine.h"
#include "uinavigator.h"
#include "uiroutes.h"
#include "uishell.h"
#include "uistaticplugins.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>


class Setup : public QObject
{
    Q_OBJECT

public:
    // Made before the application: home is an empty folder of the test's, without
    // the documents folder a new account may lack.
    Setup() { qputenv("HOME", QFile::encodeName(m_home.path())); }

    /// What the accessibility interface tells of an item: "rect" (in screen
    /// coordinates), "name", "description" (empty when it has none).
    Q_INVOKABLE QVariantMap accessible(QQuickItem *item) const
    {
        QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!accessible)
            return {};
        return {{QStringLiteral("rect"), QRectF(accessible->rect())},
                {QStringLiteral("name"), accessible->text(QAccessible::Name)},
                {QStringLiteral("description"), accessible->text(QAccessible::Description)}};
    }

    /// Gives the navigator the program's pages, as the shell does at start-up.
    Q_INVOKABLE void useRoutes(QObject *navigator)
    {
        if (auto *routed = qobject_cast<UINavigator *>(navigator))
            routed->setRouteTable(UIRoutes::routeTable());
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true); // no settings of the player's are read
        UIShell::setIdentity(); // the screens' own settings need it
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QQuickStyle::setStyle(QStringLiteral("CommonStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Basic"));
        m_engine = std::make_unique<KT::KTEngine>(); // the facade finds it as the process's engine
        m_engine->setConcurrent(true);
        m_engine->reloadMethods();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImportPath(QStringLiteral(":/qt/qml/RUDaderovaUi/imports"));
        engine->rootContext()->setContextProperty(QStringLiteral("debug"), false);
        // Files the tests write (profiles, histories), removed at the end.
        engine->rootContext()->setContextProperty(QStringLiteral("testDir"), m_files.path());
        engine->rootContext()->setContextProperty(QStringLiteral("testSetup"), this);
    }
    void cleanupTestCase() { m_engine.reset(); }

private:
    QTemporaryDir m_home;
    std::unique_ptr<KT::KTEngine> m_engine;
    QTemporaryDir m_files;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens, Setup)

#include "tst_screens.moc"
