import QtQuick
import Vorn.App

// The plate that groups a screen's content.
CutPanel {
    color: Theme.panel
    borderColor: Theme.line
    cut: 32
    glow: 12
}
