/*
 * Chains the dialogs for saving and loading programs through callbacks. Save asks for a name, then
 * for the type if the caller gave none, and hands the answers to Store, which writes the file and
 * closes the dialog still open. Each dialog is initialised before it is shown, and nothing is
 * shown if the panel can't be had.
 */
#include "manual/programs/ProgramFlows.h"

#include "app/FileDicConfig.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"
#include "manual/programs/ProgrameActionPanel.h"
#include "manual/programs/RenamePanel.h"
#include "manual/programs/SelectActionStatePanel.h"

namespace vorn::ProgramFlows {
namespace {

bool Store(ProgramKind kind, const QByteArray& content, const QString& name, ActionType type)
{
    const bool isStored = FileDicConfig::Instance().AddFile(kind, content, name, type);
    if (isStored)
        UIManager::Instance().CloseAndResumePanel();
    else
        Toast("TEXT_SaveFailed");
    return isStored;
}

void AskForType(ProgramKind kind, SelectActionStatePanel::TypeHandler onType)
{
    const QString label =
        LanguageDataManager::GetUIValue(kind == ProgramKind::Block ? "TEXT_CUSTOM_SAVE" : "TEXT_RP_Next");
    if (auto* types = UIManager::Instance().GetPanel<SelectActionStatePanel>()) {
        types->Init({}, label, std::move(onType));
        UIManager::Instance().ShowOverPanel(UIPanel::SelectActionStatePanel);
    }
}

} // namespace

void Save(ProgramKind kind, std::function<QByteArray()> content, std::optional<ActionType> type,
          std::function<void()> saved)
{
    // The dialogs answer after Save has returned, so both lambdas capture by value; references to
    // its parameters would dangle.
    const auto onName = [=](const QString& name) {
        const auto store = [=](ActionType chosen) {
            // The content is fetched only now, and again on another try after a failed write, so
            // it is as current as the attempt.
            if (Store(kind, content(), name, chosen) && saved)
                saved();
        };
        if (type)
            return store(*type);
        // Closes the name dialog before the next one opens, which leaves Store a single dialog to
        // close in either flow.
        UIManager::Instance().CloseAndResumePanel();
        AskForType(kind, store);
    };
    // A block program without a type gets "Next" on the name dialog and the save label on the type
    // dialog. A manual one keeps the usual label on the first and gets "Next" on the second.
    const bool announcesNextStep = kind == ProgramKind::Block && !type;
    AskForFreeName(onName, announcesNextStep ? LanguageDataManager::GetUIValue("TEXT_RP_Next") : QString());
}

void Load(ProgramKind kind, std::function<void(const QString&)> edit)
{
    if (auto* programs = UIManager::Instance().GetPanel<ProgrameActionPanel>()) {
        programs->Init(std::move(edit), FileDicConfig::Instance().GetFileDic(kind), kind);
        UIManager::Instance().ShowOverPanel(UIPanel::ProgrameActionPanel);
    }
}

void AskForFreeName(std::function<void(const QString&)> onName, const QString& confirmText)
{
    const auto check = [onName = std::move(onName)](const QString& name) {
        const FileDicConfig& store = FileDicConfig::Instance();
        // A refused name doesn't reach `onName`, so the dialog stays open with the text the user
        // typed.
        if (store.GetBlockFileNameKey(name) || store.GetManualFileNameKey(name))
            Toast("TEXT_PG_SameFile");
        else
            onName(name);
    };
    if (auto* naming = UIManager::Instance().GetPanel<RenamePanel>()) {
        naming->Init({}, {}, check, {}, confirmText);
        UIManager::Instance().ShowOverPanel(UIPanel::RenamePanel);
    }
}

} // namespace vorn::ProgramFlows
