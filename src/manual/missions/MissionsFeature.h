#pragma once

namespace vorn {

/// The missions' menus, preview and popups. The games register with their editors.
void RegisterMissions();

} // namespace vorn
