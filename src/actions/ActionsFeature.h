#pragma once

namespace vorn {

/// Makes the action library, remote control, the sound pickers and recording known to the app.
void RegisterActions();

} // namespace vorn
