#pragma once

#include "engine/Routine.h"

namespace vorn {

/// Asks for the permissions that this version of the system wants for Bluetooth, and readies its location service
/// where scanning depends on that. Yields false as soon as one is refused.
Task<bool> ObtainBluetoothPermissions();

} // namespace vorn
