/*
 * Describes a block program as flat lists of plain records, one list per kind of block. Records
 * don't contain one another: a block names its children by Id and its parent by ParentBlockId, so
 * the tree has to be rebuilt from these numbers after loading. The static Fields of a block calls
 * that of the base first and then adds its own members, and the same list serves reading and
 * writing.
 */
#pragma once

#include "engine/Bytes.h"
#include "records/Joints.h"

#include <QPointF>

namespace vorn {

// No record below stores this; the kind of a saved block follows from the list that holds it.
enum class BlockType { None, StartBlock, ActionBlock, IfBlock, LoopBlock, DanceBlock, ActionBlockChild, SingleCommand };

/// Saved by number in every block program.
enum class SingleCommandType {
    MoveForward = 0,
    ComeBack = 1,
    RollOut = 2,
    RollBack = 3,
    ShiftLeft = 4,
    ShiftRight = 5,
    TurnLeft = 6,
    TurnRight = 7,
    RobotPose = 8,
    VehiclePose = 9,
    MoveLeft = 10,
    MoveRight = 11,
    OpenFire = 12,
};

struct BlockModelBase {
    /// The block's centre on the workspace, y upward.
    float LocalPosX = 0;
    float LocalPosY = 0;
    // Block 0 is the root of what runs, so a record without the key must not default to 0.
    int Id = -1;
    int ParentBlockId = -1;

    QPointF GetLocalPos() const { return {LocalPosX, LocalPosY}; }
    // Narrows Qt's coordinates to the saved float, so a position read back can differ slightly
    // from the one given.
    void SaveLocalPos(QPointF centre)
    {
        LocalPosX = static_cast<float>(centre.x());
        LocalPosY = static_cast<float>(centre.y());
    }

    static void Fields(auto& self, auto&& field)
    {
        // The strings are the keys in saved files. A member can be renamed freely, but with
        // another string the value in older files would no longer be found and would fall back to
        // its default.
        field("LocalPosX", self.LocalPosX);
        field("LocalPosY", self.LocalPosY);
        field("Id", self.Id);
        field("ParentBlockId", self.ParentBlockId);
    }
};

struct StartBlockModel : BlockModelBase {
    std::vector<int> childIds;

    static void Fields(auto& self, auto&& field)
    {
        // Here self is the derived record, so the base's list reaches the inherited members in it,
        // const when writing and mutable when reading.
        BlockModelBase::Fields(self, field);
        field("childIds", self.childIds);
    }
};

struct ActionBlockModel : BlockModelBase {
    // Numbers are kept as text: a file may hold 30 or "30", and both are read as "30" and written
    // back as text.
    QString Speed = "30";
    QString Delay = "0";
    std::vector<int> childIds;

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("Speed", self.Speed);
        field("Delay", self.Delay);
        field("childIds", self.childIds);
    }
};

/// A joint block.
struct ActionBlockChildModel : BlockModelBase {
    // Saved as its slot number, so Joint05 is 5 in the file.
    RobotJointType jointNum = RobotJointType::Joint00;
    QString moveNum = "0";
    Bytes bagData;

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("jointNum", self.jointNum);
        field("moveNum", self.moveNum);
        field("bagData", self.bagData);
    }
};

struct LoopBlockModel : BlockModelBase {
    QString LoopTimes = "2";
    std::vector<int> childIds;

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("LoopTimes", self.LoopTimes);
        field("childIds", self.childIds);
    }
};

struct DanceBlockModel : BlockModelBase {
    QString ActionKey;

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("ActionKey", self.ActionKey);
    }
};

struct SingleCommandModel : BlockModelBase {
    SingleCommandType CommandType = SingleCommandType::MoveForward;
    bool UseTime = false;
    QString Duration = "3";

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("CommandType", self.CommandType);
        field("UseTime", self.UseTime);
        field("Duration", self.Duration);
    }
};

struct IfBlockModel : BlockModelBase {
    int CommandIndex = 0;
    // Both branches have the same parent block, so only these two lists tell which branch a child
    // belongs to.
    std::vector<int> ifChildsId;
    std::vector<int> elseChildsId;

    static void Fields(auto& self, auto&& field)
    {
        BlockModelBase::Fields(self, field);
        field("CommandIndex", self.CommandIndex);
        field("ifChildsId", self.ifChildsId);
        field("elseChildsId", self.elseChildsId);
    }
};

/// A saved block program, written as compact JSON. What runs is the tree under the block with `Id` 0.
struct SaveVisualEditorDatas {
    QString BgAudioKey;
    std::vector<StartBlockModel> startBmSaveData;
    std::vector<ActionBlockModel> ActionBmSaveData;
    std::vector<ActionBlockChildModel> ActionChildBmSaveData;
    std::vector<LoopBlockModel> LoopBmSaveData;
    std::vector<DanceBlockModel> DanceBmSaveData;
    std::vector<SingleCommandModel> CommandBmSaveData;
    std::vector<IfBlockModel> IfBmSaveData;

    static void Fields(auto& self, auto&& field)
    {
        // A missing list stays empty and the program still loads, but one value of the wrong kind
        // in a block makes the whole program fail to load.
        field("BgAudioKey", self.BgAudioKey);
        field("startBmSaveData", self.startBmSaveData);
        field("ActionBmSaveData", self.ActionBmSaveData);
        field("ActionChildBmSaveData", self.ActionChildBmSaveData);
        field("LoopBmSaveData", self.LoopBmSaveData);
        field("DanceBmSaveData", self.DanceBmSaveData);
        field("CommandBmSaveData", self.CommandBmSaveData);
        field("IfBmSaveData", self.IfBmSaveData);
    }
};

/// One pose of a program, with how fast the robot moves there and how long it stays.
struct VisualActionData {
    // Starts with all 48 slots at 0, which is the robot pose.
    Pose JointsData{};
    int Speed = 30;
    int Delay = 0;

    bool operator==(const VisualActionData&) const = default;
};

} // namespace vorn
