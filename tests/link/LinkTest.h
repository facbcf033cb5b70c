/*
 * Gives the link tests their shared vocabulary: printable commands, byte literals, timing matchers
 * and a fixture that starts out connected. Gaps turns the robot's received entries into intervals,
 * which tests compare with Lasts. Tests derived from ConnectedTest begin with an empty receive
 * record.
 */
#pragma once

#include "engine/EnumName.h"
#include "link/ActionData.h"
#include "support/LogSpy.h"
#include "support/SimLink.h"

#include <gmock/gmock.h>

namespace vorn {
namespace commands {

inline void PrintTo(CommandType type, std::ostream* out)
{
    *out << EnumName(type).toStdString();
}

} // namespace commands

inline void PrintTo(const BLECommand& command, std::ostream* out)
{
    *out << (EnumName(command.Type) + '[' + JoinDecimal(command.Data) + ']').toStdString();
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr CommandType CreateCommand = CommandType::CreatNewRobotActionFileAndDone;
inline constexpr CommandType WriteCommand = CommandType::WriteDataToNewFileAndWriteSuccess;
inline constexpr CommandType PlayCommand = CommandType::FolderActionNameMovesOrActionProgress;

inline Bytes Hex(const char* digits)
{
    return ToBytes(QByteArray::fromHex(digits));
}

inline Bytes Ascii(const char* text)
{
    return ToBytes(QByteArrayView(text));
}

/// A wait may run over by the frames in which it is noticed.
inline auto Lasts(double seconds)
{
    // The lower slack covers floating-point rounding: Lasts(2) takes anything from 2 - 0.000001
    // seconds to 2 seconds plus two and a half frames.
    return testing::AllOf(testing::Ge(seconds - 1e-6), testing::Le(seconds + 2.5 * FrameLoop::FrameLength));
}

/// The pauses between commands.
inline std::vector<double> Gaps(const std::vector<SimRobot::Entry>& entries)
{
    std::vector<double> gaps;
    // Starting at 1 gives one gap fewer than there are entries, and none for zero or one entry.
    for (std::size_t i = 1; i < entries.size(); ++i)
        gaps.push_back(entries[i].time - entries[i - 1].time);
    return gaps;
}

class ConnectedTest : public testing::Test, public SimLink {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Connect());
        // Drops the traffic of connecting itself, so that tests see just their own commands.
        robot.ClearReceived();
    }

    LogSpy log;
};

} // namespace vorn
