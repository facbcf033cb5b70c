#pragma once

#include "engine/Event.h"
#include "link/BLECommand.h"

#include <optional>

namespace vorn {

/// The robot's frame codec. A frame is 55 AA, length, type, payload, CRC-16/MODBUS and a sum byte; numbers are
/// big-endian, and the length counts the bytes behind it.
class BLEProtocol2 {
public:
    /// A header that announces more is noise. This also bounds the receive buffer.
    static constexpr std::size_t MaxFrameSize = 4096;

    static Bytes TransferCommandToData(const BLECommand& command);
    static Bytes TransferCommandToData(std::uint16_t type, ByteSpan data);
    /// Nothing unless `data` is exactly one valid frame.
    static std::optional<BLECommand> TransferDataToCommand(ByteSpan data);
    /// Takes the frames out of `data` and leaves what may still become one. Each piece that fails its tests, and an
    /// unfinished one at the end, yields the failure command.
    static std::vector<BLECommand> GetCommandsFormList(Bytes& data);

    static std::uint8_t GetSum(ByteSpan data);
    static bool CheckSum(ByteSpan data, std::uint8_t sum) { return GetSum(data) == sum; }
    static std::uint16_t Crc16_byte(std::uint16_t crc, std::uint8_t byte);
    static std::uint16_t Crc16(std::uint16_t crc, ByteSpan data);
    static std::uint16_t CRC16Checkout(ByteSpan data) { return Crc16(0xFFFF, data); }
    static bool CRC16Checkout(ByteSpan data, int crc) { return CRC16Checkout(data) == crc; }

    /// Takes one notification.
    void CommandPicsAddInBuff(ByteSpan chunk);

    /// Once per notification that yielded anything. The address is always empty.
    Event<const QString&, const std::vector<BLECommand>&> CommandRecive;

private:
    Bytes CommandsBuffer;
};

} // namespace vorn
