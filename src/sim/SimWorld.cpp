/*
 * Builds the desktop platform, then replaces its radio, camera and gallery; the platform shares
 * ownership of the two simulated devices with this world.
 */
#include "sim/SimWorld.h"

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FolderGallery.h"

namespace vorn {

Platform SimWorld::MakePlatform(const QString& dataDirectory) const
{
    Platform platform = MakeDesktopPlatform(dataDirectory);
    platform.bluetooth = central;
    platform.capture = capture;
    platform.gallery = std::make_shared<FolderGallery>(dataDirectory + "/albums");
    return platform;
}

} // namespace vorn
