#pragma once

#include "engine/Bytes.h"

#include <map>

namespace vorn {

/// The files that a new robot holds, by path.
std::map<QString, Bytes> StockActionFiles();

/// The short move that the robot makes for a button of the remote control.
Bytes StockHandAction(int number);
/// The file of one of the actions that the stand-in service offers.
Bytes OfferedAction(int number);

} // namespace vorn
