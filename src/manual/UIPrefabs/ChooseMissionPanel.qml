import QtQuick
import Vorn.App
import Vorn.Manual

PanelView {
    id: root

    required property ChooseMissionPanel panel

    MissionCarousel { scroll: root.panel.manualScroll; tint: Theme.violet }
    MissionCarousel { scroll: root.panel.blockScroll; tint: Theme.sky }
}
