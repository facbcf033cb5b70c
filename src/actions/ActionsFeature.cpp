#include "actions/ActionsFeature.h"

namespace vorn {

void RegisterActions() {}

} // namespace vorn
