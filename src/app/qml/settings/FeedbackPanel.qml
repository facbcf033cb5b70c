pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorn.App

ColumnLayout {
    id: root

    required property FeedbackPage feedback
    // "CN" or "EN": whose contact lines show.
    required property string region
    readonly property real tileSize: 124

    objectName: "FeedbackPanel"
    spacing: 16

    TextWell {
        objectName: "InputQuestion"
        Layout.fillWidth: true
        Layout.fillHeight: true
        hintKey: "TEXT_SP_FP_DESC"
        limit: root.feedback.maxLength
        text: root.feedback.question
        onTextChanged: root.feedback.question = text
    }
    // Not a layout: in Qt 6.4 a nested one goes on using the tiles that are deleted while it is hidden.
    Row {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.smallGap

        Repeater {
            model: root.feedback.tiles

            Pressable {
                id: tile

                required property FeedbackTile row

                objectName: "FBImg"
                implicitWidth: root.tileSize
                implicitHeight: root.tileSize
                onClicked: root.feedback.RemoveTile(row)

                background: Well {
                    borderColor: Theme.line
                    cut: 8

                    ImageView { anchors.fill: parent; anchors.margins: 5; crop: true; image: tile.row.picture }
                    Well {
                        anchors.right: parent.right
                        width: 42
                        height: 42
                        borderColor: Theme.line
                        cut: 8

                        Icon { anchors.centerIn: parent; name: "close"; size: 30 }
                    }
                }
            }
        }
        IconButton {
            objectName: "AddTextureBtn"
            implicitWidth: root.tileSize
            implicitHeight: root.tileSize
            visible: root.feedback.tiles.count < root.feedback.maxTiles
            iconName: "add_photo_alternate"
            onClicked: root.feedback.AddTextures()
        }
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - root.feedback.maxTiles * (root.tileSize + Theme.smallGap)
            key: "TEXT_SP_FP_PROMPT"
            color: Theme.mutedText
            font.pixelSize: Theme.smallSize
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        TextBox {
            objectName: "InputUserContact"
            Layout.fillWidth: true
            hintKey: "TEXT_SP_FP_DESC1"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: root.feedback.contact
            onTextChanged: root.feedback.contact = text
        }
        DialogButton {
            objectName: "SubmitBtn"
            enabled: !root.feedback.sending
            primary: true
            iconName: "send"
            key: "TEXT_SP_FP_SUBMIT"
            onClicked: root.feedback.SendFeedbackBtnClick()
        }
    }
    RowLayout {
        objectName: root.region + "Account"
        Layout.fillHeight: false
        spacing: Theme.gap

        Repeater {
            model: ["TEXT_SP_FP_AFTER_SALE_", "TEXT_SP_FP_OFFICIAL_ACCOUNT_"]

            Column {
                id: line

                required property string modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 6

                Caption {
                    width: line.width
                    key: line.modelData + root.region
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallSize
                }
                CopySelfTex_tBtn { width: line.width; key: line.modelData + "Url_" + root.region }
            }
        }
    }
}
