/*
 * Plain records of what the app stores, each listing its members in a static Fields. Fields passes
 * each member to a visitor together with its key, and as self is deduced, one list serves both a
 * const record and one being filled. A key left out here would neither be visited for writing nor
 * for reading.
 */
#pragma once

#include "records/LanguageTypeEnum.h"
#include "records/MissionRecords.h"

namespace vorn {

// The initial values are those of a key that a file lacks, not those of a new file.

struct AppSetting {
    // Empty means that there was no value, which a plain string could not tell from a stored empty
    // one.
    std::optional<QString> AppVersion;
    bool isFirst = false;
    bool isBgm = false;
    bool AgreePolicy = false;
    LanguageTypeEnum m_languageTypeEnum = LanguageTypeEnum::All;
    bool CompleteGuide = false;
    bool isCompleteControlTutorial = false;
    bool PlayClickAudio = false;
    bool isFirstManual = false;
    bool isFirstManualGame = false;

    static void Fields(auto& self, auto&& field)
    {
        field("AppVersion", self.AppVersion);
        field("isFirst", self.isFirst);
        field("isBgm", self.isBgm);
        field("AgreePolicy", self.AgreePolicy);
        field("m_languageTypeEnum", self.m_languageTypeEnum);
        field("CompleteGuide", self.CompleteGuide);
        field("isCompleteControlTutorial", self.isCompleteControlTutorial);
        field("PlayClickAudio", self.PlayClickAudio);
        field("isFirstManual", self.isFirstManual);
        field("isFirstManualGame", self.isFirstManualGame);
    }
};

/// The move chosen for each of remote control's hand buttons.
struct ControlData {
    int LandLeft = 0;
    int LandRight = 0;
    int SkyLeft = 0;
    int SkyRight = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("LandLeft", self.LandLeft);
        field("LandRight", self.LandRight);
        field("SkyLeft", self.SkyLeft);
        field("SkyRight", self.SkyRight);
    }
};

// One list of records per game mode. A mission without a record here is not open.
struct GameSaveData {
    std::vector<OneGradeModel> ManualGameSave;
    std::vector<OneGradeModel> BlockGameSave;

    static void Fields(auto& self, auto&& field)
    {
        field("ManualGameSave", self.ManualGameSave);
        field("BlockGameSave", self.BlockGameSave);
    }
};

} // namespace vorn
