/*
 * Fits the action list into the recording screen's life: it is filled after the base has entered
 * and cleared before the base leaves.
 */
#include "actions/media/ActionsRecordVideoPanel.h"

#include "engine/Log.h"

namespace vorn {

void ActionsRecordVideoPanel::OnEnter()
{
    RecordingScreen::OnEnter();
    m_actions->Fill();
}

void ActionsRecordVideoPanel::OnExit()
{
    Log::Info("摧毁了");
    m_actions->Clear();
    RecordingScreen::OnExit();
}

void ActionsRecordVideoPanel::RecordDone(const QString& path, std::shared_ptr<Texture> still)
{
    Log::Info("保存文件路径： " + path);
    RecordingScreen::RecordDone(path, std::move(still));
}

} // namespace vorn
