#pragma once

#include "engine/Bytes.h"

#include <map>

namespace vorn {

/// The files that a new robot holds, by path.
std::map<QString, Bytes> StockActionFiles();

/// The short move that the robot makes for a button of the remote control.
Bytes StockHandAction(int number);

} // namespace vorn
