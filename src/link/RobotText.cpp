/*
 * Converts between Qt strings and the robot's bytes, with a new converter for each call, so no
 * state carries over between texts.
 */
#include "link/RobotText.h"

#include <QStringConverter>

namespace vorn {

Bytes EncodeRobotText(const QString& text)
{
    const QByteArray bytes = QStringEncoder("GB18030").encode(text);
    return ToBytes(bytes);
}

QString DecodeRobotText(ByteSpan bytes)
{
    return QStringDecoder("GB18030").decode(ToByteArray(bytes));
}

} // namespace vorn
