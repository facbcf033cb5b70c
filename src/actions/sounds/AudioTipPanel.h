#pragma once

#include "actions/sounds/AudioTipItem.h"
#include "app/ui/ObjectList.h"
#include "app/ui/Overlay.h"

namespace vorn {

/// Lets the user hear the robot's spoken lines and, if a caller asks for it, choose one.
class AudioTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(vorn::ObjectList* normalSounds MEMBER _normalAudioTipItems CONSTANT)
    Q_PROPERTY(vorn::ObjectList* missionSounds MEMBER _needUnlockAudioTipItems CONSTANT)
    VORN_PROPERTY(int, unlockedCount, UnlockedCount, 0)

public:
    using Overlay::Overlay;

    Layer GetLayer() const override { return Layer::BehindBar; }
    /// `chooseAudioEvent`, if given, is called with every choice of another sound than the one in use.
    void Open(AudioTipItem::KeyHandler chooseAudioEvent, const QString& currentKey);
    void Close() override;

private:
    void ChooseAudio(const QString& key);
    void MarkChosen(const QString& key);

    ObjectList* _normalAudioTipItems = new ObjectList(this);
    ObjectList* _needUnlockAudioTipItems = new ObjectList(this);
    AudioTipItem::KeyHandler ChooseAudioEvent;
    QString m_chosenKey;
};

} // namespace vorn
