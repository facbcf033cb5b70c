import QtQuick
import Vorn.Blocks

// The face of a palette template.
Loader {
    id: root

    required property TempBlockUI blockTemplate
    required property WorkspaceView workspace
    readonly property BlockFace face: item as BlockFace

    function show() {
        setSource(blockTemplate ? workspace.FaceOf(blockTemplate.sample) : "",
                  {block: blockTemplate ? blockTemplate.sample : null, compact: true})
    }

    width: BlockTheme.sampleWidth
    onBlockTemplateChanged: if (workspace) show()
    Component.onCompleted: if (!item) show()
}
