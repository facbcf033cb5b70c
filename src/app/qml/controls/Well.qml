import QtQuick
import Vorn.App

// A sunken area within a card: a row, a field, the frame of a picture.
CutPanel {
    color: Theme.well
    borderColor: Theme.raised
    cut: 16
}
