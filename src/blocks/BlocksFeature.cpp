/*
 * Registers the block panels, the value pickers and the joint scene with the managers that open
 * them.
 */
#include "blocks/BlocksFeature.h"

#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "blocks/editor/BlockPanel.h"
#include "blocks/editor/GetBagVal.h"
#include "blocks/editor/GetValueOnSliderScript.h"
#include "blocks/game/BlockGamePanel.h"

namespace vorn {

void RegisterBlocks()
{
    UIManager::Instance().Register<BlockPanel, BlockGamePanel>();
    TipManager::Instance().OpenGetValuePlane.Register<GetValueOnSliderScript>();
    TipManager::Instance().OpenGetBagValPanel.Register<GetBagVal>();
    // Only a factory is registered here; the script is made when that is called, with the owner it
    // is given.
    GameManager::Instance().RegisterScene(GameManager::Scene::VisualJointTip,
                                          [](QObject* owner) { new VisualJointTipScript(owner); });
}

} // namespace vorn
