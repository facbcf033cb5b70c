/*
 * Declares the holder whose member order sets how the app starts and stops: construction runs from
 * top to bottom, destruction from bottom to top.
 */
#pragma once

#include "app/FileDicConfig.h"
#include "app/GameManager.h"
#include "app/PersistentManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "app/web/OpenWXMiniManager.h"
#include "engine/CountDownMgr.h"
#include "engine/RoutineHost.h"
#include "engine/RoutineStepManager.h"
#include "i18n/FontManager.h"
#include "i18n/LanguageDataManager.h"
#include "link/ActonsController.h"
#include "link/BLEController.h"

namespace vorn {

/// Owns the app-wide objects, each after those that it needs.
class MainScene {
public:
    MainScene();

private:
    PersistentManager m_settings;
    FileDicConfig m_programs;
    LanguageDataManager m_languages;
    // Its callback writes to m_settings when a language is chosen, so it has to end before that
    // member does.
    Subscription m_languageStore;
    std::optional<FontManager> m_fonts;

    RoutineHost m_routineHost;
    RoutineHelper m_routineHelper;
    RoutineStepManager m_routineSteps;
    CountDownMgr m_countDowns;

    BLEController m_link;
    ActionUploader m_uploader;
    BagPlayLocalActionFile m_programPlayer;
    ActonsController m_actionPlayer;

    // Closes the link through BLEController's instance when destroyed, so it must stay below
    // m_link.
    GameManager m_game;
    OpenWXMiniManager m_shop;
    UIManager m_panels;
    TipManager m_overlays;
};

} // namespace vorn
