/*
 * Calls the registration functions of the app's screens and of the four features in one fixed
 * order, screens first.
 */
#include "programs/Features.h"

#include "actions/ActionsFeature.h"
#include "app/screens/Screens.h"
#include "blocks/BlocksFeature.h"
#include "manual/ManualFeature.h"
#include "manual/missions/MissionsFeature.h"

namespace vorn {

void RegisterFeatures()
{
    RegisterScreens();
    RegisterActions();
    RegisterManual();
    RegisterMissions();
    RegisterBlocks();
}

} // namespace vorn
