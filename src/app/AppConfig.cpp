/*
 * Load parses the built-in resource and needs no App, while Instance borrows the configuration
 * that the running App holds.
 */
#include "app/AppConfig.h"

#include "app/App.h"
#include "records/FileHelper.h"

namespace vorn {

const AppConfig& AppConfig::Instance()
{
    return App::Instance().Config();
}

AppConfig AppConfig::Load()
{
    // An unreadable resource becomes empty text for the parser.
    const auto config = JsonHelper::FormJosn<AppConfig>(FileHelper::GetFileBytes(":/AppConfigAsset").value_or(""));
    if (!config)
        qFatal("The configuration that was built in is not valid");
    return *config;
}

QString AppConfig::AppVersion()
{
    return VORN_VERSION;
}

} // namespace vorn
