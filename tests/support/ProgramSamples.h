/*
 * Builds small programs for tests. BlockSample appends each block to the list of its kind in one
 * shared program, so inner blocks are made first and their ids passed to the block that holds
 * them, with Start last. ManualSample makes programs of poses instead.
 */
#pragma once

#include "records/BlockRecords.h"
#include "records/JsonHelper.h"
#include "records/ManualProgram.h"

namespace vorn {

/// Puts a block program together. Each call adds a block and returns its id.
struct BlockSample {
    int Joint(int joint, const QString& value, Bytes bag = Bytes(AccessoryByteCount))
    {
        return Add(program.ActionChildBmSaveData, {{}, static_cast<RobotJointType>(joint), value, std::move(bag)});
    }
    int Action(std::vector<int> joints = {}, const QString& speed = "30", const QString& delay = "0")
    {
        return Add(program.ActionBmSaveData, {{}, speed, delay, std::move(joints)});
    }
    int Loop(const QString& times, std::vector<int> body)
    {
        return Add(program.LoopBmSaveData, {{}, times, std::move(body)});
    }
    int Command(SingleCommandType type) { return Add(program.CommandBmSaveData, {{}, type}); }

    /// The finished program, whose start block holds these.
    SaveVisualEditorDatas Start(std::vector<int> blocks)
    {
        program.startBmSaveData = {{{.Id = 0}, std::move(blocks)}};
        return program;
    }

    SaveVisualEditorDatas program;
    int nextId = 1;

private:
    template <class Block>
    int Add(std::vector<Block>& list, Block block)
    {
        // One counter serves all the lists, and 0 is left to the start block: a Joint, then an
        // Action, get 1 and 2.
        block.Id = nextId++;
        return list.emplace_back(std::move(block)).Id;
    }
};

inline QByteArray FileText(const SaveVisualEditorDatas& program)
{
    return JsonHelper::ToJson(program, JsonStyle::Compact);
}

/// Pose n holds -n in its first slot.
inline ManulDataInfo ManualSample(int poseCount, int pictureSize = 8)
{
    ManulDataInfo program;
    for (int n = 1; n <= poseCount; ++n) {
        ManualACData& pose = program.ManualSaveInfo.emplace_back();
        pose.JointData[0] = -n;
        // The cast keeps the low byte: in pose 1 the bytes begin 1, 38, 75, and the eighth, 260,
        // wraps to 4.
        for (int i = 0; i < pictureSize; ++i)
            pose.PicData += static_cast<char>(n + i * 37);
    }
    return program;
}

} // namespace vorn
