#pragma once

#include "app/ui/BasePanel.h"
#include "app/ui/Radio_Btns.h"
#include "blocks/editor/VisualJointTipScript.h"
#include "blocks/workspace/VisualEditorCanvasControl.h"
#include "link/CommandType.h"

namespace vorn {

/// What the screens that host a workspace share: palettes, value editing, the joint hint and the robot's mode.
/// `BlockScreenView.qml` is the root of their templates.
class BlockScreen : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::VisualEditorCanvasControl* canvas MEMBER m_canvas CONSTANT)
    Q_PROPERTY(vorn::Radio_Btns* tabs MEMBER m_tabs CONSTANT)
    Q_PROPERTY(vorn::VisualJointTipScript* jointTip READ JointTip CONSTANT)
    /// A run is uploading or playing.
    VORN_PROPERTY(bool, isRunning, IsRunning, false)
    /// Kept from visit to visit; only the sound picker changes it.
    VORN_PROPERTY(QString, currentAudioFileKey, CurrentAudioFileKey, {})

public:
    static inline const QString ControlsTab = "m_controls_btn";
    static inline const QString JointsTab = "m_joints_btn";

    /// Asks for the robot's mode. The workspace holds only the start block, since leaving clears it.
    void OnEnter() override;
    void OnPause() override;
    void OnExit() override;

    VisualEditorCanvasControl& Canvas() const { return *m_canvas; }
    Workspace& GetWorkspace() const { return m_canvas->GetWorkspace(); }
    bool IsInEditorBegin() const { return m_modeRequest.IsRunning(); }

    Q_INVOKABLE void TabClick(const QString& name);
    Q_INVOKABLE virtual void BtnClick(const QString& name) = 0;

protected:
    using Value = VisualViewBase::Value;

    /// `mode` is `InEditor` or `InGame`.
    BlockScreen(QObject* parent, CommandType mode);

    /// The robot has reported that the play is over.
    virtual void OnPlayDone();
    /// A value button has been tapped. By default its picker opens without a hint.
    virtual void EditValue(VisualViewBase& view, Value value);
    /// What the angle picker offers for the joint.
    virtual ValueRange AllJointRange(RobotJointType joint) const { return JointRange(joint); }

    void OpenValuePicker(VisualViewBase& view, Value value, const QString& tips = {});
    void OpenBagPicker(ActionBlockChildUI& joint, std::optional<Bytes> target = {});
    /// Stops this screen's routines and takes the robot out of its mode.
    void CloseAndInExe();

    VisualEditorCanvasControl* m_canvas = new VisualEditorCanvasControl(this);
    Radio_Btns* m_tabs = new Radio_Btns(this);

private:
    static VisualJointTipScript* JointTip() { return &VisualJointTipScript::Instance(); }
    Routine CheckGetInEditorData();
    void ActionProgress(int percent);

    CommandType m_mode;
    RoutineHandle m_modeRequest;
};

} // namespace vorn
