#pragma once

#include "engine/AppWide.h"
#include "records/Settings.h"

#include <QLocale>

namespace vorn {

/// The three settings records. Callers change a record and then save it; after a failed save the file keeps its
/// old content and the record its new one.
class PersistentManager : public AppWide<PersistentManager> {
public:
    /// A file that is missing or damaged is replaced by that of a new install.
    PersistentManager(const QString& dataDirectory, const QLocale& systemLanguage);

    bool SaveAppSetting() const;
    bool SaveControlData() const;
    bool SaveGameSaveData() const;

    vorn::AppSetting AppSetting;
    vorn::ControlData ControlData;
    vorn::GameSaveData GameSaveData;

private:
    void InitAppSetting(const QLocale& systemLanguage);
    void InitControlData();
    void InitGameSaveData();

    QString _appSettingPath;
    QString _controlDataPath;
    QString _gameSaveDataPath;
};

} // namespace vorn
