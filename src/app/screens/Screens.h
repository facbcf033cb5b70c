#pragma once

namespace vorn {

/// Makes the general screens and their overlays known to the two managers.
void RegisterScreens();

} // namespace vorn
