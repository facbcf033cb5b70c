#pragma once

#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "platform/Texture.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// The picture of a recording screen: the camera's, or the last one of a recording.
class RecordPreviewView : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a recording screen")
    Q_PROPERTY(QImage picture READ Picture NOTIFY pictureChanged)
    /// To be drawn turned by 180 degrees.
    VORN_PROPERTY(bool, turned, Turned, false)

public:
    explicit RecordPreviewView(QObject* parent);

    /// Null shows nothing.
    void SetViewTexture(std::shared_ptr<Texture> texture);
    QImage Picture() const { return m_texture ? m_texture->Image() : QImage(); }

signals:
    void pictureChanged();

private:
    void VideoRecoderManager_OrientationChange(bool isReversal) { SetTurned(isReversal); }

    std::shared_ptr<Texture> m_texture;
    Subscription m_updates;
};

} // namespace vorn
