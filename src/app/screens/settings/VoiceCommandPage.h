#pragma once

#include "app/ui/Radio_Btns.h"
#include "engine/Behaviour.h"

namespace vorn {

struct VoiceCommandItem {
    enum Type { Ground = 1, Sky = 2, Both = 3 };

    int sn = 0;
    /// The text key of the command's words.
    QString text_Index;
    int commandType = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("sn", self.sn);
        field("text_Index", self.text_Index);
        field("commandType", self.commandType);
    }
};

struct VoiceCommandList {
    std::vector<VoiceCommandItem> VoiceCommand;

    static void Fields(auto& self, auto&& field) { field("VoiceCommand", self.VoiceCommand); }
};

/// The settings screen's list of what one can say to the robot.
class VoiceCommandPage : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(vorn::Radio_Btns* filter MEMBER m_second_menu_radio_btns CONSTANT)
    /// The text keys of the commands that pass the filter.
    VORN_PROPERTY_IN(QStringList, commands, Commands, voiceCommandObjs, {})

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;

private:
    void AddAllCommands();
    void SecondMenuBtns(const QString& name);
    void OnSelectCommandType(int type);

    Radio_Btns* m_second_menu_radio_btns = new Radio_Btns(this);
    VoiceCommandList m_all;
};

} // namespace vorn
