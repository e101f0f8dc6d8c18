import QtQuick

// The methods that play douzaines.
MethodSettingsList { typeFilter: 3 }
