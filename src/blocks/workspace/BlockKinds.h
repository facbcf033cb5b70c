/*
 * Pairs each kind of block with the record that holds its saved values. Getters read the record,
 * setters for numbers hand one of its text fields to Show, and saving passes the record on to the
 * program's list for that kind. QML learns of changed values through valuesChanged; what is marked
 * CONSTANT must be settled before a block reaches QML.
 */
#pragma once

#include "blocks/workspace/VisualViewBase.h"

namespace vorn {

// Each kind is made from its record, a fresh one or a loaded one, and keeps its values there.

class StartBlockUI : public VisualViewBase {
public:
    // Made without a record: LoadProgram keeps the start block of the workspace and moves it to
    // the saved position.
    StartBlockUI() : VisualViewBase(BlockType::StartBlock, "StartBlockUI", {}) {}

    /// Reaches down past the end of the program.
    BlockRect GetRectRang() const override;

    // Hands out the record itself, not a copy; LoadProgram reads the id from it to find a block's
    // entry.
    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.startBmSaveData, m_model); }

private:
    StartBlockModel m_model;
};

// A container for joint blocks alone, which AttachRule admits once per joint.
class ActionBlockUI : public VisualViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(QString speed READ Speed NOTIFY valuesChanged)
    Q_PROPERTY(QString delay READ Delay NOTIFY valuesChanged)

public:
    static constexpr ValueRange SpeedRange{1, 100};
    static constexpr ValueRange DelayRange{0, 100};

    explicit ActionBlockUI(const ActionBlockModel& record = {});

    QString Speed() const { return m_model.Speed; }
    QString Delay() const { return m_model.Delay; }
    // Passes the number on as it comes. Unlike SetDuration below, it applies no range, so keeping
    // to SpeedRange is up to the caller; the same goes for the delay.
    void SetSpeedValue(int speed) { Show(m_model.Speed, speed); }
    void SetDelayValue(int delay) { Show(m_model.Delay, delay); }

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.ActionBmSaveData, m_model); }

private:
    ActionBlockModel m_model;
};

/// The joint block.
class ActionBlockChildUI : public VisualViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(QString jointKey READ Key CONSTANT)
    Q_PROPERTY(bool isBag READ IsBag CONSTANT)
    Q_PROPERTY(QString moveValue READ MoveValue NOTIFY valuesChanged)
    Q_PROPERTY(QList<int> bagData READ BagValues NOTIFY valuesChanged)

public:
    explicit ActionBlockChildUI(const ActionBlockChildModel& record = {});
    // For a fresh block: the other values are the defaults, and the joint is set during
    // construction, since jointKey and isBag are CONSTANT and QML expects no change in them.
    explicit ActionBlockChildUI(RobotJointType joint);

    RobotJointType CurrentJoint() const { return m_model.jointNum; }
    QString Key() const { return JointKey(CurrentJoint()); }
    bool IsBag() const { return CurrentJoint() == AccessoryPack; }
    QString MoveValue() const { return m_model.moveNum; }
    // AccessoryByteCount long for every joint, since the constructor goes through SetBagData,
    // which resizes.
    const Bytes& CurrentBagData() const { return m_model.bagData; }
    void SetAngle(int angle) { Show(m_model.moveNum, angle); }
    void SetBagData(Bytes data);
    /// Typed entry: anything but a whole number is dropped.
    void MoveInputEditorEnd(const QString& text);

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.ActionChildBmSaveData, m_model); }

private:
    // Widened to int, because the property gives QML a list of numbers.
    QList<int> BagValues() const { return {m_model.bagData.begin(), m_model.bagData.end()}; }

    ActionBlockChildModel m_model;
};

// Holds a sequence and may stand in one, so loops nest. A drop near its lower edge goes behind it.
class LoopBlockUI : public VisualViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(QString loopTimes READ LoopTimes NOTIFY valuesChanged)

public:
    // Typed entry is raised to the lower end: 1 becomes 2.
    static constexpr ValueRange LoopRange{2, 20};

    explicit LoopBlockUI(const LoopBlockModel& record = {});

    QString LoopTimes() const { return m_model.LoopTimes; }
    void SetLoopValue(int times) { Show(m_model.LoopTimes, times); }
    /// Typed entry: anything but a whole number is dropped.
    void LoopTimesInputEdiorEnd(const QString& text);

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.LoopBmSaveData, m_model); }

private:
    LoopBlockModel m_model;
};

// A command whose type and use of time are fixed when it is made, while its duration can be
// changed later through a panel.
class SingleCommandUI : public VisualViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(bool isRobotPose READ IsRobotPose CONSTANT)
    Q_PROPERTY(bool useTime READ UseTime CONSTANT)
    Q_PROPERTY(QString duration READ Duration NOTIFY valuesChanged)
    Q_PROPERTY(bool thresholdOpen READ IsThresholdOpen NOTIFY thresholdOpenChanged)

public:
    static constexpr ValueRange DurationRange{3, 10};

    explicit SingleCommandUI(const SingleCommandModel& record = {});
    SingleCommandUI(SingleCommandType command, bool useTime);

    SingleCommandType CommandType() const { return m_model.CommandType; }
    bool IsRobotPose() const { return CommandType() == SingleCommandType::RobotPose; }
    bool UseTime() const { return m_model.UseTime; }
    QString Duration() const { return m_model.Duration; }
    /// Kept within `DurationRange`.
    Q_INVOKABLE void SetDuration(int seconds);

    /// The duration panel. The block stays put while it is open.
    bool IsThresholdOpen() const { return m_isThresholdOpen; }
    void ToggleThresholdPlane();
    bool CanBeDragged() const override { return !m_isThresholdOpen; }
    // Going back to the normal look closes the panel, which also makes the block draggable again.
    void SetLook(Look look) override;

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.CommandBmSaveData, m_model); }

signals:
    /// Opening or closing the panel changes nothing that is saved.
    void thresholdOpenChanged();

private:
    SingleCommandModel m_model;
    // Kept out of the record, so a loaded block starts with the panel closed.
    bool m_isThresholdOpen = false;
};

// Has no setter of its own: the action key comes with the record.
class DanceBlockUI : public VisualViewBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Blocks belong to a workspace")
    Q_PROPERTY(QString actionKey READ ActionKey CONSTANT)

public:
    explicit DanceBlockUI(const DanceBlockModel& record = {});

    QString ActionKey() const { return m_model.ActionKey; }

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.DanceBmSaveData, m_model); }

private:
    DanceBlockModel m_model;
};

/// No palette offers it and no file brings it back, so its branches take no blocks.
class IfBlockUI : public VisualViewBase {
public:
    // AttachRule::CanParent has no case for this kind, and so refuses it as a block and as a
    // container alike.
    IfBlockUI() : VisualViewBase(BlockType::IfBlock, "IfBlockUI", {}) {}

    BlockModelBase& MBlockModle() override { return m_model; }
    void SaveDataToModel(SaveVisualEditorDatas& program) override { SaveInto(program.IfBmSaveData, m_model); }

private:
    IfBlockModel m_model;
};

} // namespace vorn
