#pragma once

#include <QObject>

namespace vorn {
namespace languages {
Q_NAMESPACE

enum class LanguageTypeEnum {
    All = 0, ///< Names no table.
    English,
    Simplified_Chinese,
    Traditional_Chinese,
    Japanese,
    Korean,
    German,
    Spanish,
    French,
    Italian,
};
Q_ENUM_NS(LanguageTypeEnum)

} // namespace languages

using languages::LanguageTypeEnum;

constexpr bool HasTable(LanguageTypeEnum language)
{
    return language >= LanguageTypeEnum::English && language <= LanguageTypeEnum::Italian;
}

} // namespace vorn
