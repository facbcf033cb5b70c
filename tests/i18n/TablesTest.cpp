/*
 * Checks the language tables as data, without the lookup code. The English table is the reference:
 * the first test pins its size and the places of its key groups, and the next ones compare the
 * other languages with it for keys, markup and untranslated texts. The extra texts hold all
 * languages in one file, so they are compared among themselves.
 */
#include "engine/EnumName.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"
#include "records/LanguageTypeEnum.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace vorn {
namespace {

using enum LanguageTypeEnum;
using Table = KeyedList<QString>;

// English has to stay first, since the test for untranslated texts skips the first entry.
constexpr std::array Languages{
    English, Simplified_Chinese, Traditional_Chinese, Japanese, Korean, German, Spanish, French, Italian};

QByteArray FileOf(const QString& name)
{
    return FileHelper::GetFileBytes(":/Languages/" + name + ".json").value();
}

// The file is named after the enum value, so German is read from German.json.
Table TableOf(LanguageTypeEnum language)
{
    return JsonHelper::FormJosn<Table>(FileOf(EnumName(language))).value();
}

template <class T>
QStringList Keys(const KeyedList<T>& table)
{
    QStringList keys;
    for (const auto& entry : table)
        keys << entry.first;
    return keys;
}

/// Placeholders and tags, which every translation has to keep.
QStringList Markup(const QString& text)
{
    static const QRegularExpression markup(R"(\{\d\}|%\d|<[^>]*>)");
    QStringList found;
    for (const QRegularExpressionMatch& match : markup.globalMatch(text))
        found << match.captured();
    // A translation may reorder its placeholders: "{0} of {1}" and "{1}: {0}" both give {0}, {1}.
    found.sort();
    return found;
}

/// A text is placed by its layout: a blank in front would only push it out of line.
bool BeginsWithABlank(const QString& text)
{
    return !text.isEmpty() && text.front().isSpace();
}

bool Matches(const QString& text, const char* pattern)
{
    return text.contains(QRegularExpression(pattern));
}

TEST(LanguageTables, EnglishHoldsTheWholeCatalogue)
{
    const Table english = TableOf(English);
    const QStringList keys = Keys(english);
    // The slices and indexes below need the full list, so a wrong size ends the test here.
    ASSERT_EQ(keys.size(), 536);
    // The reader would fold a doubled key into one.
    EXPECT_EQ(FileOf("English").count("\n  \""), 536);

    // Voice 1 is at index 86 and voice 40 at 125.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(keys[86 + i], QString("TEXT_SETTING_VOICE%1").arg(i + 1));
    // The number has two digits, from Joint00 at 231 to Joint23 at 254.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(keys[231 + i], QString::asprintf("Joint%02d", i));
    // Three keys for each mission, ten MM before ten BM. For i = 12 the slice starts at 338 + 36 =
    // 374 and holds BM2, BM2_Desc and BM2_Desc2.
    for (int i = 0; i < 20; ++i) {
        const QString mission = (i < 10 ? "MM" : "BM") + QString::number(i % 10);
        EXPECT_THAT(keys.sliced(338 + 3 * i, 3), testing::ElementsAre(mission, mission + "_Desc", mission + "_Desc2"));
    }
    // Follows the missions directly, as 338 + 60 = 398, and ends with 12/137 at 535, the last key.
    for (int i = 0; i < 138; ++i)
        EXPECT_EQ(keys[398 + i], QString::asprintf("12/%03d", i));
    for (const LanguageTypeEnum language : Languages)
        EXPECT_TRUE(keys.contains("TEXT_SP_LP_" + EnumName(language)));

    for (const char* key : {"TEXT_State", "TEXT_PMTP_Content2"})
        EXPECT_THAT(Markup(english.Find(key)->second), testing::ElementsAre("{0}")) << key;
}

TEST(LanguageTables, EveryTableHasTheSameKeysInOrderAndKeepsTheMarkup)
{
    const Table english = TableOf(English);
    for (const LanguageTypeEnum language : Languages) {
        SCOPED_TRACE(EnumName(language));
        const Table table = TableOf(language);
        // Has to hold before the loop, which reads both tables at the same index.
        ASSERT_EQ(Keys(table), Keys(english));
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_FALSE(table[i].second.trimmed().isEmpty()) << table[i].first;
            EXPECT_FALSE(BeginsWithABlank(table[i].second)) << table[i].first;
            EXPECT_EQ(Markup(table[i].second), Markup(english[i].second)) << table[i].first;
        }
    }
}

TEST(LanguageTables, OnlyTheAgreedTextsStayUntranslated)
{
    const Table english = TableOf(English);
    for (const LanguageTypeEnum language : std::span(Languages).subspan(1)) {
        SCOPED_TRACE(EnumName(language));
        // Means Simplified Chinese alone; Traditional Chinese follows the rules for the other
        // languages.
        const bool isChinese = language == Simplified_Chinese;
        for (const auto& [key, text] : TableOf(language)) {
            const QString original = english.Find(key)->second;
            // The lookahead leaves out 12/000, which is judged like an ordinary text.
            const bool isRobotSpeech = Matches(key, "^TEXT_SETTING_VOICE|^12/(?!000)");
            // Robot speech has to contain a Chinese character in Simplified Chinese and to equal
            // the English elsewhere. The order of the branches matters, since the last one would
            // reject a long text that equals the English.
            if (isRobotSpeech && isChinese)
                EXPECT_TRUE(Matches(text, R"(\p{Han})")) << key;
            else if (isRobotSpeech || key.contains("_Url_"))
                EXPECT_EQ(text, original) << key;
            else if (Matches(key, "^[MB]M[5-9]_Desc2") && !isChinese)
                EXPECT_EQ(text, "-") << key;
            else // A word or two may well be the same in two languages.
                EXPECT_TRUE(text != "-" && (text != original || original.count(' ') < 2)) << key;
        }
    }
}

TEST(LanguageTables, ExtraTextsAreCompleteInNineLanguages)
{
    QStringList names;
    for (const LanguageTypeEnum language : Languages)
        names << EnumName(language);
    const QStringList catalogue = Keys(TableOf(English));
    const auto extra = JsonHelper::FormJosn<KeyedList<Table>>(FileOf("Extra")).value();
    // Each entry names English once, so a key that the reader folded away shows up as a surplus in
    // the raw count.
    EXPECT_EQ(FileOf("Extra").count("\"English\":"), std::ssize(extra)) << "a key is doubled";

    for (const auto& [key, texts] : extra) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(catalogue.contains(key));
        // Unlike in the main tables, the order of the languages is free here.
        ASSERT_THAT(Keys(texts), testing::UnorderedElementsAreArray(names));
        for (const auto& [language, text] : texts) {
            EXPECT_FALSE(text.trimmed().isEmpty()) << language;
            EXPECT_FALSE(BeginsWithABlank(text)) << language;
            // The first language listed is the reference for the markup.
            EXPECT_EQ(Markup(text), Markup(texts.front().second)) << language;
        }
    }
}

} // namespace
} // namespace vorn
