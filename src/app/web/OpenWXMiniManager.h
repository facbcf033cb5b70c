#pragma once

#include "app/web/NetHelper.h"
#include "engine/AppWide.h"
#include "engine/Behaviour.h"
#include "records/Json.h"

#include <QDateTime>

namespace vorn {

/// Opens the maker's shop in WeChat, through a link that WeChat hands out and that is kept for 29 days.
class OpenWXMiniManager : public Behaviour, public AppWide<OpenWXMiniManager> {
public:
    struct UrlInfo {
        QString link;
        QDateTime date;
    };

    OpenWXMiniManager();

    /// `onError` runs if no link can be had.
    void OpenWXMini(std::function<void()> onError = {});

    /// The link is empty if none is kept, or its file is damaged.
    static UrlInfo GetSaveUrlInfo();
    static bool SetSaveUrlInfo(const QString& link);
    static QString InfoFileSavePath();

    QString GetUrlSchemeByWX() const;
    QString GetUrlLinkByWX() const;
    /// Asks the maker's API for the links instead of WeChat's, and only logs the replies.
    void ResultAccessToken2(const NetHelper::Reply& reply);

private:
    using Handler = std::function<void(const NetHelper::Reply&)>;

    Routine Request(QString url, QByteArray body, Handler onReply);
    bool TakeAccessToken(const NetHelper::Reply& reply);
    void ResultAccessToken(const NetHelper::Reply& reply);
    void ResultScheme(const NetHelper::Reply& reply);
    void Fail(const char* logLine) const;
    void OnOPenWX(const QString& link);
    Routine ShowInstallWXTip();
    void OnLeftForeground();

    /// Never logged and never stored.
    QString Access_token;
    std::function<void()> OpenWXMiniErrorAction;
    RoutineHandle ShowInstallWXTipRoutine;
};

} // namespace vorn
