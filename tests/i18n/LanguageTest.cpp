/*
 * Checks what text lookups return for missing keys and unknown languages, and how tagged text
 * becomes Qt rich text.
 */
#include "i18n/LanguageDataManager.h"
#include "i18n/RichText.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Languages, AMissingKeyIsMarkedAndAnUnknownLanguageKeepsTheTexts)
{
    LanguageDataManager texts;
    texts.SetLanguageType(LanguageTypeEnum::German);
    texts.SetLanguageType(static_cast<LanguageTypeEnum>(99));
    EXPECT_EQ(qtTrId("TEXT_DisconnectBtn"), "TRENNEN");
    EXPECT_EQ(LanguageDataManager::GetUIValue("Nothing"), "口口口Nothing");
    EXPECT_EQ(LanguageDataManager::GetCurrentLanguageDicVal("Nothing"), "Nothing");
}

TEST(RichText, KnownTagsAreConvertedAndAllElseIsEscaped)
{
    // A size of 50% of the base 40 gives 20px. Links are numbered in order of appearance, whatever
    // name they carry, and the unknown img tag comes out as plain text.
    EXPECT_EQ(ToQtRichText("<size=50%><link=\"a\">x</link></size>\n<link=b><b>y</b></link><img src=z>", Qt::red, 40),
              R"(<span style="font-size:20px"><a href="0" style="color:#ff0000">x</a></span><br>)"
              R"(<a href="1" style="color:#ff0000"><b>y</b></a>&lt;img src=z&gt;)");
}

} // namespace
} // namespace vorn
