#pragma once

#include "platform/CrashReporter.h"

namespace vorn::CrashReportInit {

QString AndroidAppID();
QString IOSAppID();

/// Starts the crash reporter, on a platform that has one.
void Init();
void InitAndroid();
CrashReporter::Extras MyLogCallbackExtrasHandler(CrashReporter& reporter);

} // namespace vorn::CrashReportInit
