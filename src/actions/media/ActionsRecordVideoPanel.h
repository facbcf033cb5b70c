#pragma once

#include "actions/library/ActionList.h"
#include "actions/media/RecordingScreen.h"

namespace vorn {

/// The action library's recording screen, shown over the library. It lists the actions too, so that the robot can
/// perform while the camera runs.
class ActionsRecordVideoPanel : public vorn::RecordingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::ActionList* actions MEMBER m_actions CONSTANT)

public:
    explicit ActionsRecordVideoPanel(QObject* parent) : RecordingScreen(parent, "TEXT_ARVP_Title") {}

    void OnEnter() override;
    void OnExit() override;

protected:
    void RecordDone(const QString& path, std::shared_ptr<Texture> still) override;

private:
    ActionList* m_actions = new ActionList(this);
};

} // namespace vorn
