#include "engine/EnumName.h"
#include "i18n/LanguageDataManager.h"
#include "i18n/RichText.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

template <class T>
KeyedList<T> Table(const QString& name)
{
    return JsonHelper::FormJosn<KeyedList<T>>(FileHelper::GetFileBytes(":/Languages/" + name + ".json").value())
        .value();
}

TEST(Languages, EveryTableHasTheKeysAndLinksOfTheEnglishOne)
{
    const auto english = Table<QString>("English");
    for (int language = int(LanguageTypeEnum::English); language <= int(LanguageTypeEnum::Italian); ++language) {
        const QString name = EnumName(static_cast<LanguageTypeEnum>(language));
        SCOPED_TRACE(name.toStdString());
        const auto table = Table<QString>(name);
        ASSERT_EQ(table.size(), 536);
        for (std::size_t row = 0; row < table.size(); ++row) {
            const auto& [key, text] = table[row];
            EXPECT_EQ(key, english[row].first);
            for (const char* mark : {"<link", "</link>", "{0}"})
                EXPECT_EQ(text.count(mark), english[row].second.count(mark)) << key.toStdString();
        }
        for (const auto& [key, texts] : Table<KeyedList<QString>>("Extra"))
            EXPECT_NE(texts.Find(name), texts.end()) << key.toStdString();
    }
}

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
    EXPECT_EQ(ToQtRichText("<size=50%><link=\"a\">x</link></size>\n<link=b><b>y</b></link><img src=z>", Qt::red, 40),
              R"(<span style="font-size:20px"><a href="0" style="color:#ff0000">x</a></span><br>)"
              R"(<a href="1" style="color:#ff0000"><b>y</b></a>&lt;img src=z&gt;)");
}

} // namespace
} // namespace vorn
