/*
 * Waits one frame, then reads a text from the application's built-in resources, or returns nothing
 * if the address does not exist.
 */
#include "devtests/scripts/Addressables.h"

#include "records/FileHelper.h"

#include <QFileInfo>

namespace vorn {

Task<std::optional<TextAsset>> LoadTextAsset(QString address)
{
    co_await NextFrame();
    const QString path = ":/Addressables/" + address;
    if (!FileHelper::isExists(path))
        co_return std::nullopt;
    // The name ends at the first dot, so a.b.txt is named a.
    co_return TextAsset{QFileInfo(path).baseName(), FileHelper::GetFileData(path).value_or("")};
}

} // namespace vorn
