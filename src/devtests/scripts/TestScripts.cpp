/*
 * Small scenes that each try one facility and report through the log: finding a clicked link in
 * markup, skipping part of a sequence, loading a text asset and posting a web request. The last
 * two run as routines, so their results arrive in later frames while the scene goes on.
 */
#include "devtests/scripts/TestScripts.h"

#include "app/App.h"
#include "app/web/HttpTransfer.h"
#include "app/web/NetHelper.h"

#include <QRegularExpression>

#include <ranges>

namespace vorn {

void TestLink::Clicked(int linkIndex)
{
    Log::Info(QString::number(linkIndex));
    // The lazy group stops at the nearest closing tags. A greedy one would run from the first link
    // to the end of the last.
    static const QRegularExpression linkTag("<link=([^>]*)><u>(.*?)</u></link>");
    int index = 0;
    for (const QRegularExpressionMatch& link : linkTag.globalMatch(Markup())) {
        // Links are counted from 0 in the order of the markup, so index 1 logs the ID 12 and its
        // text. The index -1 matches no link, and only the number itself is logged.
        if (index++ == linkIndex) {
            Log::Info("GetLinkID : " + link.captured(1));
            Log::Info("GetLinkText : " + link.captured(2));
        }
    }
}

QString TestLink::Markup()
{
    return "<link=7><u>The first link</u></link>, some plain text and <link=12><u>the second link</u></link>";
}

void TestSkipSequence::Start()
{
    std::array<int, 10> numbers{};
    numbers[7] = 1;
    numbers[8] = 2;
    numbers[9] = 3;
    // Skips the first five zeros and logs 0, 0, 1, 2, 3.
    for (const int number : numbers | std::views::drop(5))
        Log::Info(QString::number(number));
}

void UseAssetAddressTest::KeyPressed(int key)
{
    const QString none = "No asset is loaded";
    if (key == Qt::Key_Q) {
        // Only starts the load. Until it has finished, A and W still report the earlier state.
        StartRoutine(Load());
    } else if (key == Qt::Key_A) {
        Log::Info(m_asset ? m_asset->name : none);
    } else if (key == Qt::Key_W) {
        Log::Info(m_asset ? m_asset->text : none);
        // Replaces the whole asset, loaded or not. The name is left empty, so A then logs an empty
        // line.
        m_asset = TextAsset{.text = "123"};
        Log::Info(m_asset->text);
    }
}

Routine UseAssetAddressTest::Load()
{
    const std::optional<TextAsset> asset = co_await LoadTextAsset(m_settings.assetAddress);
    if (asset) {
        // Stored only on success, so a failed load keeps the asset that was there before.
        m_asset = asset;
        Log::Info(asset->text);
    } else {
        Log::Error("Asset for " + m_settings.assetAddress + " failed to load.");
    }
}

Routine WebRequestTest::Post()
{
    const Json body{{"type_name", "长音频"}};
    const HttpRequest request = NetHelper::CreatePost_req(m_settings.adminHost + "/op/getOVlist_v2", DumpJson(body));
    const HttpResponse response = co_await Transfer(App::Devices().http.get(), request, 15);
    // Logged ahead of the error check, so whatever body came with a failed request is seen too.
    Log::Info(QString::fromUtf8(response.body));
    if (!response.error.isEmpty()) {
        Log::Warning(response.error);
        co_return;
    }
    const Json reply = ParseJson(response.body).value_or(Json());
    Log::Info(QString::number(Member(Member(reply, "data"), "vod_list").size()));
}

} // namespace vorn
