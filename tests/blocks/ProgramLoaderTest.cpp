/*
 * Checks how a workspace is written as text and read back. The tests save a known program, alter
 * its records or the workspace, and load again. They expect a damaged program to be refused
 * without a trace, loose blocks to survive a load, and a block kind that cannot be shown to be
 * dropped without losing its children.
 */
#include "blocks/workspace/ProgramLoader.h"

#include "blocks/WorkspaceFixture.h"
#include "records/JsonHelper.h"

namespace vorn {
namespace {

struct ProgramLoaderTest : WorkspaceFixture {
    // Ids: start 0, outer loop 1, inner loop 2, action 3, joints 4 and 5.
    ProgramLoaderTest()
    {
        auto& action = Add<ActionBlockUI>(&Add<LoopBlockUI>(&Add<LoopBlockUI>(&start)));
        AddJoint(&action, 5).SetAngle(-15);
        AddJoint(&action, 23).SetBagData({250, 70, 206, 17, 38, 0});
    }
};

// Uses the plain fixture, so the workspace holds only the start at first.
TEST_F(WorkspaceFixture, SavesCompactTextInRegistryOrder)
{
    // Deleted before saving so as to show that ids are given out without gaps: the action gets 1
    // and its joint 2.
    auto& deleted = AddPose(&start);
    auto& action = Add<ActionBlockUI>(&start);
    AddJoint(&action, 5).SetAngle(-15);
    workspace.WorkSpaceDeleteBlock(deleted);
    EXPECT_EQ(workspace.AllBlockModleToJson("12/020").toStdString(),
              R"({"BgAudioKey":"12/020","startBmSaveData":[{"LocalPosX":-240.0,"LocalPosY":240.0,"Id":0,)"
              R"("ParentBlockId":-1,"childIds":[1]}],"ActionBmSaveData":[{"LocalPosX":-180.0,"LocalPosY":113.5,)"
              R"("Id":1,"ParentBlockId":0,"Speed":"30","Delay":"0","childIds":[2]}],"ActionChildBmSaveData":[)"
              R"({"LocalPosX":-213.0,"LocalPosY":97.5,"Id":2,"ParentBlockId":1,"jointNum":5,"moveNum":"-15",)"
              R"("bagData":[0,0,0,0,0,0]}],"LoopBmSaveData":[],"DanceBmSaveData":[],"CommandBmSaveData":[],)"
              R"("IfBmSaveData":[]})");
}

TEST_F(ProgramLoaderTest, ADamagedProgramLeavesTheWorkspaceAlone)
{
    using Program = SaveVisualEditorDatas;
    // Each entry breaks a fresh copy of the valid program in one way, and its name is printed if
    // the loader accepts it.
    const std::pair<const char*, void (*)(Program&)> damages[] = {
        {"no start", [](Program& p) { p.startBmSaveData.clear(); }},
        {"duplicate id", [](Program& p) { p.DanceBmSaveData.emplace_back().Id = 3; }},
        {"no id", [](Program& p) { p.DanceBmSaveData.emplace_back(); }},
        {"listed twice", [](Program& p) { p.ActionBmSaveData[0].childIds.push_back(4); }},
        {"not listed", [](Program& p) { p.ActionBmSaveData[0].childIds.pop_back(); }},
        {"other parent", [](Program& p) { p.ActionBmSaveData[0].ParentBlockId = -1; }},
        {"no such joint", [](Program& p) { p.ActionChildBmSaveData[0].jointNum = RobotJointType::Joint24; }},
        {"short pack", [](Program& p) { p.ActionChildBmSaveData[1].bagData.pop_back(); }},
        {"out of reach", [](Program& p) { p.startBmSaveData[0].LocalPosX = 1e30F; }},
        {"joint in a loop",
         [](Program& p) {
             // Joint 4 moves to loop 1 with both sides of the link in agreement, so only the kind
             // of its parent is wrong.
             p.ActionBmSaveData[0].childIds = {5};
             p.LoopBmSaveData[0].childIds.push_back(4);
             p.ActionChildBmSaveData[0].ParentBlockId = 1;
         }},
        {"cycle",
         [](Program& p) {
             // Loops 1 and 2 now hold each other and the start lists nothing. Every link agrees on
             // both sides, so the fault shows only in that no root leads to them.
             p.startBmSaveData[0].childIds.clear();
             p.LoopBmSaveData[1].childIds.push_back(1);
             p.LoopBmSaveData[0].ParentBlockId = 2;
         }},
    };
    const QByteArray before = workspace.AllBlockModleToJson();
    for (const auto& [name, damage] : damages) {
        Program program = workspace.AllBlockModles();
        damage(program);
        EXPECT_FALSE(LoadProgram(workspace, JsonHelper::ToJson(program))) << name;
    }
    // The last text is a valid program without its final 9 characters.
    for (const QByteArray& text : {QByteArray(), QByteArray("null"), QByteArray("{}"), before.chopped(9)})
        EXPECT_FALSE(LoadProgram(workspace, text));
    // A single comparison after all the refusals is enough, because any change left behind by one
    // of them would still show here.
    EXPECT_EQ(workspace.AllBlockModleToJson(), before);
}

TEST_F(ProgramLoaderTest, LooseBlocksStayAndTakeNoLoadedLinks)
{
    const QByteArray saved = workspace.AllBlockModleToJson();
    // Takes the outer loop, and with it the whole program, far away from the start. The saved text
    // then describes blocks that still exist as loose ones.
    VisualViewBase& loose = *start.ChildBlocks().front();
    Drop(loose, {3000, 0});

    ASSERT_TRUE(LoadProgram(workspace, saved));
    EXPECT_EQ(Program(), "S(L(L(A(j5 j23))))");
    EXPECT_EQ(Outline(loose.Root()), "L(L(A(j5 j23)))");
    // The start, 5 loose blocks and 5 loaded ones. The start is not doubled, and the loaded links
    // lead to the new blocks although the loose ones were saved under the same ids.
    EXPECT_EQ(workspace.AllBlockUI().size(), 11);
}

TEST_F(ProgramLoaderTest, AnIfBlockIsLeftOutAndADanceBlockIsKept)
{
    SaveVisualEditorDatas program = workspace.AllBlockModles();
    program.IfBmSaveData.push_back({{.Id = 6, .ParentBlockId = 0}, 0, {1}, {}});
    program.DanceBmSaveData.push_back({{.Id = 7, .ParentBlockId = 0}, "Twist"});
    // The if block 6 is put between the start and loop 1 with all links in agreement, so the
    // program is valid and must load.
    program.startBmSaveData[0].childIds = {6, 7};
    program.LoopBmSaveData[0].ParentBlockId = 6;

    ASSERT_TRUE(LoadProgram(workspace, JsonHelper::ToJson(program)));
    EXPECT_EQ(Program(), "S(D)");
    // With its parent left out, the loop becomes a loose tree with everything inside it intact.
    EXPECT_EQ(Outline(workspace.AllBlockUI()[1]->Root()), "L(L(A(j5 j23)))");
    EXPECT_EQ(workspace.AllBlockModles().DanceBmSaveData.at(0).ActionKey, "Twist");
}

} // namespace
} // namespace vorn
