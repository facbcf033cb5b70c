#pragma once

namespace vorn {

/// Makes block programming known to the app.
void RegisterBlocks();

} // namespace vorn
