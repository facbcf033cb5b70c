/*
 * Fixes the saved form of block programs and of manual pose programs, and what is accepted on
 * reading. Block programs pass through FileText and JsonHelper; manual ones through
 * ManulDataInfo's own ToJson and FromJson, which also reads from a device and can leave pictures
 * out. Much of the expected text is spelled out, so a changed key, order or default shows even
 * where writer and reader still agree with each other.
 */
#include "support/ProgramSamples.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(BlockProgramFormat, EveryKindIsWrittenWithItsDefaultsInOrder)
{
    // One default entry in each of the seven lists.
    const SaveVisualEditorDatas program{"", {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}};
    QByteArray expected = R"({"BgAudioKey":"","startBmSaveData":[{@,"childIds":[]}],)"
                          R"("ActionBmSaveData":[{@,"Speed":"30","Delay":"0","childIds":[]}],)"
                          R"("ActionChildBmSaveData":[{@,"jointNum":0,"moveNum":"0","bagData":[]}],)"
                          R"("LoopBmSaveData":[{@,"LoopTimes":"2","childIds":[]}],)"
                          R"("DanceBmSaveData":[{@,"ActionKey":""}],)"
                          R"("CommandBmSaveData":[{@,"CommandType":0,"UseTime":false,"Duration":"3"}],)"
                          R"("IfBmSaveData":[{@,"CommandIndex":0,"ifChildsId":[],"elseChildsId":[]}]})";
    // The '@' marks the fields that all kinds share. Positions keep their ".0", and -1 is the
    // default for both ids.
    expected.replace('@', R"("LocalPosX":0.0,"LocalPosY":0.0,"Id":-1,"ParentBlockId":-1)");
    EXPECT_EQ(FileText(program), expected);
}

TEST(BlockProgramFormat, ReadsBackWhatItWrote)
{
    BlockSample s;
    // A start block holding a loop of three, which holds an action with one joint, so that ids and
    // child lists are covered too.
    SaveVisualEditorDatas program = s.Start({s.Loop("3", {s.Action({s.Joint(23, "-15", {250, 70, 206, 17, 38, 0})})})});
    program.startBmSaveData[0].SaveLocalPos({-0.1, 12345.678});
    const QByteArray text = FileText(program);
    EXPECT_TRUE(text.contains(R"("jointNum":23,"moveNum":"-15","bagData":[250,70,206,17,38,0])"));

    const auto read = JsonHelper::FormJosn<SaveVisualEditorDatas>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(FileText(*read), text);
    // The position is stored as a float, so it equals the float nearest to 12345.678 and not the
    // double.
    EXPECT_EQ(read->startBmSaveData[0].LocalPosY, 12345.678F);
    // 256 does not fit in a byte, and 1e39 is beyond the largest float, about 3.4e38.
    for (const char* entry : {R"({"bagData":[256]})", R"({"LocalPosX":1e39})"})
        EXPECT_FALSE(JsonHelper::FormJosn<ActionBlockChildModel>(entry)) << entry;
}

TEST(BlockProgramFormat, CommandsAreSavedByTheirNumbers)
{
    // Saved programs hold only the number, so renumbering these commands would change what
    // existing files do.
    for (const auto& [command, number] : {std::pair{SingleCommandType::MoveForward, "0"},
                                          {SingleCommandType::RobotPose, "8"},
                                          {SingleCommandType::OpenFire, "12"}}) {
        const QByteArray text = QByteArray(R"({"CommandType":)") + number + "}";
        const auto read = JsonHelper::FormJosn<SingleCommandModel>(text);
        ASSERT_TRUE(read) << number;
        EXPECT_EQ(read->CommandType, command) << number;
    }
}

TEST(ManualProgramFormat, IsCompactWithPicturesAsNumbers)
{
    const ManulDataInfo program{"12/045", {{{-240, 0, 7}, "\x89PNG"}, {{1}, ""}}};
    // Three values are spelled out for each pose, and the rest of its slots are written as zeros.
    const QByteArray zeros = QByteArray(",0").repeated(JointSlotCount - 3);
    EXPECT_EQ(program.ToJson(), R"({"BgAudioKey":"12/045","ManualSaveInfo":[{"JointData":[-240,0,7)" + zeros +
                                    R"(],"PicData":[137,80,78,71]},{"JointData":[1,0,0)" + zeros +
                                    R"(],"PicData":[]}]})");
    EXPECT_EQ(ManulDataInfo().ToJson(), R"({"BgAudioKey":"","ManualSaveInfo":[]})");
}

TEST(ManualProgramFormat, ReadsBackFromTextAndFromAFile)
{
    ManulDataInfo program = ManualSample(3, 20'000);
    // The quote and the backslash need escaping, and the character between them takes several
    // bytes in UTF-8.
    program.BgAudioKey = "\"沃\\";
    QByteArray text = program.ToJson();
    QBuffer file(&text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ManulDataInfo::FromJson(text) == program);
    EXPECT_TRUE(ManulDataInfo::FromJson(file) == program);

    // With Skip the poses and their joints are still read in full; only the pictures stay empty.
    for (ManualACData& pose : program.ManualSaveInfo)
        pose.PicData.clear();
    EXPECT_TRUE(ManulDataInfo::FromJson(text, ManulDataInfo::Pictures::Skip) == program);
}

TEST(ManualProgramFormat, TakesKeysByName)
{
    // The nested "JointData" and "ManualSaveInfo" lie under unknown keys and must be passed over
    // whole, not taken for the real ones. A null picture or audio key reads as empty.
    const QByteArray text = R"({"ManualSaveInfo":[{"PicData":null,"More":{"JointData":[9]},"JointData":[5]}],)"
                            R"("Extra":[{"ManualSaveInfo":[1]},true],"BgAudioKey":null})";
    EXPECT_EQ(ManulDataInfo::FromJson(text), (ManulDataInfo{"", {{{5}}}}));
}

TEST(ManualProgramFormat, EveryPoseHasAValueForEachSlot)
{
    Pose ones;
    ones.fill(1);
    // Missing values are filled with 0 and surplus ones dropped: the second case has one value
    // more than there are slots, and its -7 disappears. -255 and 255 are the outermost values
    // accepted.
    const std::pair<QByteArray, Pose> cases[] = {
        {"-255,255", Pose{-255, 255}},
        {QByteArray("1,").repeated(JointSlotCount) + "-7", ones},
    };
    for (const auto& [values, pose] : cases) {
        const auto program = ManulDataInfo::FromJson(R"({"ManualSaveInfo":[{"JointData":[)" + values + "]}]}");
        ASSERT_TRUE(program) << values.constData();
        const auto& read = program->ManualSaveInfo.at(0).JointData;
        EXPECT_TRUE(std::ranges::equal(read, pose)) << values.constData();
    }
}

TEST(ManualProgramFormat, RefusesDamage)
{
    // Each is the only pose in an otherwise sound program, so one bad pose refuses the whole. At
    // least one joint value is needed, although a short list is allowed.
    for (const QByteArray pose :
         {"null", "[]", "{}", R"({"JointData":[]})", R"({"JointData":[256]})", R"({"JointData":[0,-256]})",
          R"({"JointData":[1.5]})", R"({"JointData":[2147483648]})", R"({"JointData":[[1]]})",
          R"({"JointData":[1],"PicData":[256]})", R"({"JointData":[1],"PicData":"iVBOR"})"})
        EXPECT_FALSE(ManulDataInfo::FromJson(R"({"ManualSaveInfo":[)" + pose + "]}")) << pose.constData();

    const QByteArray whole = ManualSample(2).ToJson();
    // Every proper prefix, from the empty text to the one that lacks just the last brace, has to
    // be refused.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ManulDataInfo::FromJson(whole.first(size))) << size;
}

} // namespace
} // namespace vorn
