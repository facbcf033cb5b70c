pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App

GridLayout {
    id: root

    required property Radio_Btns languages

    objectName: "LanguagePanel"
    columns: 3
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Repeater {
        // Each also greets in its own words, so that a child can find the way back from a foreign script.
        model: [
            ["English", "Hello!"], ["Simplified_Chinese", "你好！"], ["Traditional_Chinese", "哈囉！"],
            ["Japanese", "こんにちは"], ["Korean", "안녕!"], ["German", "Hallo!"],
            ["Spanish", "¡Hola!"], ["French", "Salut !"], ["Italian", "Ciao!"]
        ]

        ChoiceButton {
            id: choice

            required property var modelData

            objectName: modelData[0]
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            group: root.languages
            horizontalPadding: Theme.gap

            contentItem: ColumnLayout {
                spacing: 0

                Caption {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    text: choice.modelData[1]
                    color: choice.contentColor
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Caption {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    key: "TEXT_SP_LP_" + choice.objectName
                    color: choice.selected ? Theme.text : Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Icon { x: parent.width - width - 12; y: 12; visible: choice.selected; name: "check_circle"; color: Theme.active }
        }
    }
}
