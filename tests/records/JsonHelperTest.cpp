/*
 * Pins down how records become JSON and how JSON becomes records: the order of fields, nulls, what
 * is converted leniently and what is refused. The last two tests check ParseJson and ToEnum on
 * their own.
 */
#include "records/ExtensionClass.h"
#include "records/FileDic.h"
#include "records/Settings.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(JsonHelper, WritesFieldsInOrderIndentedWithNulls)
{
    // An unset text or list is written as null, but a list that is merely empty as [].
    EXPECT_EQ(JsonHelper::ToJson(GameSaveData{.ManualGameSave = {{}}}), R"({
  "ManualGameSave": [
    {
      "Index": 0,
      "IsDone": false,
      "AudioKeyNames": null,
      "DoneUseTime": 0,
      "Username": null
    }
  ],
  "BlockGameSave": []
})");
}

TEST(JsonHelper, KeepsTextsLargeNumbersAndTheOrderOfKeys)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992, so the number must never
    // pass through one.
    const QByteArray grade =
        R"({"Index":-3,"IsDone":true,"AudioKeyNames":["12/001"],"DoneUseTime":9007199254740993,"Username":"沃\"\n😀"})";
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FormJosn<OneGradeModel>(grade).value(), JsonStyle::Compact), grade);
    // "b" stands before "a" to show that keys are not sorted.
    const QByteArray index =
        R"({"BlockFileDic":{"b":{"fileName":"","actionType":1},"a":{"fileName":"x","actionType":0}},"ManualFileDic":{}})";
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FormJosn<FileDic>(index).value(), JsonStyle::Compact), index);
}

TEST(JsonHelper, ReadsLeniently)
{
    // Names match in any case and the later key wins, so "Index":"7" replaces the 1 from "INDEX".
    // The byte order mark and the unknown key are skipped.
    const auto grade = JsonHelper::FormJosn<OneGradeModel>(
        "\xEF\xBB\xBF"
        R"({"INDEX":1,"Index":"7","isdone":1,"Username":42,"AudioKeyNames":null,"Other":[{}]})");
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->Index, 7);
    EXPECT_TRUE(grade->IsDone);
    EXPECT_EQ(grade->Username, "42");
    EXPECT_FALSE(grade->AudioKeyNames);
    EXPECT_EQ(grade->DoneUseTime, 0);
}

TEST(JsonHelper, RefusesWhatIsNotTheRecord)
{
    // 2147483648 and 9223372036854775808 are each one above the largest signed 32-bit and 64-bit
    // number. The byte FF never occurs in UTF-8.
    for (const char* text :
         {"", "null", "[]", "7", "{", "{} x", R"({"Index":2147483648})", R"({"Index":1.5})", R"({"Index":"x"})",
          R"({"DoneUseTime":9223372036854775808})", R"({"IsDone":[]})", R"({"Username":{}})",
          R"({"AudioKeyNames":"12/001"})", R"({"AudioKeyNames":[null]})", "{\"Username\":\"\xFF\"}"})
        EXPECT_FALSE(JsonHelper::FormJosn<OneGradeModel>(text)) << text;
    EXPECT_FALSE(JsonHelper::FormJosn<FileDic>(R"({"BlockFileDic":{"a":null}})"));
}

TEST(Json, DepthIsBoundedButBracketsInTextsDoNotCount)
{
    const QByteArray open(100'000, '[');
    EXPECT_FALSE(ParseJson(open + QByteArray(100'000, ']')));
    // The text holds an escaped backslash, so the quote after it closes the text and the brackets
    // count. In the next line the quote itself is escaped, and the brackets stay inside the text.
    EXPECT_FALSE(ParseJson(R"(["\\",)" + open + QByteArray(100'001, ']')));
    EXPECT_TRUE(ParseJson(R"(["\")" + open + R"("])"));
}

TEST(ExtensionClass, ToEnumTakesAnExactNameOrANumber)
{
    const auto toEnum = ExtensionClass::ToEnum<LanguageTypeEnum>;
    EXPECT_EQ(toEnum("Korean"), LanguageTypeEnum::Korean);
    EXPECT_EQ(toEnum("8"), LanguageTypeEnum::French);
    EXPECT_FALSE(toEnum("korean"));
    EXPECT_FALSE(toEnum(""));
}

} // namespace
} // namespace vorn
