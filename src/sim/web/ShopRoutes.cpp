/*
 * Hands out a fixed access token and gives the shop's link to requests that bring it back. The two
 * /wxa paths take the token from the query, the two /op/wechat link paths from the request's text
 * fields, and all four share LinkReply.
 */
#include "sim/web/Routes.h"

namespace vorn {
namespace {

constexpr auto AccessToken = "sample-access-token";
constexpr auto ShopLink = "https://shop.kestrom.example/vorn";

WebReply LinkReply(const QString& token, const char* linkKey)
{
    // A wrong token is reported by errcode in the same flat shape as a success, so a client must
    // look at errcode before the link.
    if (token != AccessToken)
        return JsonReply({{"errcode", 40001}, {"errmsg", "invalid access token"}});
    return JsonReply({{"errcode", 0}, {"errmsg", "ok"}, {linkKey, ShopLink}});
}

} // namespace

// These replies have no envelope.
void AddShopRoutes(WebSite& site)
{
    site.Get("/op/wechat/accesstoken", [](const WebRequest&) { return JsonReply({{"access_token", AccessToken}}); });
    site.Post("/wxa/generatescheme",
              [](const WebRequest& request) { return LinkReply(request.query.value("access_token"), "openlink"); });
    site.Post("/wxa/generate_urllink",
              [](const WebRequest& request) { return LinkReply(request.query.value("access_token"), "url_link"); });
    // Both paths end in a blank.
    site.Post("/op/wechat/scheme ",
              [](const WebRequest& request) { return LinkReply(request.Text("access_token"), "openlink"); });
    site.Post("/op/wechat/link ",
              [](const WebRequest& request) { return LinkReply(request.Text("access_token"), "url_link"); });
}

} // namespace vorn
