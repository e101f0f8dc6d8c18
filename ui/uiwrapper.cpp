#include "uiwrapper.h"

#include "uimainwindow.h"

#include "ktengine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTranslator>

UIWrapper *UIWrapper::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    return new UIWrapper(qmlEngine); // owned by the declarative engine
}

UIWrapper::UIWrapper(QQmlEngine *qmlEngine, QObject *parent)
    : QObject(parent)
    , m_qmlEngine(qmlEngine)
    , m_engine(KT::KTEngine::findEngine(this))
{
}

UIWrapper::~UIWrapper()
{
    if (m_installedTranslator) {
        QCoreApplication::removeTranslator(m_installedTranslator);
        delete m_installedTranslator;
    }
}

QString UIWrapper::language() const
{
    return m_qmlEngine ? m_qmlEngine->uiLanguage() : QString();
}

void UIWrapper::setLanguage(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    if (code.isEmpty() || !translator->load(QStringLiteral(":/qt/qml/RUDaderovaUi/i18n/qml_") + code + QStringLiteral(".qm")))
        return;
    if (m_installedTranslator)
        QCoreApplication::removeTranslator(m_installedTranslator);
    QCoreApplication::installTranslator(translator.get());
    QTranslator *previous = m_installedTranslator;
    m_installedTranslator = translator.release();
    const bool changed = language() != code;
    if (m_qmlEngine) {
        m_qmlEngine->setUiLanguage(code);
        m_qmlEngine->retranslate(); // every translated text of the screens is evaluated again
    }
    QSettings settings;
    settings.setValue(QStringLiteral("language"), code);
    qDebug().noquote() << QStringLiteral("UI SETTINGS ") + settings.fileName();
    delete previous;
    if (changed)
        Q_EMIT languageChanged();
}

UIMainWindow *UIWrapper::mainWindow() const
{
    auto *application = qobject_cast<QQmlApplicationEngine *>(m_qmlEngine);
    if (!application || application->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<UIMainWindow *>(application->rootObjects().constFirst());
}

bool UIWrapper::baccarat() const
{
    return m_engine && m_engine->isBaccarat();
}

void UIWrapper::restart()
{
    if (m_engine)
        m_engine->restart(true, true).waitForFinished();
}
