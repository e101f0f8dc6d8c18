import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.ScrollView {
    font: Theme.font
}
