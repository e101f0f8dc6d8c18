import QtQuick

// The methods that play transversales.
MethodSettingsList { typeFilter: 5 }
