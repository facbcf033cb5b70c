/*
 * Names an owning byte buffer and a read-only view of bytes, with conversions to Qt's types and to
 * text.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace vorn {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// Copies, so the result does not depend on the source's lifetime.
Bytes ToBytes(QByteArrayView data);
QByteArray ToByteArray(ByteSpan data);

/// "85,170,0"
QString JoinDecimal(ByteSpan data);
/// "55-AA-00"
QString JoinHex(ByteSpan data);

} // namespace vorn
