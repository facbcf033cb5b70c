#pragma once

#include <QString>

namespace vorn {

/// Opens a web page in the system's browser, and tells the user when there is none to open it.
void OpenLink(const QString& url);

} // namespace vorn
