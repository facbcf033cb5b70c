#pragma once

#include "blocks/editor/BlockScreen.h"
#include "blocks/editor/BlockTrash.h"

namespace vorn {

/// The free block editor.
class BlockPanel : public vorn::BlockScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::BlockTrash* trash MEMBER m_trash CONSTANT)

public:
    explicit BlockPanel(QObject* parent);

    void OnEnter() override;
    void OnResume() override;
    /// Blocks that have changed since the last save or load. A start block alone is nothing to lose.
    bool HoldsUnsavedWork() const override;

    Q_INVOKABLE void HeadBtnClick(const QString& name);
    void BtnClick(const QString& name) override;
    void BGMResult(const QString& key);
    void CreatViewFromData(const QString& path);

private:
    void SetUpNavBar();
    void OnBlockPressed(const VisualViewBase& view);
    void OnConnectionChanged(bool isConnected);

    void PlayBtnEvent();
    Routine RunEditorBlocks();
    void AudioBtnEvent();
    void SaveBtnEvent();
    void LoadBtnEvent();

    BlockTrash* m_trash = new BlockTrash(*m_canvas, this);
    RoutineHandle m_upload;
};

} // namespace vorn
