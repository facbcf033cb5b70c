#include "actions/media/ActionsRecordVideoPanel.h"

#include "engine/Log.h"

namespace vorn {

void ActionsRecordVideoPanel::RecordDone(const QString& path, std::shared_ptr<Texture> still)
{
    Log::Info("保存文件路径： " + path);
    RecordingScreen::RecordDone(path, std::move(still));
}

} // namespace vorn
