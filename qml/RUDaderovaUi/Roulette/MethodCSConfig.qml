import QtQuick

// The methods that play chances simples.
MethodSettingsList { typeFilter: 10 }
