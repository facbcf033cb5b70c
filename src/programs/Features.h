#pragma once

namespace vorn {

/// Makes every screen, overlay and scene of the product known to the app.
void RegisterFeatures();

} // namespace vorn
