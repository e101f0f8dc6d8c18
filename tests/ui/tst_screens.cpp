// The screens' behaviour, driven as a player would: Qt Quick Test files under
// qml/, on a real engine with the whole catalogue, on the X display (Xvfb).
#include "ktengine.h"
#include "uistaticplugins.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QtQuickTest>

#include <memory>


class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true); // no settings of the player's are read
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
    }
    void cleanupTestCase() { m_engine.reset(); }

private:
    std::unique_ptr<KT::KTEngine> m_engine;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_screens, Setup)

#include "tst_screens.moc"
