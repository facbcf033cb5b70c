/*
 * Loads the settings records from three JSON files at construction and writes each back on
 * request. LoadOrCreate supplies every record, either from its file or from new-install values.
 * The Init methods then repair what a readable file can still get wrong, such as a language
 * without a table or an empty mission list. A save writes the whole record as it stands in memory.
 */
#include "app/PersistentManager.h"

#include "app/AppConfig.h"
#include "engine/Log.h"
#include "records/FileHelper.h"

namespace vorn {
namespace {

LanguageTypeEnum FirstRunLanguage(const QLocale& locale)
{
    using enum LanguageTypeEnum;
    switch (locale.language()) {
    case QLocale::German:
        return German;
    case QLocale::French:
        return French;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Chinese:
        // Chinese is told apart by script. With any script other than these two the choice falls
        // back to English.
        if (locale.script() == QLocale::SimplifiedHanScript)
            return Simplified_Chinese;
        if (locale.script() == QLocale::TraditionalHanScript)
            return Traditional_Chinese;
        return English;
    default:
        return English;
    }
}

template <class Record>
bool Save(const QString& path, const Record& record)
{
    return FileHelper::SaveFile(path, JsonHelper::ToJson(record));
}

// Tries the stored record first. A file that can't be parsed is set aside before Save writes to
// the same path. The new record is returned even if that write fails, so the app can still run
// with it.
template <class Record>
Record LoadOrCreate(const QString& path, const Record& newFile)
{
    if (FileHelper::isExists(path)) {
        if (const auto stored = JsonHelper::FormJosn<Record>(FileHelper::GetFileBytes(path).value_or("")))
            return *stored;
        FileHelper::SetAside(path);
    }
    Save(path, newFile);
    return newFile;
}

} // namespace

PersistentManager::PersistentManager(const QString& dataDirectory, const QLocale& systemLanguage)
    : _appSettingPath(dataDirectory + "/AppSetting.json"),
      _controlDataPath(dataDirectory + "/ControlData.json"),
      _gameSaveDataPath(dataDirectory + "/GameSaveData.json")
{
    InitAppSetting(systemLanguage);
    InitControlData();
    InitGameSaveData();
}

bool PersistentManager::SaveAppSetting() const
{
    return Save(_appSettingPath, AppSetting);
}

bool PersistentManager::SaveControlData() const
{
    return Save(_controlDataPath, ControlData);
}

bool PersistentManager::SaveGameSaveData() const
{
    return Save(_gameSaveDataPath, GameSaveData);
}

void PersistentManager::InitAppSetting(const QLocale& systemLanguage)
{
    // Built on every start, even if a file exists, because its language is also the fallback
    // further down.
    const vorn::AppSetting newFile{
        .AppVersion = AppConfig::AppVersion(),
        .isFirst = true,
        .isBgm = true,
        .m_languageTypeEnum = FirstRunLanguage(systemLanguage),
        .PlayClickAudio = true,
        .isFirstManual = true,
        .isFirstManualGame = true,
    };
    AppSetting = LoadOrCreate(_appSettingPath, newFile);
    // Without a table every screen would show bare keys, with no readable way to another language.
    if (!HasTable(AppSetting.m_languageTypeEnum)) {
        Log::Warning(_appSettingPath + QString(": language %1 has no table, so the system's is taken")
                                           .arg(static_cast<int>(AppSetting.m_languageTypeEnum)));
        AppSetting.m_languageTypeEnum = newFile.m_languageTypeEnum;
        SaveAppSetting();
    }
}

void PersistentManager::InitControlData()
{
    const vorn::ControlData newFile{.LandLeft = 20, .LandRight = 30, .SkyLeft = 41, .SkyRight = 51};
    ControlData = LoadOrCreate(_controlDataPath, newFile);
}

void PersistentManager::InitGameSaveData()
{
    const std::vector<OneGradeModel> firstMissionOpen(1);
    GameSaveData = LoadOrCreate(_gameSaveDataPath, vorn::GameSaveData{firstMissionOpen, firstMissionOpen});
    // A readable file may still hold an empty list. After this loop both lists have at least one
    // element; the repair stays in memory until the next save.
    for (auto* list : {&GameSaveData.ManualGameSave, &GameSaveData.BlockGameSave}) {
        if (list->empty())
            *list = firstMissionOpen;
    }
}

} // namespace vorn
