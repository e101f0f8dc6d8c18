import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// The methods of the play mode: pro, every method of the pro list in the
// order chosen, with its filters; quick, the quick list, played from here;
// split, the methods chosen for split mode.
StackLayout {
    id: views

    /// The mode played: 0 pro, 1 quick, 2 split.
    property int mode: 0
    /// The name filter of the pro list: typed spins wait while it has the keys.
    readonly property alias nameFilter: filterField

    signal chartRequested(int methodId, string name)
    /// Enter or Escape in the name filter: the keys go back to spins.
    signal filterLeft()
    signal splitLeft()

    currentIndex: mode

    ColumnLayout { // pro
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            ComboBox {
                objectName: "sortChooser"
                focusPolicy: Qt.NoFocus
                // The order the game starts with can be chosen again.
                model: [{ value: MethodSort.Score, text: QT_TRANSLATE_NOOP("Sorts", "Score Total") }]
                       .concat(UIWrapper.filteredMethodList.sortRoles)
                textRole: "text"
                valueRole: "value"
                displayText: qsTranslate("Sorts", UIWrapper.filteredMethodList.sortName)
                delegate: ItemDelegate {
                    required property var modelData
                    width: ListView.view ? ListView.view.width : 150
                    text: qsTranslate("Sorts", modelData.text)
                }
                Layout.preferredWidth: 170
                Component.onCompleted: currentIndex = indexOfValue(UIWrapper.filteredMethodList.sortType)
                onActivated: UIWrapper.filteredMethodList.sortType = currentValue
                Accessible.name: qsTr("Ordre des méthodes")
            }
            IconButton {
                objectName: "activeFilter"
                checkable: true
                checked: UIWrapper.filteredMethodList.activeFilterEnabled
                iconName: "play_arrow"
                icon.color: checked ? Theme.accent : Theme.text
                Accessible.name: qsTr("Seulement les méthodes jouées")
                onClicked: UIWrapper.filteredMethodList.activeFilterEnabled = checked
            }
            TextField {
                id: filterField
                objectName: "nameFilter"
                placeholderText: qsTr("Filtrer par nom")
                Accessible.name: placeholderText
                Layout.fillWidth: true
                onTextChanged: UIWrapper.filteredMethodList.nameFilter = text
                // Enter keeps the filter, Escape clears it.
                Keys.onEscapePressed: { text = ""; views.filterLeft() }
                Keys.onReturnPressed: views.filterLeft()
                Keys.onEnterPressed: views.filterLeft()
            }
        }
        MethodListView {
            objectName: "proView"
            model: UIWrapper.filteredMethodList
            Layout.fillWidth: true
            Layout.fillHeight: true
            onChartRequested: (methodId, name) => views.chartRequested(methodId, name)
        }
    }
    MethodListView { // quick
        objectName: "quickView"
        model: UIWrapper.quickMethods
        showScore: UIWrapper.engineConfig.smartQuickMode
        onChartRequested: (methodId, name) => views.chartRequested(methodId, name)
    }
    ColumnLayout { // split
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Label { text: qsTr("Mode split"); font.weight: Font.DemiBold; Layout.fillWidth: true }
            IconButton {
                objectName: "splitConfigButton"
                iconName: "tune"
                Accessible.name: qsTr("Choisir les méthodes du mode split")
                onClicked: UINavigator.enterPage("/settings/methods/visibility")
            }
            IconButton {
                objectName: "splitCloseButton"
                iconName: "close"
                Accessible.name: qsTr("Quitter le mode split")
                onClicked: views.splitLeft()
            }
        }
        MethodListView {
            id: splitList
            objectName: "splitView"
            model: UIWrapper.splitMethods
            showScore: false
            emptyText: ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            onChartRequested: (methodId, name) => views.chartRequested(methodId, name)
        }
        Button {
            objectName: "splitEmptyButton"
            visible: splitList.count === 0
            text: qsTr("Configurer les méthodes du mode")
            highlighted: true
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.margin
            onClicked: UINavigator.enterPage("/settings/methods/visibility")
        }
    }
}
