#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QTranslator;
class UIMainWindow;

namespace KT {
class KTEngine;
}

/// The one object through which the screens reach the engine.
class UIWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(UIMainWindow *mainWindow READ mainWindow CONSTANT)
    Q_PROPERTY(bool baccarat READ baccarat CONSTANT)

public:
    /// The instance the declarative engine hands out: one per declarative engine.
    static UIWrapper *create(QQmlEngine *qmlEngine, QJSEngine *);

    explicit UIWrapper(QQmlEngine *qmlEngine, QObject *parent = nullptr);
    ~UIWrapper() override;

    KT::KTEngine *engine() const { return m_engine; }

    /// The declarative engine's interface language ("fr", "en").
    QString language() const;
    /// Loads the translation of code and makes it the only one installed; a
    /// code without a translation changes nothing.
    Q_INVOKABLE void setLanguage(const QString &code);

    /// The first root object of the declarative engine, when it is the main window.
    UIMainWindow *mainWindow() const;
    /// The game is baccarat (its pages are lower).
    bool baccarat() const;

    /// Starts a new game: money and results cleared; returns when it is done.
    Q_INVOKABLE void restart();

Q_SIGNALS:
    void languageChanged();

private:
    QQmlEngine *m_qmlEngine = nullptr;
    KT::KTEngine *m_engine = nullptr;
    QPointer<QTranslator> m_installedTranslator;
};
