import QtQuick
import QtQuick.Layouts
import Vorn.Actions
import Vorn.App

PanelView {
    id: root

    required property AudioTipPanel panel

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        SoundShelf { objectName: "normalParent"; picture: "robot-cheer.png"; key: "TEXT_PA_Ready"; model: root.panel.normalSounds }
        SoundShelf {
            objectName: "needUnLockParent"
            picture: "tile-missions.svg"
            key: "TEXT_PA_Rewards"
            tally: root.panel.unlockedCount + " / " + root.panel.missionSounds.count
            model: root.panel.missionSounds
        }
    }
}
