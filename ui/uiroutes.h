#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// The pages of the program and where their files are.
namespace UIRoutes {
Q_NAMESPACE
QML_ELEMENT

// Routes are addressed by their paths; these only name "none".
enum PageID { InvalidPage = -1 };
Q_ENUM_NS(PageID)
enum PopupID { InvalidPopup = -1 };
Q_ENUM_NS(PopupID)

/// Route path ("/home") → page URL; shared by reference count.
using RouteTable = QHash<QString, QUrl>;

extern const QString appPrefix;      // "qrc:/qt/qml/RUDaderovaApp/"
extern const QString uiPrefix;       // "qrc:/qt/qml/RUDaderovaUi/"
extern const QString commonPrefix;   // "qrc:/qt/qml/RUDaderovaUi/Common/"
extern const QString roulettePrefix; // "qrc:/qt/qml/RUDaderovaUi/Roulette/"

/// The program's route table.
const RouteTable &routeTable();

} // namespace UIRoutes
