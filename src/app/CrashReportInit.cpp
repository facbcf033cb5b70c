/*
 * Starts the platform's crash reporter with this app's id and a callback that supplies the device
 * details.
 */
#include "app/CrashReportInit.h"

#include "app/App.h"
#include "platform/desktop/DeviceDetails.h"

namespace vorn::CrashReportInit {

QString AndroidAppID()
{
    return AppConfig::Instance().AndroidAppIDs.VornID;
}

QString IOSAppID()
{
    return AppConfig::Instance().IOSAppIDs.VornID;
}

void Init()
{
    if (App::Devices().crashReporter)
        InitAndroid();
}

// Dereferences the reporter unchecked, so call it only where one exists, as Init does.
void InitAndroid()
{
    CrashReporter& reporter = *App::Devices().crashReporter;
    // The details are gathered when the callback runs, not at the start.
    reporter.Start({AndroidAppID(), [&reporter] { return MyLogCallbackExtrasHandler(reporter); }});
}

CrashReporter::Extras MyLogCallbackExtrasHandler(CrashReporter& reporter)
{
    reporter.Note(CrashReporter::NoteLevel::Plain, "extra handler");
    CrashReporter::Extras extras = DeviceDetails();
    reporter.Note(CrashReporter::NoteLevel::Info, "Package extra data");
    return extras;
}

} // namespace vorn::CrashReportInit
