#pragma once

#include "actions/sounds/AudioTipItem.h"
#include "app/ui/BasePanel.h"
#include "app/ui/ObjectList.h"

namespace vorn {

/// Lets the user hear and choose the robot's background music. Shown over another screen.
class PlayAudioPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::ObjectList* sounds MEMBER _toggles CONSTANT)

public:
    using BasePanel::BasePanel;

    /// Before each showing. The empty key stands for no sound.
    void Init(AudioTipItem::KeyHandler onChoose, const QString& currentKey);
    void OnEnter() override;
    void OnExit() override;

private:
    void Choose(const QString& key);
    void MarkCurrent();

    ObjectList* _toggles = new ObjectList(this);
    AudioTipItem::KeyHandler callBack;
    QString currentAudio;
};

} // namespace vorn
