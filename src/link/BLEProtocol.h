#pragma once

#include "link/BLEProtocol2.h"

#include <QHash>

namespace vorn {

/// The codec of older robots, on the characteristic ffe1. A frame is FF FF, length, type, payload and a sum byte.
class BLEProtocol {
public:
    /// Chunks of any other characteristic are passed on to `current`.
    explicit BLEProtocol(BLEProtocol2& current) : m_current(current) {}

    static Bytes TransferCommandToData(const BLECommand& command);
    /// Decodes the first frame in `data`, or gives the failure command.
    static BLECommand TransferDataToCommand(ByteSpan data);

    void AddCommandDataToBuff(const QString& characteristic, ByteSpan chunk);

    Event<const QString&, const std::vector<BLECommand>&> CommandInfoRecive;

private:
    BLEProtocol2& m_current;
    QHash<QString, Bytes> CommandDataBuffer;
};

} // namespace vorn
