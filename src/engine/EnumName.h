#pragma once

#include <QMetaEnum>
#include <QString>

namespace vorn {

/// The member's name, or the number where the value has none. `Enum` must be declared with Q_ENUM or Q_ENUM_NS.
template <class Enum>
QString EnumName(Enum value)
{
    const int number = static_cast<int>(value);
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(number);
    return name ? QString::fromLatin1(name) : QString::number(number);
}

} // namespace vorn
