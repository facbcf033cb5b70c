#include "manual/ManualFeature.h"

#include "app/ui/UIManager.h"
#include "manual/programs/CustomProgramPanel.h"
#include "manual/programs/ProgrameActionPanel.h"
#include "manual/programs/RenamePanel.h"
#include "manual/programs/SelectActionStatePanel.h"

namespace vorn {

void RegisterManual()
{
    UIManager::Instance().Register<CustomProgramPanel, ProgrameActionPanel, RenamePanel, SelectActionStatePanel>();
}

} // namespace vorn
