#pragma once

#include "uiroutes.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// Decides which page is shown. Keeps the stack of route paths and the stack
/// of open popups, and tells the view (App) what to do through signals; after
/// every operation the page stack lists, bottom first, the view's pages.
class UINavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString pageIdKey READ pageIdKey CONSTANT)
    Q_PROPERTY(QString popupIdKey READ popupIdKey CONSTANT)
    Q_PROPERTY(QString popupUuidKey READ popupUuidKey CONSTANT)

public:
    explicit UINavigator(QObject *parent = nullptr);

    static QString pageIdKey() { return QStringLiteral("pageId"); }
    static QString popupIdKey() { return QStringLiteral("popupId"); }
    static QString popupUuidKey() { return QStringLiteral("popupUuid"); }

    void setRouteTable(const UIRoutes::RouteTable &table) { m_routes = table; }
    QString currentPage() const { return m_pages.isEmpty() ? QString() : m_pages.constLast(); }
    QStringList pageStack() const { return m_pages; }
    qsizetype popupCount() const { return m_popups.size(); }

    Q_INVOKABLE QUrl pageUrl(const QString &page) const { return m_routes.value(page); }

public Q_SLOTS:
    void enterPage(const QString &pageId, QVariantMap properties = {}, bool immediate = false);
    void replacePage(const QString &pageId, QVariantMap properties = {}, bool immediate = false);
    void replaceAllPages(const QString &pageId, QVariantMap properties = {}, bool immediate = false);
    void replaceUpToPage(const QString &pageToKeepId, const QString &pageToAddId, QVariantMap properties = {},
                         bool immediate = false);
    void goBack(bool immediate = false);
    void goBackToPage(const QString &pageId, const QVariantMap &properties = {}, bool immediate = false);
    void openPopup(const QString &popupId, QVariantMap properties = {});
    void closePopup();

Q_SIGNALS:
    void currentPageChanged(const QString &pageId);
    void pushPageOnStackView(const QUrl &url, const QVariantMap &properties, bool immediate);
    void popPageFromStackView(bool immediate);
    void popPageFromStackViewTo(const QString &pageId, const QVariantMap &properties, bool immediate);
    void replacePageOnStackView(const QUrl &url, const QVariantMap &properties, bool immediate);
    void replaceAllPagesOnStackView(const QUrl &url, const QVariantMap &properties, bool immediate);
    void replaceAllPagesUpToPageOnStackView(const QString &pageToKeep, const QUrl &pageToAdd,
                                            const QVariantMap &properties, bool immediate);
    void pushPopupOnStackView(const QUrl &url, const QVariantMap &properties);
    void popPopupFromStackView();

private:
    bool isKnown(const QString &pageId) const;
    void replaceTop(const QString &pageId, QVariantMap properties, bool immediate);

    UIRoutes::RouteTable m_routes;
    QStringList m_pages;                        // bottom first
    QList<std::pair<QString, QUuid>> m_popups; // newest last
};
