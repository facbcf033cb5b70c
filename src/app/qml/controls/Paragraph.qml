import QtQuick
import Vorn.App

// Plain text that wraps at its width.
Caption {
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
}
