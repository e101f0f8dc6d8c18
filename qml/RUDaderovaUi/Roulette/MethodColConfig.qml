import QtQuick

// The methods that play colonnes.
MethodSettingsList { typeFilter: 2 }
