#include "manual/ManualFeature.h"

namespace vorn {

void RegisterManual() {}

} // namespace vorn
