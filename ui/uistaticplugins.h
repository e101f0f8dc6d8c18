#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The declarative modules are static libraries linked into the program: every
// executable that loads the screens includes this once, in one source.
Q_IMPORT_QML_PLUGIN(RUDaderovaModelPlugin)
Q_IMPORT_QML_PLUGIN(RUDaderovaAppPlugin)
Q_IMPORT_QML_PLUGIN(RUDaderovaUiPlugin)
Q_IMPORT_QML_PLUGIN(RUDaderovaUi_CommonPlugin)
Q_IMPORT_QML_PLUGIN(RUDaderovaUi_RoulettePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(CommonStylePlugin)
Q_IMPORT_QML_PLUGIN(DesignEffectsPlugin)
