/*
 * Copies bytes between the standard vector and Qt's array and writes them as decimal or
 * hexadecimal text.
 */
#include "engine/Bytes.h"

namespace vorn {

Bytes ToBytes(QByteArrayView data)
{
    return {data.begin(), data.end()};
}

QByteArray ToByteArray(ByteSpan data)
{
    return {reinterpret_cast<const char*>(data.data()), std::ssize(data)};
}

QString JoinDecimal(ByteSpan data)
{
    QString text;
    for (const std::uint8_t byte : data)
        text += QString::number(byte) + ',';
    // Drops the comma after the last number; for empty data the text is empty and stays so.
    text.chop(1);
    return text;
}

QString JoinHex(ByteSpan data)
{
    return QString::fromLatin1(ToByteArray(data).toHex('-').toUpper());
}

} // namespace vorn
