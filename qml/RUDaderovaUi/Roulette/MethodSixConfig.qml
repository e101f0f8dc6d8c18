import QtQuick

// The methods that play sixains.
MethodSettingsList { typeFilter: 4 }
