#pragma once

#include "app/App.h"

namespace vorn {

/// Gives the process its name and icon, and returns the data directory that goes with the name.
QString NameApplication(const QString& name);

/// The built-in configuration, with every service at `baseUrl`.
AppConfig ConfigForService(const QString& baseUrl);

/// Shows the app's window and runs until it is closed. Returns the exit code.
int RunInWindow(App& app);

} // namespace vorn
