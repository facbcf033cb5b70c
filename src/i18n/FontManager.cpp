/*
 * Translates the names of two font resources into font families and picks one of them by language.
 * The constructor chooses once, so a later change of language needs one of the setters to be
 * called again. Both setters end in Use(), which also tells Qt where to find Chinese characters
 * that the family lacks.
 */
#include "i18n/FontManager.h"

#include "i18n/LanguageDataManager.h"

#include <QFont>

namespace vorn {
namespace {

constexpr auto ChineseScriptFont = "MiSans-Demibold";
constexpr auto LatinDisplayFont = "Orbitron-VariableFont_wght";

// The same character has a different shape in each of these languages.
QString ChineseScriptFamily()
{
    switch (LanguageDataManager::Instance().GetCurrentLanguageType()) {
    case LanguageTypeEnum::Traditional_Chinese:
        return "Noto Sans CJK TC";
    case LanguageTypeEnum::German: // The Chinese cuts give an apostrophe the width of an ideograph.
    case LanguageTypeEnum::Japanese:
        return "Noto Sans CJK JP";
    case LanguageTypeEnum::Korean:
        return "Noto Sans CJK KR";
    default:
        return "Noto Sans CJK SC";
    }
}

} // namespace

FontManager::FontManager()
{
    if (LanguageDataManager::Instance().GetCurrentLanguageType() == LanguageTypeEnum::Simplified_Chinese)
        SetCNFont();
    else
        SetENFont();
}

void FontManager::SetCNFont()
{
    Use(ChineseScriptFont);
}

void FontManager::SetENFont()
{
    Use(LatinDisplayFont);
}

std::optional<QString> FontManager::GetFont(const QString& fontName)
{
    if (fontName == ChineseScriptFont)
        return ChineseScriptFamily();
    if (fontName == LatinDisplayFont)
        return "Play";
    return std::nullopt;
}

void FontManager::Use(const QString& fontName)
{
    // The dereference needs a name that GetFont() knows; both callers pass one of the two
    // constants.
    _font = *GetFont(fontName);
    // Qt's substitutions are shared by the whole process and new ones go to the end of the list,
    // so an earlier language's family would otherwise stay first.
    QFont::removeSubstitutions(_font);
    QFont::insertSubstitution(_font, ChineseScriptFamily());
}

} // namespace vorn
