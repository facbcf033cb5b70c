/*
 * Reads the missions of both games from JSON resources and keeps them for the life of the program.
 * A manual mission's poses become lines of comma-separated joint values, while a block mission's
 * answer goes through AnswerWriter, which flattens the tree of blocks into a saved program.
 * Parsing errors are thrown by the helpers and caught in Read, one mission at a time.
 */
#include "manual/missions/MissionCatalogue.h"

#include "engine/Log.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

namespace vorn::MissionCatalogue {
namespace {

// What follows throws `std::exception` if a file has the wrong shape.

int JointNumber(const std::string& name)
{
    // clang-format off
    static const std::map<std::string, int> Numbers{
        {"LeftShoulder", 12}, {"LeftArm", 13}, {"LeftElbow", 14}, {"LeftForearm", 15},
        {"RightShoulder", 16}, {"RightArm", 17}, {"RightElbow", 18}, {"RightForearm", 19},
        {"Waist", 20}, {"Neck", 21}, {"Head", 22}, {"Jetpack", 23}};
    // clang-format on
    return Numbers.at(name);
}

QString NumberText(const Json& number)
{
    return QString::number(number.get<int>());
}

QString PoseLines(const Json& poses)
{
    QString lines;
    for (const Json& pose : poses) {
        // Joint numbers are used directly as positions, hence the one extra entry. A pose that
        // names just Neck with 10 has "10" at position 21 and "0" everywhere else. No joint number
        // may exceed PosableJointCount.
        QStringList values(PosableJointCount + 1, "0");
        for (const auto& joint : pose.items())
            values[JointNumber(joint.key())] = NumberText(joint.value());
        lines += values.join(',') + '\n';
    }
    return lines;
}

/// Numbers a tree of blocks and sorts them into the lists of a saved program.
class AnswerWriter {
public:
    // The start block takes Id 0 and is the root, with -1 for no parent. It is stored last, once
    // its children's ids are known.
    explicit AnswerWriter(const Json& blocks)
    {
        auto start = New<StartBlockModel>(-1);
        start.childIds = AddAll(blocks, start.Id);
        m_program.startBmSaveData.push_back(start);
    }

    QString Text() const { return QString::fromUtf8(JsonHelper::ToJson(m_program, JsonStyle::Compact)); }

private:
    template <class Block>
    Block New(int parent)
    {
        Block block;
        // A block is numbered before its children. A loop around an action with one joint,
        // followed by a robot pose, gives start 0, loop 1, action 2, joint 3 and pose 4.
        block.Id = m_nextId++;
        block.ParentBlockId = parent;
        return block;
    }

    std::vector<int> AddAll(const Json& blocks, int parent)
    {
        std::vector<int> ids;
        for (const Json& block : blocks) {
            // A robot pose is a plain string; the other blocks are objects, and one without "Loop"
            // is read as an action.
            if (block == "RobotPose")
                ids.push_back(AddRobotPose(parent));
            else
                ids.push_back(block.contains("Loop") ? AddLoop(block, parent) : AddAction(block, parent));
        }
        return ids;
    }

    int AddRobotPose(int parent)
    {
        auto command = New<SingleCommandModel>(parent);
        command.CommandType = SingleCommandType::RobotPose;
        return m_program.CommandBmSaveData.emplace_back(command).Id;
    }

    int AddLoop(const Json& block, int parent)
    {
        auto loop = New<LoopBlockModel>(parent);
        loop.LoopTimes = NumberText(block.at("Loop"));
        // The recursion needs the loop's Id as parent, and it stores the children first, so an
        // inner loop comes before its outer one in the list.
        loop.childIds = AddAll(block.at("Do"), loop.Id);
        return m_program.LoopBmSaveData.emplace_back(loop).Id;
    }

    int AddAction(const Json& block, int parent)
    {
        auto action = New<ActionBlockModel>(parent);
        action.Speed = NumberText(block.at("Speed"));
        action.Delay = NumberText(block.at("Delay"));
        for (const auto& joint : block.at("Joints").items())
            action.childIds.push_back(AddJoint(joint.key(), joint.value(), action.Id));
        return m_program.ActionBmSaveData.emplace_back(action).Id;
    }

    int AddJoint(const std::string& name, const Json& value, int parent)
    {
        auto joint = New<ActionBlockChildModel>(parent);
        joint.jointNum = static_cast<RobotJointType>(JointNumber(name));
        // The accessory's value is a list of bytes, where the other joints have a single number.
        if (joint.jointNum == AccessoryPack)
            joint.bagData = value.get<Bytes>();
        else
            joint.moveNum = NumberText(value);
        // Gives every joint the same number of bytes: a short list is filled up with zeros and a
        // long one is cut.
        joint.bagData.resize(AccessoryByteCount);
        return m_program.ActionChildBmSaveData.emplace_back(joint).Id;
    }

    SaveVisualEditorDatas m_program;
    int m_nextId = 0;
};

MissionModel Read(ProgramKind kind, int index)
{
    const bool isBlock = kind == ProgramKind::Block;
    const QString name = (isBlock ? "BM" : "MM") + QString::number(index);
    // Filled in before the file is read, so a mission whose file fails still has its index, name
    // and cover.
    MissionModel mission{.Index = index, .GameKeyName = name, .Cover = QUrl("qrc:/missions/" + name + ".png")};
    try {
        // A missing or malformed file makes value() throw, which leads to the same handler as a
        // missing key.
        const Json file = ParseJson(FileHelper::GetFileBytes(":/missions/" + name + ".json").value()).value();
        for (const Json& key : file.at("AudioKeyNames"))
            mission.AudioKeyNames.push_back(AsText(key));
        mission.BgAudioName = AsText(file.at("BgAudioName"));
        // The one optional key; the others must be present.
        mission.IsUseTipModel = file.value("IsUseTipModel", false);
        mission.MissionData = isBlock ? AnswerWriter(file.at("Answer")).Text() : PoseLines(file.at("Poses"));
    } catch (const std::exception& error) {
        Log::Error(QString("Mission %1 can't be read: %2").arg(name, error.what()));
    }
    return mission;
}

std::vector<MissionModel> ReadAll(ProgramKind kind)
{
    std::vector<MissionModel> missions;
    // A mission that can't be read keeps its place, so position and Index agree.
    for (int index = 0; index < MissionCount; ++index)
        missions.push_back(Read(kind, index));
    return missions;
}

} // namespace

const std::vector<MissionModel>& Missions(ProgramKind kind)
{
    // The first call reads both games, whichever is asked for. Later calls return the same lists,
    // so the references stay valid.
    static const std::vector<MissionModel> Manual = ReadAll(ProgramKind::Manual);
    static const std::vector<MissionModel> Block = ReadAll(ProgramKind::Block);
    return kind == ProgramKind::Block ? Block : Manual;
}

} // namespace vorn::MissionCatalogue
