#pragma once

#include <QObject>

namespace vorn {
namespace languages {
Q_NAMESPACE

/// Saved by number in the settings.
enum class LanguageTypeEnum {
    All = 0, ///< Names no table.
    English = 1,
    Simplified_Chinese = 2,
    Traditional_Chinese = 3,
    Japanese = 4,
    Korean = 5,
    German = 6,
    Spanish = 7,
    French = 8,
    Italian = 9,
};
Q_ENUM_NS(LanguageTypeEnum)

} // namespace languages

using languages::LanguageTypeEnum;

constexpr bool HasTable(LanguageTypeEnum language)
{
    return language >= LanguageTypeEnum::English && language <= LanguageTypeEnum::Italian;
}

} // namespace vorn
