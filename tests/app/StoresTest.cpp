/*
 * Checks how the settings and the program index survive restarts, damaged files and interrupted
 * saves. The fixture opens both stores on one temporary directory, the tests change them through
 * their methods or overwrite their files, and Reopen then loads them afresh, as a restart would.
 * What is expected afterwards is read from the reopened stores or from the bytes on disk.
 */
#include "app/AppConfig.h"
#include "app/FileDicConfig.h"
#include "app/PersistentManager.h"
#include "engine/Clock.h"
#include "records/FileHelper.h"
#include "support/FileSizeLimit.h"
#include "support/LogSpy.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace vorn {
namespace {

using FileHelper::GetFileBytes;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class Stores : public testing::Test {
protected:
    Stores()
    {
        // Programs are keyed by the second in which they are added, so a fixed wall time makes the
        // first key predictable: it is firstKey.
        clock.SetWallTime(QDateTime({2026, 3, 9}, {14, 5, 31}));
        Reopen();
    }

    void Reopen(const QLocale& language = QLocale::English)
    {
        // A new store replaces the old one, so nothing held in memory carries over and what the
        // tests see afterwards has come from the files. The language stands for the system's.
        settings.emplace(directory.path(), language);
        programs.emplace(directory.path());
    }
    void Overwrite(const QString& name, const char* text)
    {
        ASSERT_TRUE(FileHelper::SaveFile(directory.filePath(name), text));
    }
    QStringList Files(const QString& pattern) const { return QDir(directory.path()).entryList({pattern}); }

    const QString firstKey = "2026_03_09_14_05_31";
    Clock clock;
    LogSpy log;
    // Declared before the stores that work in it, so that it is removed after they are gone.
    QTemporaryDir directory;
    std::optional<PersistentManager> settings;
    std::optional<FileDicConfig> programs;
};

TEST_F(Stores, OnlyANewInstallFollowsTheSystemsLanguage)
{
    using enum LanguageTypeEnum;
    for (const auto& [locale, language] : {std::pair("de_AT", German), std::pair("zh_TW", Traditional_Chinese),
                                           std::pair("zh_CN", Simplified_Chinese), std::pair("fi_FI", English)}) {
        // The fixture's constructor has already written settings, which would make this an
        // existing install.
        FileHelper::DelFile(directory.filePath("AppSetting.json"));
        Reopen(QLocale(locale));
        // The second opening finds the stored choice and must ignore the new system language.
        // Finnish, for example, falls back to English and stays English under Korean.
        Reopen(QLocale::Korean);
        EXPECT_EQ(settings->AppSetting.m_languageTypeEnum, language) << locale;
    }
}

TEST_F(Stores, AStoredLanguageWithoutATableIsChosenAgainFromTheSystems)
{
    using enum LanguageTypeEnum;
    // A missing value, 0, 10 and -1 count as no language, so the German system decides. 9 is a
    // valid one and is kept as Italian.
    for (const auto& [text, language] : {std::pair(R"({"isBgm": true})", German),
                                         {R"({"m_languageTypeEnum": 0})", German},
                                         {R"({"m_languageTypeEnum": 10})", German},
                                         {R"({"m_languageTypeEnum": -1})", German},
                                         {R"({"m_languageTypeEnum": 9})", Italian}}) {
        Overwrite("AppSetting.json", text);
        Reopen(QLocale::German);
        EXPECT_EQ(settings->AppSetting.m_languageTypeEnum, language) << text;
        // Had the replacement not been written back, this opening would choose Korean.
        Reopen(QLocale::Korean);
        EXPECT_EQ(settings->AppSetting.m_languageTypeEnum, language) << text;
    }
}

TEST_F(Stores, ANewInstallWritesItsDefaults)
{
    // The constructor opened the stores in English, so its files have to go before the French
    // defaults, with language 8, can be written.
    for (const char* name : {"AppSetting.json", "ControlData.json", "GameSaveData.json"})
        ASSERT_TRUE(FileHelper::DelFile(directory.filePath(name)));
    Reopen(QLocale::French);
    const auto text = [&](const char* name) { return GetFileBytes(directory.filePath(name)).value_or(""); };
    // Compared byte for byte, so key order, indentation and the missing final line break are part
    // of the format.
    EXPECT_EQ(text("AppSetting.json"), R"({
  "AppVersion": ")" + AppConfig::AppVersion().toUtf8() +
                                           R"(",
  "isFirst": true,
  "isBgm": true,
  "AgreePolicy": false,
  "m_languageTypeEnum": 8,
  "CompleteGuide": false,
  "isCompleteControlTutorial": false,
  "PlayClickAudio": true,
  "isFirstManual": true,
  "isFirstManualGame": true
})");
    EXPECT_EQ(text("ControlData.json"), R"({
  "LandLeft": 20,
  "LandRight": 30,
  "SkyLeft": 41,
  "SkyRight": 51
})");
    // Both games start with a list of one unfinished mission. The inner lines are indented for
    // their place in the whole file.
    const QByteArray firstMission = R"([
    {
      "Index": 0,
      "IsDone": false,
      "AudioKeyNames": null,
      "DoneUseTime": 0,
      "Username": null
    }
  ])";
    EXPECT_EQ(text("GameSaveData.json"),
              "{\n  \"ManualGameSave\": " + firstMission + ",\n  \"BlockGameSave\": " + firstMission + "\n}");
    EXPECT_EQ(text("FileDicConfig.txt"), "{\n  \"BlockFileDic\": {},\n  \"ManualFileDic\": {}\n}");
    EXPECT_TRUE(QFileInfo(directory.filePath("block")).isDir() && QFileInfo(directory.filePath("manual")).isDir());
}

TEST_F(Stores, AProgramWhoseFileWentIsDroppedFromTheIndex)
{
    // Both programs get the same key, as the clock stands still. The two indexes are separate, so
    // losing the block file must leave the manual entry alone.
    ASSERT_TRUE(programs->AddBlockFile("blocks", "", ActionType::Rack));
    ASSERT_TRUE(programs->AddManualFile("poses", "Wave", ActionType::Land));
    ASSERT_TRUE(FileHelper::DelFile(programs->GetBlockFilePath(firstKey)));
    Reopen();
    EXPECT_EQ(GetFileBytes(directory.filePath("FileDicConfig.txt")), R"({
  "BlockFileDic": {},
  "ManualFileDic": {
    "2026_03_09_14_05_31": {
      "fileName": "Wave",
      "actionType": 1
    }
  }
})");
}

TEST_F(Stores, DamagedSettingsAreSetAsideAndMissingListsAreMadeUp)
{
    // The closing brace is missing, so the 2 is not taken over: the default 20 returns, and the
    // two files found are the new one and the damaged one set aside.
    Overwrite("ControlData.json", R"({"LandLeft": 2)");
    // This one is valid JSON that lacks a list. The missing list gets one mission, while the
    // stored list keeps its two, even though the second is empty.
    Overwrite("GameSaveData.json", R"({"BlockGameSave": [{"IsDone": true}, {}]})");
    Reopen();
    EXPECT_EQ(settings->ControlData.LandLeft, 20);
    EXPECT_THAT(Files("ControlData*"), SizeIs(2));
    EXPECT_THAT(settings->GameSaveData.ManualGameSave, SizeIs(1));
    EXPECT_THAT(settings->GameSaveData.BlockGameSave, SizeIs(2));
}

TEST_F(Stores, ProgramsOfOneSecondAreKeptApartThroughRenameAndDelete)
{
    // All three are added in the same second, so the later ones move on to a free key: the second
    // gets 14_05_32. Having no name, it is shown under its key.
    for (const char* name : {"One", "", "Three"})
        ASSERT_TRUE(programs->AddBlockFile(name, name, ActionType::Land));
    ASSERT_TRUE(programs->UpdateBlockFile(firstKey, "Eins"));
    // Looked up before the deletion, since afterwards the name no longer leads to a key.
    const QString deleted = programs->GetBlockFilePath(*programs->GetBlockFileNameKey("Three"));
    ASSERT_TRUE(programs->DelBlockFileByShowName("Three"));
    Reopen();
    EXPECT_THAT(programs->GetBlockFileDic(),
                ElementsAre(Pair(firstKey, "Eins"), Pair("2026_03_09_14_05_32", "2026_03_09_14_05_32")));
    EXPECT_EQ(GetFileBytes(programs->GetBlockFilePath(firstKey)), "One");
    EXPECT_FALSE(FileHelper::isExists(deleted));
}

TEST_F(Stores, ADamagedIndexIsRebuiltFromTheFiles)
{
    ASSERT_TRUE(programs->AddManualFile("poses", "Wave", ActionType::Land));
    Overwrite("FileDicConfig.txt", "{\"Manu");
    Reopen();
    // The name Wave was stored only in the index, so the rebuilt entry uses the key from the
    // file's name for both.
    EXPECT_THAT(programs->GetManualFileDic(), ElementsAre(Pair(firstKey, firstKey)));
    EXPECT_THAT(Files("FileDicConfig*"), SizeIs(2));
}

TEST_F(Stores, AFullDiskOrAKillWhileSavingCostsNothingEarlier)
{
    ASSERT_TRUE(programs->AddBlockFile("old", "Wave", ActionType::Land));
    // With 10 bytes per file, a 100-byte program doesn't fit. The single "x" does, but the index
    // after it doesn't, so that program must not be listed either. Renaming and deleting fail on
    // the index, and the last save on the control data.
    const std::function<bool()> saves[] = {
        [&] { return programs->AddBlockFile(QByteArray(100, 'x'), "Long", ActionType::Land); },
        [&] { return programs->AddBlockFile("x", "Only its index entry is too long", ActionType::Land); },
        [&] { return programs->UpDateBlockFile(QByteArray(100, 'x'), firstKey); },
        [&] { return programs->UpdateBlockFile(firstKey, "Renamed"); },
        [&] { return programs->DelBlockFile(firstKey); },
        [&] {
            settings->ControlData.LandLeft = 21;
            return settings->SaveControlData();
        },
    };
    for (const auto& save : saves) {
        const auto saveWithin = [&](FileSizeLimit::Excess excess) {
            const FileSizeLimit limit(10, excess);
            return save();
        };
        EXPECT_FALSE(saveWithin(FileSizeLimit::Excess::FailsTheWrite));
        // Checked before reopening: a failed save must leave the index in memory as it was, too.
        EXPECT_THAT(programs->GetBlockFileDic(), ElementsAre(Pair(firstKey, "Wave")));

        const pid_t child = fork();
        // The child leaves through _exit, which runs no destructors; otherwise its copy of the
        // temporary directory object would delete the files that the parent still checks. The same
        // save is run again here, this time with the kill.
        if (child == 0)
            _exit(saveWithin(FileSizeLimit::Excess::KillsTheProcess));
        int status = 0;
        waitpid(child, &status, 0);
        // True only if the limit ended the child. A save that returned would make it exit normally
        // and prove nothing.
        EXPECT_TRUE(WIFSIGNALED(status));

        Reopen();
        EXPECT_THAT(programs->GetBlockFileDic(), ElementsAre(Pair(firstKey, "Wave")));
        EXPECT_EQ(GetFileBytes(programs->GetBlockFilePath(firstKey)), "old");
        // The last save left 21 in the parent's memory, so 20 shows that the file kept its earlier
        // content.
        EXPECT_EQ(settings->ControlData.LandLeft, 20);
        EXPECT_THAT(Files("ControlData.json.damaged*"), SizeIs(0));
    }
}

} // namespace
} // namespace vorn
