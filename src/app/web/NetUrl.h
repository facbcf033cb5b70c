/*
 * Builds the web addresses by adding fixed paths to a base that is chosen from the debug flag and
 * the region. The configuration is read at each call and nothing is kept here, so an address
 * should be fetched when it is needed.
 */
#pragma once

#include "app/AppConfig.h"

/// The addresses of the maker's web service.
namespace vorn::NetUrl {

inline QString UrlBaseStrFromServices()
{
    // The paths bring their own leading slash, so a server entry that ended in one would give a
    // double slash.
    const AppConfig& config = AppConfig::Instance();
    return config.IsDebug ? config.Region().TestServer : config.Region().ReleaseServer;
}

/// Each region keeps its files with a provider of its own.
inline QString FileStoreBase()
{
    // With the Chinese service GetFileUrl ends in /common/resource/aliyun/file/url, otherwise in
    // /common/resource/amazon/file/url.
    return UrlBaseStrFromServices() + "/common/resource/" +
           (AppConfig::Instance().IsChineseService() ? "aliyun" : "amazon");
}

// clang-format off
inline QString ActionUrl() { return UrlBaseStrFromServices() + "/server/appserver/Stunt"; }
inline QString GetVideoUrl() { return UrlBaseStrFromServices() + "/common/resource/video/url"; }
// Same address as GetVideoUrl, so a change there changes both.
inline QString ActionVideoUrl() { return GetVideoUrl(); }
inline QString GetFileUrl() { return FileStoreBase() + "/file/url"; }
/// Takes a feedback picture.
inline QString SendFeedBackUrl() { return FileStoreBase() + "/upload/file"; }
/// Takes the feedback message.
inline QString UploadFeedBackImgUrl() { return UrlBaseStrFromServices() + "/common/feedback/upload/feedback"; }
inline QString AppUpSH() { return UrlBaseStrFromServices() + "/common/resource/app/upload/file/log"; }
inline QString NotificationUrl() { return UrlBaseStrFromServices() + "/common/banner/v2/bannerList"; }
inline QString GetTopRankUrl() { return UrlBaseStrFromServices() + "/server/gameserver/query/game/rank"; }
inline QString SearchRankUrl() { return UrlBaseStrFromServices() + "/server/gameserver/query/my/rank"; }
inline QString CheckTextUrl() { return UrlBaseStrFromServices() + "/common/check/text"; }
inline QString UploadGradeUrl() { return UrlBaseStrFromServices() + "/server/gameserver/upload/rank"; }
inline QString TeacherVideoUrl() { return UrlBaseStrFromServices() + "/server/appserver/TeacheVideos"; }
// clang-format on

} // namespace vorn::NetUrl
