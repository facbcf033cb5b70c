/*
 * Encodes and decodes frames that carry a one-byte length and a sum. Chunks are gathered in one
 * buffer per characteristic, cut at each marker, decoded and raised as one list; an unfinished
 * tail waits for the next chunk. Chunks from other characteristics bypass this and go to the
 * current codec.
 */
#include "link/BLEProtocol.h"

#include <array>

namespace vorn {
namespace {

constexpr std::array<std::uint8_t, 2> Marker{0xFF, 0xFF};
constexpr std::size_t HeaderSize = Marker.size() + 1;
constexpr std::size_t MaxFrameSize = HeaderSize + 255;

std::size_t FindMarker(ByteSpan data, std::size_t from)
{
    const auto marker = std::search(data.begin() + from, data.end(), Marker.begin(), Marker.end());
    return static_cast<std::size_t>(marker - data.begin());
}

} // namespace

Bytes BLEProtocol::TransferCommandToData(const BLECommand& command)
{
    Bytes frame = command.Data;
    // The length counts type, payload and sum: 3 payload bytes give a length of 5 and a frame of
    // 8. One byte holds it for payloads of up to 253 bytes.
    frame.insert(frame.begin(), {Marker[0], Marker[1], static_cast<std::uint8_t>(command.Data.size() + 2),
                                 static_cast<std::uint8_t>(command.Type)});
    frame.push_back(BLEProtocol2::GetSum(ByteSpan(frame).subspan(Marker.size())));
    return frame;
}

BLECommand BLEProtocol::TransferDataToCommand(ByteSpan data)
{
    data = data.subspan(FindMarker(data, 0));
    const std::size_t length = data.size() >= HeaderSize ? data[Marker.size()] : 0;
    if (length < 2 || HeaderSize + length > data.size())
        return BLECommand::GetFailureCommand();

    const ByteSpan frame = data.first(HeaderSize + length);
    if (!BLEProtocol2::CheckSum(frame.subspan(Marker.size(), length), frame.back()))
        return BLECommand::GetFailureCommand();
    const CommandType type = BLECommand::GetType(frame[HeaderSize]);
    // For an unknown number the whole frame, marker and sum included, is handed on instead of the
    // payload.
    const ByteSpan payload = type == CommandType::NonType ? frame : frame.subspan(HeaderSize + 1, length - 2);
    return {type, Bytes(payload.begin(), payload.end())};
}

void BLEProtocol::AddCommandDataToBuff(const QString& characteristic, ByteSpan chunk)
{
    if (!characteristic.contains("ffe1", Qt::CaseInsensitive)) {
        m_current.CommandPicsAddInBuff(chunk);
        return;
    }

    Bytes& buffer = CommandDataBuffer[characteristic];
    buffer.insert(buffer.end(), chunk.begin(), chunk.end());
    std::vector<BLECommand> commands;
    std::size_t lastStart = 0;
    for (std::size_t start = FindMarker(buffer, 0); start < buffer.size();) {
        const std::size_t next = FindMarker(buffer, start + Marker.size());
        commands.push_back(TransferDataToCommand(ByteSpan(buffer).subspan(start, next - start)));
        lastStart = std::exchange(start, next);
    }

    // A good last frame empties the buffer. A failed one may only be incomplete, so it is kept
    // from its marker on and decoded again with the next chunk; until then each chunk also raises
    // a failure command.
    if (!commands.empty() && commands.back().Type != CommandType::FailureCommand)
        lastStart = buffer.size();
    else if (buffer.size() - lastStart > MaxFrameSize)
        lastStart = buffer.size() - 1; // Too long for a frame, but its last byte may begin a marker.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(lastStart));

    if (!commands.empty())
        CommandInfoRecive.Raise(characteristic, commands);
}

} // namespace vorn
