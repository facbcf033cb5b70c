/*
 * Checks the two frame formats and the text encoding of the link. Feed pushes a chunk into
 * BLEProtocol2 and returns the commands of the one event it may raise; FeedOlder does the same for
 * BLEProtocol, which hands bytes of other characteristics to the shared codec. Bytes left over
 * from one call take part in the next, so the order of the calls within a test matters.
 */
#include "LinkTest.h"
#include "link/BLEProtocol.h"
#include "link/RobotText.h"

#include <random>

namespace vorn {
namespace {

using enum CommandType;

const BLECommand Failure = BLECommand::GetFailureCommand();
const BLECommand Greeting{HandShake};
const BLECommand Progress{PlayCommand, {100}};

Bytes Frame(const BLECommand& command)
{
    return BLEProtocol2::TransferCommandToData(command);
}

Bytes operator+(Bytes front, const Bytes& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

class Codec : public testing::Test {
protected:
    /// What the chunk yields.
    std::vector<BLECommand> Feed(ByteSpan chunk)
    {
        // Stays empty if no event is raised, so an empty result means silence.
        std::vector<BLECommand> yield;
        const Subscription subscription = codec.CommandRecive.Subscribe([&](const QString&, const auto& commands) {
            EXPECT_THAT(yield, IsEmpty()) << "raised twice for one chunk";
            EXPECT_FALSE(commands.empty());
            yield = commands;
        });
        codec.CommandPicsAddInBuff(chunk);
        return yield;
    }

    BLEProtocol2 codec;
};

TEST_F(Codec, KnownFramesGoBothWays)
{
    // A frame is 55 AA, a two-byte length, a two-byte type, the payload, a two-byte CRC and a sum
    // byte. The length counts from the type to the end, which makes 5 for Greeting with no
    // payload. The last byte is the low byte of the sum of all bytes before it: 0x250 for
    // Greeting, hence 50.
    const std::pair<BLECommand, const char*> cases[] = {
        {Greeting, "55 AA 00 05 13 0B D2 5C 50"},
        {{GetRobotState, {0}}, "55 AA 00 06 13 25 00 DD CF E9"},
        {Progress, "55 AA 00 06 13 17 64 56 DB C4"},
        {{GetFileNameDoneorRobotShutDown, {0xFC}}, "55 AA 00 06 13 FA FC AC 97 51"},
    };
    for (const auto& [command, frame] : cases) {
        EXPECT_EQ(Frame(command), Hex(frame));
        EXPECT_THAT(Feed(Hex(frame)), ElementsAre(command));
    }
}

TEST_F(Codec, UnknownTypeKeepsItsPayload)
{
    for (const std::uint16_t type : {4874, 65535})
        EXPECT_THAT(Feed(BLEProtocol2::TransferCommandToData(type, Bytes{7})), ElementsAre(BLECommand{NonType, {7}}));
}

TEST_F(Codec, AnyWrongBitOrLengthIsRefused)
{
    const Bytes frame = Frame(Progress);
    for (std::size_t bit = 0; bit < frame.size() * 8; ++bit) {
        Bytes damaged = frame;
        damaged[bit / 8] ^= 1 << bit % 8;
        EXPECT_FALSE(BLEProtocol2::TransferDataToCommand(damaged)) << bit;
    }
    for (std::size_t size = 0; size < frame.size(); ++size)
        EXPECT_FALSE(BLEProtocol2::TransferDataToCommand(ByteSpan(frame).first(size))) << size;
    EXPECT_FALSE(BLEProtocol2::TransferDataToCommand(frame + Bytes{0}));

    // Bytes 7 and 8 hold the CRC, so its check alone can refuse this frame. The intact frame
    // behind it must still be found.
    Bytes swappedCrc = frame; // leaves the sum right
    std::swap(swappedCrc[7], swappedCrc[8]);
    EXPECT_THAT(Feed(swappedCrc + frame), ElementsAre(Failure, Progress));
}

TEST_F(Codec, UnfinishedFrameYieldsAFailureForEachChunk)
{
    // A lone 55 is no marker yet and raises nothing. Once AA completes it, a chunk that leaves the
    // frame unfinished yields a Failure, but the bytes are kept, and the last chunk still
    // completes Greeting.
    EXPECT_THAT(Feed(Hex("01 02 55")), IsEmpty());
    EXPECT_THAT(Feed(Hex("AA 00")), ElementsAre(Failure));
    EXPECT_THAT(Feed(Hex("05 13 0B")), ElementsAre(Failure));
    EXPECT_THAT(Feed(Hex("D2 5C 50") + Frame(Progress)), ElementsAre(Greeting, Progress));
}

TEST_F(Codec, MarkerInsideOrStrayBytesBehindCostNoFrame)
{
    // 85, 170, 0, 5 in the payload looks like the start of another frame.
    const BLECommand pose{InEditor, {120, 85, 170, 0, 5, 130}};
    EXPECT_THAT(Feed(Frame(pose)), ElementsAre(pose));
    EXPECT_THAT(Feed(Frame(Greeting) + Hex("01 02 03")), ElementsAre(Greeting));
}

TEST_F(Codec, FalseMarkerHoldsNothingBack)
{
    // 0F 00 announces 3840 + 4 = 3844 bytes, which could be true, so the codec waits. Greeting
    // must still come out at once, and the false marker goes with it: the next chunk yields no
    // Failure.
    EXPECT_THAT(Feed(Hex("55 AA 0F 00")), ElementsAre(Failure));
    EXPECT_THAT(Feed(Frame(Greeting)), ElementsAre(Failure, Greeting));
    EXPECT_THAT(Feed(Frame(Progress)), ElementsAre(Progress));
}

TEST_F(Codec, FramesEndAtFourKibibytes)
{
    // A frame adds 9 bytes to its payload, so this one has exactly 4096, the most that is
    // accepted.
    const BLECommand largest{HeartBeat, Bytes(4096 - 9)};
    EXPECT_THAT(Feed(Frame(largest)), ElementsAre(largest));
    EXPECT_THAT(Feed(Frame({HeartBeat, Bytes(4096 - 8)})), ElementsAre(Failure));
}

TEST_F(Codec, BufferStaysBoundedOnAnyNoise)
{
    // 0F FC announces 4092 + 4 = 4096 bytes, the largest length that may be true, which keeps the
    // codec waiting the longest.
    for (const char* pattern : {"00", "55", "55 AA", "55 AA 0F FC 00 00 00 00 00 00 00 00 00 00 00 00"}) {
        Bytes buffer;
        for (std::size_t fed = 0; fed < 10'000; fed += Hex(pattern).size()) {
            buffer = buffer + Hex(pattern);
            BLEProtocol2::GetCommandsFormList(buffer);
            ASSERT_LT(buffer.size(), 4096U) << pattern;
        }
    }
}

TEST_F(Codec, NoisyStreamCutAnywhereYieldsEveryFrameOnceAndInOrder)
{
    std::mt19937 random(1);
    // Rich in markers and in lengths that could be true.
    const auto treacherous = [&](std::size_t maxPieces) {
        Bytes bytes;
        for (auto pieces = random() % maxPieces; pieces > 0; --pieces) {
            const auto any = static_cast<std::uint8_t>(random());
            const Bytes choices[] = {{any}, {0x55}, {0xAA}, {0x55, 0xAA}, {0x55, 0xAA, 0, any}};
            bytes = bytes + choices[random() % std::size(choices)];
        }
        return bytes;
    };

    for (int round = 0; round < 200; ++round) {
        std::vector<BLECommand> sent;
        Bytes stream;
        for (int i = 0; i < 12; ++i)
            stream = stream + treacherous(5) + Frame(sent.emplace_back(BLECommand{RobotUpJoint, treacherous(25)}));

        std::vector<BLECommand> received;
        // The limit goes from 1 to 512 bytes over ten rounds. One codec serves all rounds, so
        // leftovers must not spoil the next stream.
        const std::size_t maxChunk = 1U << round % 10;
        for (ByteSpan rest = stream; !rest.empty();) {
            const std::size_t size = std::min(rest.size(), 1 + random() % maxChunk);
            // How many failures arise depends on where the stream is cut, so they are left out of
            // the comparison.
            std::ranges::remove_copy(Feed(rest.first(size)), std::back_inserter(received), Failure);
            rest = rest.subspan(size);
        }
        ASSERT_EQ(received, sent) << "round " << round;
    }
}

class OlderCodec : public Codec {
protected:
    std::vector<BLECommand> FeedOlder(const char* chunk, const QString& characteristic = "0000FFE1")
    {
        std::vector<BLECommand> yield;
        const Subscription subscription = older.CommandInfoRecive.Subscribe([&](const QString& from, const auto& list) {
            EXPECT_EQ(from, characteristic);
            yield = list;
        });
        older.AddCommandDataToBuff(characteristic, Hex(chunk));
        return yield;
    }

    BLEProtocol older{codec};
};

TEST_F(OlderCodec, BuildsAndReadsFrames)
{
    // The older frame is FF FF, a length counted from the type on, a one-byte type, the payload
    // and a sum that starts at the length: 04 + 0B + 01 + 02 = 12.
    EXPECT_EQ(BLEProtocol::TransferCommandToData({HandShake, {1, 2}}), Hex("FF FF 04 0B 01 02 12"));
    // A stray byte in front is skipped. A valid frame of a type not read here becomes NonType with
    // the entire frame as payload, not just its data. Length 09 fails although the sum 0C is
    // right, because the bytes end too early.
    const std::pair<const char*, BLECommand> cases[] = {
        {"07 FF FF 04 00 01 02 07", {HeartBeat, {1, 2}}},
        {"FF FF 03 0B 01 0F", {NonType, Hex("FF FF 03 0B 01 0F")}},
        {"FF FF 04 00 01 02 08", Failure},
        {"FF FF 09 00 01 02 0C", Failure},
        {"FF FF 00", Failure},
        {"FF", Failure},
    };
    for (const auto& [frame, command] : cases)
        EXPECT_EQ(BLEProtocol::TransferDataToCommand(Hex(frame)), command) << frame;
}

TEST_F(OlderCodec, KeepsABufferPerCharacteristic)
{
    EXPECT_THAT(FeedOlder("FF FF 03 00"), ElementsAre(Failure));
    // These bytes would complete the frame, but they come under a differently written name and so
    // leave it waiting.
    EXPECT_THAT(FeedOlder("09 0C", "ffe1"), IsEmpty());
    EXPECT_THAT(FeedOlder("09 0C FF FF 02 00 02"), ElementsAre(BLECommand{HeartBeat, {9}}, BLECommand{HeartBeat}));
    EXPECT_THAT(FeedOlder("00"), IsEmpty());
}

TEST_F(OlderCodec, PassesOtherCharacteristicsOn)
{
    EXPECT_THAT(FeedOlder("55 AA 00 05 13", "ffc1"), IsEmpty());
    // Completes the frame whose first half came through the older codec, so both must fill one
    // buffer.
    EXPECT_THAT(Feed(Hex("0B D2 5C 50")), ElementsAre(Greeting));
}

TEST(RobotText, IsGB18030AtAnyLength)
{
    const std::pair<QString, const char*> cases[] = {
        {"A/", "41 2F"}, {"你好", "C4 E3 BA C3"}, {"ß", "81 30 89 38"}, {"𠀀", "95 32 82 36"}, {"😀", "94 39 FC 36"},
    };
    for (const auto& [text, digits] : cases) {
        for (const int times : {0, 1, 7, 3000}) {
            const Bytes bytes = ToBytes(QByteArray::fromHex(digits).repeated(times));
            EXPECT_TRUE(EncodeRobotText(text.repeated(times)) == bytes) << text << times;
            EXPECT_TRUE(DecodeRobotText(bytes) == text.repeated(times)) << text << times;
        }
    }
}

TEST(RobotText, BrokenBytesSpareTheRest)
{
    EXPECT_TRUE(DecodeRobotText(Hex("41 FF C4 E3")).endsWith("你"));
    EXPECT_TRUE(DecodeRobotText(Hex("41 95 32")).startsWith("A"));
    // The call before ended inside a character, which must leave nothing behind for this one.
    EXPECT_EQ(DecodeRobotText(Hex("C4 E3")), "你");
}

} // namespace
} // namespace vorn
