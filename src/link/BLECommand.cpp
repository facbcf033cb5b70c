/*
 * Maps a received number to a command type by looking it up among the enum's values, which Qt's
 * meta-object data supplies once, on first use.
 */
#include "link/BLECommand.h"

#include <QMetaEnum>

#include <unordered_set>

namespace vorn {

CommandType BLECommand::GetType(int number)
{
    static const auto members = [] {
        const QMetaEnum type = QMetaEnum::fromType<CommandType>();
        std::unordered_set<int> values;
        for (int i = 0; i < type.keyCount(); ++i)
            values.insert(type.value(i));
        return values;
    }();
    return members.contains(number) ? static_cast<CommandType>(number) : CommandType::NonType;
}

} // namespace vorn
