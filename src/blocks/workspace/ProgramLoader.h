#pragma once

#include "blocks/workspace/Workspace.h"

namespace vorn {

/// Replaces the program under the start block with a saved one; blocks that lie loose stay. A damaged program is
/// logged and leaves the workspace as it was.
[[nodiscard]] bool LoadProgram(Workspace& workspace, QByteArrayView json);

} // namespace vorn
