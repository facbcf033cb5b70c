import QtQuick
import QtQuick.Templates as T
import Vorn.App

// As many columns as fit, stretched to the whole width.
GridView {
    property real minCellWidth: 290

    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / minCellWidth)))
    cacheBuffer: 0
    clip: true

    T.ScrollIndicator.vertical: ScrollMark {}
}
