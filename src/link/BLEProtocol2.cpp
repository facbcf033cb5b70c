/*
 * Builds frames and recovers them from a byte stream that may split, join or damage them. Incoming
 * chunks are appended to CommandsBuffer, GetCommandsFormList takes out what can be decoded and
 * leaves a possible partial frame, and the result is raised as one list. A frame is accepted only
 * if its size, its sum and its CRC all agree. Words are stored high byte first.
 */
#include "link/BLEProtocol2.h"

#include "engine/Log.h"

#include <array>
#include <numeric>

namespace vorn {
namespace {

constexpr std::uint8_t Marker0 = 0x55;
constexpr std::uint8_t Marker1 = 0xAA;
constexpr std::size_t LengthOffset = 2;
constexpr std::size_t TypeOffset = 4;
constexpr std::size_t PayloadOffset = 6;
constexpr std::size_t TrailerSize = 3;
constexpr std::size_t MinFrameSize = PayloadOffset + TrailerSize;

// Lookup table for the reflected CRC-16 polynomial 0xA001, computed at compile time; entry 1, for
// example, is 0xC0C1.
constexpr auto Crc16_Table = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < table.size(); ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
        table[i] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

std::uint16_t ReadWord(ByteSpan data, std::size_t offset)
{
    return static_cast<std::uint16_t>(data[offset] << 8 | data[offset + 1]);
}

void AppendWord(Bytes& data, std::size_t word)
{
    data.push_back(static_cast<std::uint8_t>(word >> 8));
    data.push_back(static_cast<std::uint8_t>(word));
}

bool StartsWithMarker(ByteSpan data)
{
    return data.size() >= 2 && data[0] == Marker0 && data[1] == Marker1;
}

/// While the length field has not arrived, the least that the frame can be.
std::size_t AnnouncedSize(ByteSpan data)
{
    // The length field counts the bytes behind it: a payload of 3 gives 8, and with the 4 bytes up
    // to its end the frame has 12.
    return data.size() < TypeOffset ? MinFrameSize : ReadWord(data, LengthOffset) + TypeOffset;
}

} // namespace

Bytes BLEProtocol2::TransferCommandToData(const BLECommand& command)
{
    return TransferCommandToData(static_cast<std::uint16_t>(command.Type), command.Data);
}

Bytes BLEProtocol2::TransferCommandToData(std::uint16_t type, ByteSpan data)
{
    Bytes frame{Marker0, Marker1};
    AppendWord(frame, data.size() + MinFrameSize - TypeOffset);
    AppendWord(frame, type);
    frame.insert(frame.end(), data.begin(), data.end());
    // The CRC covers length, type and payload but not the marker; the sum comes last because it
    // covers the marker and the CRC too.
    AppendWord(frame, CRC16Checkout(ByteSpan(frame).subspan(LengthOffset)));
    frame.push_back(GetSum(frame));
    return frame;
}

std::optional<BLECommand> BLEProtocol2::TransferDataToCommand(ByteSpan data)
{
    if (data.size() < MinFrameSize || !StartsWithMarker(data) || data.size() != AnnouncedSize(data))
        return std::nullopt;
    const ByteSpan body = data.first(data.size() - TrailerSize);
    if (!CheckSum(data.first(data.size() - 1), data.back()) ||
        !CRC16Checkout(body.subspan(LengthOffset), ReadWord(data, body.size())))
        return std::nullopt;
    return BLECommand{BLECommand::GetType(ReadWord(data, TypeOffset)), Bytes(body.begin() + PayloadOffset, body.end())};
}

std::vector<BLECommand> BLEProtocol2::GetCommandsFormList(Bytes& data)
{
    std::vector<BLECommand> commands;
    // The first marker whose frame has not fully arrived. The search goes on behind it, since it may be a false one.
    std::size_t unfinished = data.size();
    const auto isWaiting = [&] { return unfinished < data.size(); };

    std::size_t position = 0;
    while (position + 1 < data.size()) {
        const ByteSpan rest = ByteSpan(data).subspan(position);
        if (!StartsWithMarker(rest)) {
            ++position;
            continue;
        }
        const std::size_t size = AnnouncedSize(rest);
        // A marker may turn up by chance, so a size above MaxFrameSize is never waited for;
        // otherwise a false length could make the buffer grow.
        const bool isPlausible = size <= MaxFrameSize;
        const bool isComplete = size <= rest.size();
        auto command = isPlausible && isComplete ? TransferDataToCommand(rest.first(size)) : std::nullopt;
        if (command) {
            commands.push_back(std::move(*command));
            // A whole frame is taken as proof that an earlier waiting marker was false, so the
            // bytes before it are given up.
            unfinished = data.size();
            position += size;
            continue;
        }
        // While one marker waits, later failures are not reported, so a partial frame yields one
        // failure command and not one for each marker inside it.
        if (!isWaiting()) {
            commands.push_back(BLECommand::GetFailureCommand());
            if (isPlausible && !isComplete)
                unfinished = position;
        }
        position += 2;
    }

    // A lone first marker byte at the end is kept, since the second may open the next chunk. If
    // position is at the end, that last byte has already been used and is not kept.
    if (!isWaiting() && position < data.size() && data.back() == Marker0)
        unfinished = position;
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(unfinished));
    return commands;
}

std::uint8_t BLEProtocol2::GetSum(ByteSpan data)
{
    return static_cast<std::uint8_t>(std::accumulate(data.begin(), data.end(), 0U));
}

std::uint16_t BLEProtocol2::Crc16_byte(std::uint16_t crc, std::uint8_t byte)
{
    return Crc16_Table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

std::uint16_t BLEProtocol2::Crc16(std::uint16_t crc, ByteSpan data)
{
    for (const std::uint8_t byte : data)
        crc = Crc16_byte(crc, byte);
    return crc;
}

void BLEProtocol2::CommandPicsAddInBuff(ByteSpan chunk)
{
    Log::Info("收到订阅数据");
    Log::Info("RecMsg:" + JoinDecimal(chunk));
    CommandsBuffer.insert(CommandsBuffer.end(), chunk.begin(), chunk.end());
    // The buffer is passed by reference and comes back shortened before handlers run.
    const std::vector<BLECommand> commands = GetCommandsFormList(CommandsBuffer);
    if (!commands.empty())
        CommandRecive.Raise({}, commands);
}

} // namespace vorn
