#pragma once

#include "actions/media/RecordingScreen.h"

namespace vorn {

/// The action library's recording screen, shown over the library.
class ActionsRecordVideoPanel : public vorn::RecordingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")

public:
    explicit ActionsRecordVideoPanel(QObject* parent) : RecordingScreen(parent, "TEXT_ARVP_Title") {}

protected:
    void RecordDone(const QString& path, std::shared_ptr<Texture> still) override;
};

} // namespace vorn
