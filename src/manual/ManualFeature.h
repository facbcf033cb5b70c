#pragma once

namespace vorn {

/// Makes the robot model, pose programming, the missions and the saved programs known to the app.
void RegisterManual();

} // namespace vorn
