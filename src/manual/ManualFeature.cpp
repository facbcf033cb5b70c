/*
 * Connects the manual mode to the app by registering a scene callback and seven panels. The
 * callback builds the robot model script and gives the main panel its robot.
 */
#include "manual/ManualFeature.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "manual/editor/ManualPanel.h"
#include "manual/game/ManualGamePanel.h"
#include "manual/programs/CustomProgramPanel.h"
#include "manual/programs/ProgrameActionPanel.h"
#include "manual/programs/RenamePanel.h"
#include "manual/programs/SelectActionStatePanel.h"
#include "manual/views/MainPanelBgController.h"

namespace vorn {

void RegisterManual()
{
    GameManager::Instance().RegisterScene(GameManager::Scene::ManualModelScene, [](QObject* owner) {
        UIManager& panels = UIManager::Instance();
        // The script is handed `owner`, and no pointer to it is kept here.
        new Vorn_MoveModel_Script(owner);
        // The controller is built around the main panel, so `GetPanel` must be able to supply that
        // panel when the callback runs.
        panels.SetHomeRobot(new MainPanelBgController(panels.GetPanel(UIPanel::MainPanel)));
    });
    UIManager::Instance().Register<ManualPanel, JointLockPanel, ManualGamePanel>();
    UIManager::Instance().Register<CustomProgramPanel, ProgrameActionPanel, RenamePanel, SelectActionStatePanel>();
}

} // namespace vorn
