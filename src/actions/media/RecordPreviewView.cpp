/*
 * Holds the texture that a recording screen shows, signals QML when it is replaced or its content
 * changes, and follows the manager's orientation event to set the turned flag.
 */
#include "actions/media/RecordPreviewView.h"

#include "actions/media/RecordingManager.h"

namespace vorn {

RecordPreviewView::RecordPreviewView(QObject* parent) : Behaviour(parent)
{
    Listen(RecordingManager::OrientationChange, &RecordPreviewView::VideoRecoderManager_OrientationChange);
}

void RecordPreviewView::SetViewTexture(std::shared_ptr<Texture> texture)
{
    m_texture = std::move(texture);
    m_updates = m_texture ? m_texture->Changed.Subscribe([this] { emit pictureChanged(); }) : Subscription();
    emit pictureChanged();
}

} // namespace vorn
