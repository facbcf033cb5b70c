/*
 * Reads the voice commands from the app's resources and filters them by type. The list is loaded
 * before the filter buttons get their callback, since that callback works on m_all and publishes
 * the matching text keys.
 */
#include "app/screens/settings/VoiceCommandPage.h"

#include "engine/Log.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

namespace vorn {

void VoiceCommandPage::Start()
{
    AddAllCommands();
    m_second_menu_radio_btns->Init(std::bind_front(&VoiceCommandPage::SecondMenuBtns, this), "AllBtn");
}

void VoiceCommandPage::AddAllCommands()
{
    const QByteArray text = FileHelper::GetFileBytes(":/Json/VoiceCommand.json").value_or("");
    // On failure m_all stays empty, so each filter shows an empty list.
    if (auto list = JsonHelper::FormJosn<VoiceCommandList>(text))
        m_all = std::move(*list);
    else
        Log::Error("The list of voice commands can't be read");
}

void VoiceCommandPage::SecondMenuBtns(const QString& name)
{
    if (name == "AllBtn") {
        Log::Info("AllBtn click");
        OnSelectCommandType(VoiceCommandItem::Both);
    } else if (name == "SkyBtn") {
        Log::Info("SkyBtn Click");
        OnSelectCommandType(VoiceCommandItem::Sky);
    } else if (name == "GroundBtn") {
        Log::Info("GroundBtn Click");
        OnSelectCommandType(VoiceCommandItem::Ground);
    }
}

void VoiceCommandPage::OnSelectCommandType(int type)
{
    QStringList keys;
    for (const VoiceCommandItem& item : m_all.VoiceCommand) {
        // Both matches from either side: Ground (1) keeps items of type 1 and 3 and drops 2. An
        // item whose type is missing stays 0 and passes only under AllBtn.
        if (type == VoiceCommandItem::Both || item.commandType == VoiceCommandItem::Both || item.commandType == type)
            keys << item.text_Index;
    }
    SetCommands(keys);
}

} // namespace vorn
