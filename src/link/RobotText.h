#pragma once

#include "engine/Bytes.h"

namespace vorn {

// The robot's names and paths are GB18030 text.

Bytes EncodeRobotText(const QString& text);
QString DecodeRobotText(ByteSpan bytes);

} // namespace vorn
