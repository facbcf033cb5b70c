#include "programs/Features.h"

#include "actions/ActionsFeature.h"
#include "app/screens/Screens.h"
#include "blocks/BlocksFeature.h"
#include "manual/ManualFeature.h"

namespace vorn {

void RegisterFeatures()
{
    RegisterScreens();
    RegisterActions();
    RegisterManual();
    RegisterBlocks();
}

} // namespace vorn
