#pragma once

#include "records/JsonHelper.h"

namespace vorn {

enum class ServicesType { Chinese = 0, English = 1 };

/// The addresses of one service region.
struct RegionConfig {
    QString ReleaseServer;
    QString TestServer;
    QString PrivacyPolicy;
    QString UserAgreement;
    QString Website;
    QString Community;
    QString ShortVideo;

    static void Fields(auto& self, auto&& field)
    {
        field("ReleaseServer", self.ReleaseServer);
        field("TestServer", self.TestServer);
        field("PrivacyPolicy", self.PrivacyPolicy);
        field("UserAgreement", self.UserAgreement);
        field("Website", self.Website);
        field("Community", self.Community);
        field("ShortVideo", self.ShortVideo);
    }
};

struct WeChatConfig {
    QString TokenServer;
    QString ApiServer;
    QString MiniPageQuery;

    static void Fields(auto& self, auto&& field)
    {
        field("TokenServer", self.TokenServer);
        field("ApiServer", self.ApiServer);
        field("MiniPageQuery", self.MiniPageQuery);
    }
};

/// The crash-report ids of the maker's products on one platform.
struct CrashReportIds {
    QString VornID;
    QString KestromAIID;
    QString TelvarID;
    QString PirnelID;
    QString MobrakID;

    static void Fields(auto& self, auto&& field)
    {
        field("VornID", self.VornID);
        field("KestromAIID", self.KestromAIID);
        field("TelvarID", self.TelvarID);
        field("PirnelID", self.PirnelID);
        field("MobrakID", self.MobrakID);
    }
};

struct LogConfig {
    /// Where the log file is uploaded to.
    QString Url;
    /// Also write plain messages and warnings.
    bool isWriteLog = false;
    /// Send datagrams instead of writing the file.
    bool isUdpLog = false;
    QString Ip;
    int Port = 6066;

    static void Fields(auto& self, auto&& field)
    {
        field("Url", self.Url);
        field("isWriteLog", self.isWriteLog);
        field("isUdpLog", self.isUdpLog);
        field("Ip", self.Ip);
        field("Port", self.Port);
    }
};

/// The configuration that is built into the app.
struct AppConfig {
    bool IsDebug = false;
    ServicesType NowServices = ServicesType::Chinese;
    bool UseLog = true;
    RegionConfig ChineseService;
    RegionConfig EnglishService;
    WeChatConfig WeChat;
    CrashReportIds AndroidAppIDs;
    CrashReportIds IOSAppIDs;
    LogConfig Log;
    /// What the login form is filled with.
    QString TestEmail;
    QString TestPassword;
    /// Texts that are the same in every language, by key.
    KeyedList<QString> Contacts;

    /// The running app's configuration.
    static const AppConfig& Instance();
    /// Reads the resource "AppConfigAsset".
    static AppConfig Load();
    static QString AppVersion();

    bool IsChineseService() const { return NowServices == ServicesType::Chinese; }
    const RegionConfig& Region() const { return IsChineseService() ? ChineseService : EnglishService; }

    static void Fields(auto& self, auto&& field)
    {
        field("IsDebug", self.IsDebug);
        field("NowServices", self.NowServices);
        field("UseLog", self.UseLog);
        field("ChineseService", self.ChineseService);
        field("EnglishService", self.EnglishService);
        field("WeChat", self.WeChat);
        field("AndroidAppIDs", self.AndroidAppIDs);
        field("IOSAppIDs", self.IOSAppIDs);
        field("Log", self.Log);
        field("TestEmail", self.TestEmail);
        field("TestPassword", self.TestPassword);
        field("Contacts", self.Contacts);
    }
};

} // namespace vorn
