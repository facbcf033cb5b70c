#include "Shell.h"
#include "app/PersistentManager.h"
#include "blocks/editor/VisualJointTipScript.h"
#include "manual/model/Vorn_MoveModel_Script.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

TEST_F(Shell, TheRobotsScenesLoadOnlyAfterConsentAndOneByOne)
{
    Quit();
    ASSERT_TRUE(FileHelper::DelFile(system->DataDirectory() + "/AppSetting.json"));
    Launch(Window::None, Install::New);
    Advance(5);
    EXPECT_FALSE(Vorn_MoveModel_Script::Exists() || VisualJointTipScript::Exists());

    PersistentManager::Instance().AppSetting.AgreePolicy = true;
    loop.Step();
    EXPECT_TRUE(Vorn_MoveModel_Script::Exists());
    EXPECT_FALSE(VisualJointTipScript::Exists());
    loop.Step();
    EXPECT_TRUE(VisualJointTipScript::Exists());
}

} // namespace
} // namespace vorn
