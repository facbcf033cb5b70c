/*
 * Opens a WeChat mini program page through a link that is read from a file or fetched with two web
 * requests. OpenWXMini tries the saved link first; otherwise it requests an access token,
 * ResultAccessToken uses that to request a link, and ResultScheme saves and opens it. Failures on
 * the way end in Fail, which runs the callback of the latest OpenWXMini call. Opening a link also
 * starts a short wait that ends in a "not installed" tip, unless the app leaves the foreground
 * first.
 */
#include "app/web/OpenWXMiniManager.h"

#include "app/App.h"
#include "app/ui/TipManager.h"
#include "i18n/LanguageDataManager.h"
#include "records/FileHelper.h"

#include <QRegularExpression>

namespace vorn {
namespace {

constexpr auto MiniPagePath = "/pages/common/blank-page/index";
// Must be 64 bits wide: the 29 days of ReuseDays come to 2,505,600,000 ms, more than a 32-bit int
// can hold.
constexpr qint64 DayMs = 24 * 60 * 60 * 1000;
constexpr int LinkLifeDays = 30;
// One day less than LinkLifeDays, so a saved link is given up before it expires.
constexpr int ReuseDays = 29;

const WeChatConfig& Config()
{
    return AppConfig::Instance().WeChat;
}

QString ExpireTime()
{
    // The days are added in UTC, where a change to or from daylight saving can't shift the result:
    // it is 30 * 86,400 = 2,592,000 seconds from now.
    return QString::number(Clock::WallTime().toUTC().addDays(LinkLifeDays).toSecsSinceEpoch());
}

Json SchemeRequest()
{
    return {{"jump_wxa", {{"path", MiniPagePath}, {"query", Config().MiniPageQuery}}},
            {"expire_type", 0},
            {"expire_time", ExpireTime()}};
}

QString SortableNow()
{
    return Clock::WallTime().toString("yyyy-MM-ddTHH:mm:ss");
}

/// With the offset from UTC, and without trailing zeros in the fraction.
QString Stamp(const QDateTime& time)
{
    // Qt writes an offset only for a time that carries one, hence the conversion first. Z must
    // become +00:00 before the expression runs, as that looks for a numeric offset at the end. So
    // 12:30:45.120+08:00 becomes 12:30:45.12+08:00, and a fraction of .000 goes together with its
    // point.
    return time.toOffsetFromUtc(time.offsetFromUtc())
        .toString(Qt::ISODateWithMs)
        .replace('Z', "+00:00")
        .remove(QRegularExpression(R"(\.?0{1,3}(?=[+-]\d\d:\d\d$))"));
}

} // namespace

OpenWXMiniManager::OpenWXMiniManager()
{
    // A pause and a loss of focus both count as leaving the foreground; whichever comes first
    // stops the tip.
    Listen(App::System().PauseChanged, [this](bool isPaused) {
        if (isPaused)
            OnLeftForeground();
    });
    Listen(App::System().FocusChanged, [this](bool hasFocus) {
        if (!hasFocus)
            OnLeftForeground();
    });
}

void OpenWXMiniManager::OpenWXMini(std::function<void()> onError)
{
    // Replaces the callback of an earlier call, even one whose requests are still under way. A
    // call without a callback clears it.
    OpenWXMiniErrorAction = std::move(onError);
    Log::Info("OpenWXMini");
    const UrlInfo saved = GetSaveUrlInfo();
    if (!saved.link.isEmpty() && saved.date.msecsTo(Clock::WallTime()) <= ReuseDays * DayMs) {
        Log::Info("使用保存的数据");
        return OnOPenWX(saved.link);
    }
    Log::Info("在线获取数据");
    // The empty body makes this a GET.
    StartRoutine(Request(Config().TokenServer + "/op/wechat/accesstoken", {},
                         std::bind_front(&OpenWXMiniManager::ResultAccessToken, this)));
}

OpenWXMiniManager::UrlInfo OpenWXMiniManager::GetSaveUrlInfo()
{
    const QString path = InfoFileSavePath();
    if (FileHelper::isExists(path)) {
        // An unreadable file or broken JSON turns into a null value here and is then caught by the
        // date check below.
        const Json saved = ParseJson(FileHelper::GetFileBytes(path).value_or("")).value_or(Json());
        const QDateTime date = QDateTime::fromString(AsText(Member(saved, "date")), Qt::ISODateWithMs);
        if (date.isValid())
            return {AsText(Member(saved, "openurl")), date};
        Log::Warning("The saved shop link can't be read");
    }
    // The date is only a filler; callers must go by the empty link.
    return {{}, Clock::WallTime()};
}

bool OpenWXMiniManager::SetSaveUrlInfo(const QString& link)
{
    const QByteArray text = DumpJson({{"openurl", link}, {"date", Stamp(Clock::WallTime())}});
    Log::Info("SaveInfo" + QString::fromUtf8(text));
    return FileHelper::SaveFile(InfoFileSavePath(), text);
}

QString OpenWXMiniManager::InfoFileSavePath()
{
    const QString directory = App::System().DataDirectory() + "/OpenWXMiniUrlScheme/";
    FileHelper::CheckDir(directory);
    return directory + "WXMiniUrlScheme.url";
}

QString OpenWXMiniManager::GetUrlSchemeByWX() const
{
    // Encoding keeps characters such as & or + in the token from being read as part of the query.
    return Config().ApiServer + "/wxa/generatescheme?access_token=" + QUrl::toPercentEncoding(Access_token);
}

QString OpenWXMiniManager::GetUrlLinkByWX() const
{
    return Config().ApiServer + "/wxa/generate_urllink?access_token=" + QUrl::toPercentEncoding(Access_token);
}

void OpenWXMiniManager::ResultAccessToken2(const NetHelper::Reply& reply)
{
    if (!TakeAccessToken(reply))
        return;
    // Here the token travels in the body, not in the address. The two requests are started one
    // after the other without waiting for a reply.
    Json scheme{{"access_token", Access_token}};
    scheme.update(SchemeRequest());
    const Json link{{"access_token", Access_token},    {"path", MiniPagePath},
                    {"query", Config().MiniPageQuery}, {"expire_type", 0},
                    {"expire_time", ExpireTime()},     {"env_version", "release"}};
    const auto logReply = [](const NetHelper::Reply& answer) { Log::Info(QString::fromUtf8(answer.value_or(""))); };
    // Both paths end in a blank.
    StartRoutine(Request(Config().TokenServer + "/op/wechat/scheme%20", DumpJson(scheme), logReply));
    StartRoutine(Request(Config().TokenServer + "/op/wechat/link%20", DumpJson(link), logReply));
}

// Hands the reply to the handler even when all tries failed, so each handler must cope with
// nullopt. Address and body are taken by value, since the routine outlives the caller's
// temporaries.
Routine OpenWXMiniManager::Request(QString url, QByteArray body, Handler onReply)
{
    const NetHelper::Reply reply = co_await NetHelper::SendWebRequest(url, body);
    onReply(reply);
}

// On false, Fail has already run, so callers just return. Only the arrival is logged, because the
// reply's text contains the token.
bool OpenWXMiniManager::TakeAccessToken(const NetHelper::Reply& reply)
{
    if (!reply || reply->isEmpty()) {
        Fail("Access_token获取失败0");
        return false;
    }
    Log::Info("The token reply has arrived");
    // A reply without a token also clears the one from before.
    Access_token = AsText(Member(ParseJson(*reply).value_or(Json()), "access_token"));
    if (Access_token.isEmpty())
        Fail("Access_token获取失败2");
    return !Access_token.isEmpty();
}

void OpenWXMiniManager::ResultAccessToken(const NetHelper::Reply& reply)
{
    if (!TakeAccessToken(reply))
        return;
    const QByteArray body = DumpJson(SchemeRequest());
    Log::Info(QString::fromUtf8(body));
    StartRoutine(Request(GetUrlSchemeByWX(), body, std::bind_front(&OpenWXMiniManager::ResultScheme, this)));
}

void OpenWXMiniManager::ResultScheme(const NetHelper::Reply& reply)
{
    Log::Info(QString::fromUtf8(reply.value_or("")));
    if (!reply || reply->isEmpty())
        return Fail("ResultScheme 返回空");
    const Json json = ParseJson(*reply).value_or(Json());
    const QString code = AsText(Member(json, "errcode"));
    const QString link = AsText(Member(json, "openlink"));
    // A missing errcode is accepted as long as there is a link. A code of "0" with a link passes,
    // while any other code fails even if a link came with it.
    if ((!code.isEmpty() && code != "0") || link.isEmpty()) {
        Fail("ResultScheme 错误");
    } else {
        Log::Info("openlink : " + link);
        // The result is ignored on purpose of flow: a failed write doesn't keep the link from
        // being opened now.
        SetSaveUrlInfo(link);
        OnOPenWX(link);
    }
    Log::Info("errcode : " + code + ",errmsg : " + AsText(Member(json, "errmsg")));
}

void OpenWXMiniManager::Fail(const char* logLine) const
{
    Log::Info(logLine);
    // A copy, since the callback may try again.
    if (const auto onError = OpenWXMiniErrorAction)
        onError();
}

void OpenWXMiniManager::OnOPenWX(const QString& link)
{
    // Ends the wait of an earlier opening, so that two in quick succession show one tip. The new
    // wait starts before OpenUrl, so leaving the foreground during that call already finds it.
    ShowInstallWXTipRoutine.Stop();
    ShowInstallWXTipRoutine = StartRoutine(ShowInstallWXTip());
    App::System().OpenUrl(link);
}

// If WeChat is there, it comes to the front before the wait is over.
Routine OpenWXMiniManager::ShowInstallWXTip()
{
    Log::Info("开始唤醒微信" + SortableNow());
    co_await Seconds(1.5);
    TipManager::Instance().ShowTips({
        .title = LanguageDataManager::GetUIValue("TEXT_Warning"),
        .content = "未安装微信",
        .confirmText = LanguageDataManager::GetUIValue("TEXT_Connect"),
    });
}

void OpenWXMiniManager::OnLeftForeground()
{
    Log::Info("The app left the foreground at " + SortableNow());
    ShowInstallWXTipRoutine.Stop();
}

} // namespace vorn
