pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vorn.Actions
import Vorn.App

GridView {
    id: root

    property int columns: 1

    cellWidth: Math.floor((width - Theme.smallGap) / columns)
    cellHeight: 96
    cacheBuffer: 0
    clip: true
    delegate: SoundRow { width: root.cellWidth; height: root.cellHeight; band: root.columns > 1 ? root.columns : 3 }
    T.ScrollIndicator.vertical: ScrollMark {}
}
