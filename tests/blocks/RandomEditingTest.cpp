/*
 * Edits a workspace at random by dragging in new blocks, moving old ones and deleting some. After
 * each step it saves the program, checks the links in the text, loads it into a second workspace
 * and compares the two. The seed is the test's parameter, so a failing run can be repeated.
 */
#include "blocks/WorkspaceFixture.h"
#include "blocks/workspace/ProgramLoader.h"
#include "records/JsonHelper.h"

#include <random>
#include <set>

namespace vorn {
namespace {

/// Checks what every reader of a saved program relies on, from the text alone.
void ExpectSoundLinks(const QByteArray& text)
{
    const Json program = *ParseJson(text);
    std::map<int, std::pair<std::string, Json>> records;
    for (const auto& [list, members] : program.items()) {
        // Members that are not lists, such as the sound key, count as empty. The emplace fails on
        // an id that was seen before.
        for (const Json& record : members.is_array() ? members : Json::array())
            ASSERT_TRUE(records.emplace(record["Id"], std::pair(list, record)).second);
    }
    // As no id occurs twice, the highest being one less than the count means that they run from 0
    // without gaps.
    ASSERT_EQ(records.rbegin()->first + 1, records.size());
    ASSERT_EQ(records.at(0).first, "startBmSaveData");
    ASSERT_EQ(records.at(0).second["ParentBlockId"], -1);

    // Counts the records met on the way down from every root. Two loops that hold each other are
    // never met, so with the start alone as a root the count would be 1 out of 3.
    std::size_t reached = 0;
    const std::function<void(int)> visit = [&](int id) {
        ++reached;
        const auto& [list, record] = records.at(id);
        std::set<int> joints;
        for (const int childId : record.value("childIds", std::vector<int>())) {
            const auto& [childList, child] = records.at(childId);
            ASSERT_EQ(child["ParentBlockId"], id);
            // Holds in both directions: a joint lies only in an action, and an action holds
            // nothing but joints.
            ASSERT_EQ(childList == "ActionChildBmSaveData", list == "ActionBmSaveData");
            if (child.contains("jointNum")) {
                // An action may move each joint only once.
                ASSERT_TRUE(joints.insert(child["jointNum"].get<int>()).second);
                ASSERT_EQ(child["bagData"].size(), 6);
            }
            visit(childId);
        }
    };
    for (const auto& [id, entry] : records) {
        if (entry.second["ParentBlockId"] == -1)
            visit(id);
    }
    ASSERT_EQ(reached, records.size());
}

/// Every block with its subtree and its rectangle, whatever the order of the registry.
std::multiset<QString> Picture(const Workspace& workspace)
{
    // A multiset, because two equal blocks may lie in the same place and both have to be counted.
    std::multiset<QString> blocks;
    for (const auto& view : workspace.AllBlockUI()) {
        const BlockRect rect = view->Rect();
        blocks.insert(QString("%1 %2 %3 %4").arg(Outline(*view)).arg(rect.left).arg(rect.top).arg(rect.bottom));
    }
    return blocks;
}

struct RandomEditingTest : WorkspaceFixture, testing::WithParamInterface<int> {
    // Gives 0 up to limit - 1. The limit must not be 0, which holds for the registry as long as
    // the start block is in it.
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    VisualViewBase& AnyBlock() { return *workspace.AllBlockUI()[Below(workspace.AllBlockUI().size())]; }
    // Up to 300 to the side and 120 up or down, near enough for many drops to meet another block.
    QPointF NearABlock() { return AnyBlock().Position() + QPointF(Below(600) - 300, Below(240) - 120); }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEditingTest, KeepsTheLinksSoundAndSurvivesSavingAndLoading)
{
    QObject owner;
    const std::array sources{
        TempBlockUI::Of<ActionBlockUI>("", workspace, &owner),
        TempBlockUI::Of<LoopBlockUI>("", workspace, &owner),
        TempBlockUI::Of<SingleCommandUI>("", workspace, &owner),
        TempBlockUI::Of<ActionBlockChildUI>("", workspace, &owner, RobotJointType::Joint03),
        TempBlockUI::Of<ActionBlockChildUI>("", workspace, &owner, AccessoryPack),
    };
    int deepest = 0;
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(step);
        // Of 20 equally likely values, 0 to 8 drag in a new block, 9 to 18 move an old one and 19
        // deletes one.
        if (const int choice = Below(20); choice < 9) {
            TempBlockUI& source = *sources[Below(sources.size())];
            // Counts down to 0 inclusive, so there are one to four moves and never a release
            // without a drag.
            for (int moves = Below(4); moves >= 0; --moves)
                source.OnDrag(NearABlock(), Below(10) == 0);
            source.HandleUp();
        } else if (choice < 19) {
            VisualViewBase& block = AnyBlock();
            QPointF finger = block.Position();
            workspace.HandleDown(block);
            for (int moves = Below(4); moves >= 0; --moves) {
                // The exchange returns the old position while storing the new one, so each move
                // starts where the last ended.
                const QPointF from = std::exchange(finger, NearABlock());
                workspace.OnDrag(block, from, finger);
            }
            workspace.HandleUp(block);
        } else {
            // The start may be picked too; the check below still demands its record.
            workspace.WorkSpaceDeleteBlock(AnyBlock());
        }

        const QByteArray saved = workspace.AllBlockModleToJson();
        // A failed ASSERT leaves only the function it stands in, so without this wrapper the test
        // would carry on with broken links.
        ASSERT_NO_FATAL_FAILURE(ExpectSoundLinks(saved));
        Workspace loaded;
        ASSERT_TRUE(LoadProgram(loaded, saved));
        ASSERT_EQ(Picture(loaded), Picture(workspace));
        // Each bracket is a block with children: S(L(A(j9))) counts 3. This guards against a run
        // whose drops never connect, which would pass without testing much.
        deepest = std::max(deepest, static_cast<int>(Outline(AnyBlock().Root()).count('(')));
    }
    EXPECT_GE(deepest, 3) << "the drags should have built real trees";
}

// The end is excluded, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditingTest, testing::Range(1, 7));

} // namespace
} // namespace vorn
