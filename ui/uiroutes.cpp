#include "uiroutes.h"

namespace UIRoutes {

const QString appPrefix = QStringLiteral("qrc:/qt/qml/RUDaderovaApp/");
const QString uiPrefix = QStringLiteral("qrc:/qt/qml/RUDaderovaUi/");
const QString commonPrefix = QStringLiteral("qrc:/qt/qml/RUDaderovaUi/Common/");
const QString roulettePrefix = QStringLiteral("qrc:/qt/qml/RUDaderovaUi/Roulette/");

const RouteTable &routeTable()
{
    static const RouteTable table = {
        {QStringLiteral("/home"), QUrl(roulettePrefix + QStringLiteral("PlayScreen.qml"))},
        {QStringLiteral("/settings"), QUrl(roulettePrefix + QStringLiteral("Settings.qml"))},
        {QStringLiteral("/settings/methods/visibility"), QUrl(commonPrefix + QStringLiteral("MethodVisibilityPage.qml"))},
        {QStringLiteral("/settings/methods/ecartnotif"), QUrl(commonPrefix + QStringLiteral("MethodEcartNotifConfig.qml"))},
        {QStringLiteral("/settings/methods/blocks"), QUrl(commonPrefix + QStringLiteral("MethodBlocksConfig.qml"))},
        {QStringLiteral("/settings/methods/blocksdom"), QUrl(commonPrefix + QStringLiteral("MethodBlockDomConfig.qml"))},
        {QStringLiteral("/settings/methods/user"), QUrl(roulettePrefix + QStringLiteral("UserMethod.qml"))},
        {QStringLiteral("/settings/montantes/user"), QUrl(commonPrefix + QStringLiteral("UserMontantePage.qml"))},
    };
    return table;
}

} // namespace UIRoutes
