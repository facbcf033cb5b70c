/*
 * Checks that a language switch reaches each way of looking up a text, and that the fonts follow
 * it. The fixture's LanguageDataManager serves the static lookups, so each test sets the language
 * first and then reads. The font tests go on to ask Qt which font really drew a character.
 */
#include "i18n/FontManager.h"
#include "i18n/LanguageDataManager.h"
#include "support/LogSpy.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using enum LanguageTypeEnum;

class Language : public testing::Test {
protected:
    static QString Text(const QString& key) { return LanguageDataManager::GetUIValue(key); }

    // The entry given here takes the place of a table text and has to survive the language
    // switches.
    LanguageDataManager languages{{{"TEXT_SP_FP_AFTER_SALE_Url_EN", "help@deployed.example"}}};
    LogSpy log;
};

TEST_F(Language, SwitchChangesEveryKindOfLookup)
{
    languages.SetLanguageType(English);
    EXPECT_EQ(Text("TEXT_Confirm"), "CONFIRM");
    const QString englishExtra = Text("TEXT_SaveFailed");

    languages.SetLanguageType(Japanese);
    EXPECT_NE(Text("TEXT_Confirm"), "CONFIRM");
    EXPECT_NE(Text("TEXT_SaveFailed"), englishExtra);
    EXPECT_EQ(LanguageDataManager::GetCurrentLanguageDicVal("TEXT_Confirm"), Text("TEXT_Confirm"));
    // The blank before Base is part of the key.
    EXPECT_EQ(qtTrId("TEXT_CP_Reminder_ Base"), Text("TEXT_CP_Reminder_ Base"));
    EXPECT_EQ(Text("TEXT_SP_FP_AFTER_SALE_Url_EN"), "help@deployed.example");
}

TEST_F(Language, ValueWithoutATableIsStoredAndKeepsTheTexts)
{
    std::vector<LanguageTypeEnum> stored;
    const Subscription store = languages.LanguageChosen.Subscribe([&](auto language) { stored.push_back(language); });
    // No table has been loaded yet, so there is no earlier text to keep and the marker appears.
    languages.SetLanguageType(All);
    EXPECT_EQ(Text("TEXT_Confirm"), "口口口TEXT_Confirm");

    languages.SetLanguageType(French);
    const QString french = Text("TEXT_Cancel");
    const auto beyond = static_cast<LanguageTypeEnum>(10);
    languages.SetLanguageType(beyond);
    EXPECT_EQ(Text("TEXT_Cancel"), french);
    // The chosen value changes although the texts stay French.
    EXPECT_EQ(languages.GetCurrentLanguageType(), beyond);
    EXPECT_THAT(stored, testing::ElementsAre(All, French, beyond));
    // Three switches, but a single line in the log.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("语言解析出现错误，请检查消息"));
}

TEST_F(Language, FirstFontIsChineseOnlyForSimplifiedChinese)
{
    const std::pair<LanguageTypeEnum, const char*> cases[] = {
        {Simplified_Chinese, "Noto Sans CJK SC"}, {Japanese, "Play"}, {English, "Play"}};
    for (const auto& [language, family] : cases) {
        languages.SetLanguageType(language);
        // A new FontManager takes its first font from the language that is current when it is
        // built.
        EXPECT_EQ(FontManager().Font(), family);
        // Qt silently substitutes a family that it lacks, so the name alone would prove little.
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family;
    }
    EXPECT_FALSE(FontManager::GetFont("Other"));
}

TEST_F(Language, EitherFontDrawsAScriptInItsLanguagesShapes)
{
    const auto drawnWith = [](const FontManager& fonts) {
        // This character has one code point but regional shapes, so the family of the glyph's font
        // tells which variant was chosen.
        QTextLayout layout("直", QFont(fonts.Font()));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        return layout.glyphRuns().value(0).rawFont().familyName();
    };
    languages.SetLanguageType(Japanese);
    FontManager fonts;
    EXPECT_EQ(drawnWith(fonts), "Noto Sans CJK JP");
    languages.SetLanguageType(Traditional_Chinese);
    // The same object is switched after the language, and has to pick the new language's variant.
    fonts.SetCNFont();
    EXPECT_EQ(drawnWith(fonts), "Noto Sans CJK TC");
}

} // namespace
} // namespace vorn
