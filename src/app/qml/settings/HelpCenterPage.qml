import QtQuick
import QtQuick.Layouts
import Vorn.App

ScrollColumn {
    objectName: "HelpCenterPanel"

    Repeater {
        model: 6

        Pressable {
            id: question

            required property int index

            objectName: "HelpBtn" + (index + 1)
            Layout.fillWidth: true
            padding: Theme.gap
            checkable: true

            background: Well { borderColor: question.checked ? Theme.active : question.hovered ? Theme.line : Theme.raised }
            contentItem: Column {
                spacing: Theme.smallGap

                RowLayout {
                    width: parent.width
                    height: 50

                    Caption {
                        Layout.fillWidth: true
                        key: "TEXT_SP_HP_Q" + (question.index + 1)
                        color: question.checked ? Theme.active : Theme.text
                        font.bold: true
                    }
                    Icon {
                        name: "chevron_right"
                        color: Theme.sky
                        rotation: question.checked ? 90 : 0

                        Behavior on rotation { NumberAnimation { duration: Theme.quick } }
                    }
                }
                Paragraph {
                    objectName: "Expand"
                    width: parent.width
                    visible: question.checked
                    key: "TEXT_SP_HP_A" + (question.index + 1)
                    lineHeight: 1.15
                }
            }
        }
    }
}
