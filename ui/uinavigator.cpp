#include "uinavigator.h"

#include <QDebug>

UINavigator::UINavigator(QObject *parent)
    : QObject(parent)
{
}

bool UINavigator::isKnown(const QString &pageId) const
{
    if (m_routes.contains(pageId))
        return true;
    qWarning("Page not found");
    return false;
}

void UINavigator::enterPage(const QString &pageId, QVariantMap properties, bool immediate)
{
    if (!isKnown(pageId) || currentPage() == pageId)
        return;
    if (m_pages.contains(pageId)) {
        goBackToPage(pageId, properties, immediate);
        return;
    }
    properties.insert(pageIdKey(), pageId);
    m_pages.append(pageId);
    Q_EMIT pushPageOnStackView(pageUrl(pageId), properties, immediate);
    Q_EMIT currentPageChanged(pageId);
}

void UINavigator::replaceTop(const QString &pageId, QVariantMap properties, bool immediate)
{
    properties.insert(pageIdKey(), pageId);
    if (m_pages.isEmpty())
        m_pages.append(pageId);
    else
        m_pages.last() = pageId;
    Q_EMIT replacePageOnStackView(pageUrl(pageId), properties, immediate);
    Q_EMIT currentPageChanged(pageId);
}

void UINavigator::replacePage(const QString &pageId, QVariantMap properties, bool immediate)
{
    if (!isKnown(pageId) || currentPage() == pageId)
        return;
    if (m_pages.contains(pageId)) {
        goBackToPage(pageId, properties, immediate);
        return;
    }
    replaceTop(pageId, std::move(properties), immediate);
}

void UINavigator::replaceAllPages(const QString &pageId, QVariantMap properties, bool immediate)
{
    if (!isKnown(pageId))
        return;
    if (!m_pages.isEmpty() && m_pages.constFirst() == pageId) {
        goBackToPage(pageId, properties, immediate);
        return;
    }
    properties.insert(pageIdKey(), pageId);
    m_pages = {pageId};
    Q_EMIT replaceAllPagesOnStackView(pageUrl(pageId), properties, immediate);
    Q_EMIT currentPageChanged(pageId);
}

void UINavigator::replaceUpToPage(const QString &pageToKeepId, const QString &pageToAddId, QVariantMap properties,
                                  bool immediate)
{
    if (!isKnown(pageToAddId))
        return;
    if (m_pages == QStringList{pageToKeepId, pageToAddId})
        return;
    if (m_pages == QStringList{pageToKeepId}) {
        enterPage(pageToAddId, properties, immediate);
    } else if (m_pages.contains(pageToAddId)) {
        goBackToPage(pageToAddId, properties, immediate);
    } else if (m_pages.contains(pageToKeepId)) {
        properties.insert(pageIdKey(), pageToAddId);
        while (m_pages.constLast() != pageToKeepId)
            m_pages.removeLast();
        m_pages.append(pageToAddId);
        Q_EMIT replaceAllPagesUpToPageOnStackView(pageToKeepId, pageUrl(pageToAddId), properties, immediate);
        Q_EMIT currentPageChanged(currentPage());
    } else {
        replaceAllPages(pageToAddId, properties, immediate);
    }
}

void UINavigator::goBack(bool immediate)
{
    if (!m_popups.isEmpty() || m_pages.size() < 2)
        return;
    m_pages.removeLast();
    Q_EMIT popPageFromStackView(immediate);
    Q_EMIT currentPageChanged(currentPage());
}

void UINavigator::goBackToPage(const QString &pageId, const QVariantMap &properties, bool immediate)
{
    if (!m_popups.isEmpty() || m_pages.size() < 2 || currentPage() == pageId)
        return;
    if (m_pages.contains(pageId)) {
        while (m_pages.constLast() != pageId)
            m_pages.removeLast();
        Q_EMIT popPageFromStackViewTo(pageId, properties, immediate);
        Q_EMIT currentPageChanged(pageId);
        return;
    }
    // Not in the stack: it takes the place of the top page.
    if (!isKnown(pageId))
        return;
    replaceTop(pageId, properties, immediate);
}

void UINavigator::openPopup(const QString &popupId, QVariantMap properties)
{
    const QUuid uuid = QUuid::createUuid();
    properties.insert(popupIdKey(), popupId);
    properties.insert(popupUuidKey(), uuid.toString(QUuid::WithoutBraces));
    m_popups.append({popupId, uuid});
    Q_EMIT pushPopupOnStackView(pageUrl(popupId), properties);
}

void UINavigator::closePopup()
{
    if (m_popups.isEmpty())
        return;
    m_popups.removeLast();
    Q_EMIT popPopupFromStackView();
}
