/*
 * Walks the pages that depend on the web service, on media or on links: feedback, voice commands,
 * banners, teaching videos and the consent text. A fake service supplies files and replies, can be
 * told to stall or fail, and records requests; a fake system supplies the picked image and records
 * opened addresses and the clipboard. Tests therefore check both what the screen shows and what
 * left the app. Replies and files have to be set up before the step that fetches them.
 */
#include "app/screens/PlayVideoPanel.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "link/BLEController.h"

#include <thread>

namespace vorn {
namespace {

using testing::ElementsAre;

// Writes a PNG of exactly 2048 by 1024, the format following from the file suffix, and returns its
// path. The name is fixed, so a second call in the same directory overwrites the first picture.
QString WritePicture(const QString& directory)
{
    const QString path = directory + "/picked.png";
    QImage(":/assets/pictures/home-day.jpg").scaled(2048, 1024).save(path, nullptr, 100);
    return path;
}

TEST_F(Journey, FeedbackGoesOutWithItsPictures)
{
    Launch();
    ConnectRobot();
    Tap("SettingBtn");
    Tap("MenuFeedback");
    // The trailing space is deliberate: the request below must carry the text without it.
    Type("InputQuestion", "Wobbly wings ");
    Type("InputUserContact", "wren@example");
    EXPECT_TRUE(BLEController::Instance().IsConnected());

    const auto pick = [&](const QString& path) {
        system->imageToPick = path;
        Tap("AddTextureBtn");
        Advance(0.3);
    };
    // Neither a pick without a path nor a file that is no image may add a thumbnail.
    pick({});
    pick(":/Json/VoiceCommand.json");
    EXPECT_FALSE(IsShown("FBImg"));
    const QString picture = WritePicture(system->DataDirectory());
    // Four is the limit: the add button goes away with the fourth picture and returns once one is
    // removed.
    for (int count = 0; count < 4; ++count)
        pick(picture);
    EXPECT_FALSE(IsShown("AddTextureBtn"));
    // A QPointer turns null when its object is deleted, so the check below proves that the row
    // itself is gone and not just hidden. It has to be taken before the tap, while the name still
    // finds that picture.
    const QPointer removed = Get("FBImg").property("row").value<QObject*>();
    Tap("FBImg");
    EXPECT_TRUE(IsShown("AddTextureBtn"));
    Advance(0.1);
    EXPECT_FALSE(removed) << "with its picture";
    const WebRequest upload = service.Requests("/common/resource/amazon/upload/file").at(0);
    // The 2048 by 1024 PNG goes out as a JPEG of half the width and height.
    EXPECT_EQ(QImage::fromData(upload.Part("file")->content, "JPEG").size(), QSize(1024, 512));

    Tap("SubmitBtn");
    Type("InputUserContact", ".org");
    Tap("SubmitBtn");
    Advance(0.2);
    EXPECT_THAT(toasts, ElementsAre("Incorrect email format", "Your feedback has been successfully submitted"));
    // Takes the first feedback request; had the rejected submit sent one, it would be found here
    // with the short address.
    const auto sent = service.Requests("/common/feedback/upload/feedback").at(0).Json();
    // Compares the serialized text, so the order of the keys counts too. Four pictures less the
    // removed one leave three names.
    EXPECT_EQ(sent.dump(), R"({"opinion":"Wobbly wings","image_list":["feedback-1.jpg","feedback-2.jpg",)"
                           R"("feedback-3.jpg"],"contact":"wren@example.org","model":"Vorn","sn":"VM2400420042"})");
    EXPECT_EQ(TextOf("InputQuestion") + TextOf("InputUserContact"), "");
    EXPECT_FALSE(IsShown("FBImg") || IsWaiting());

    Tap("TEXT_SP_FP_AFTER_SALE_Url_EN");
    EXPECT_EQ(system->clipboard, "support@kestrom.example");
    Advance(0.1);
    EXPECT_EQ(toasts.last(), "Copy successful");
}

TEST_F(Journey, VoiceCommandsAreFilteredByTheRobotsState)
{
    Launch();
    Tap("SettingBtn");
    Tap("MenuVoiceCommand");
    // The two filters overlap: 26 and 30 out of 40 mean that at least 16 commands appear under
    // both.
    for (const auto& [button, count] : {std::pair{"SkyBtn", 26}, {"GroundBtn", 30}, {"AllBtn", 40}}) {
        Tap(button);
        EXPECT_EQ(Get("commandGrid").property("count"), count) << button;
    }
}

TEST_F(Journey, BannersWrapAroundAndOpenTheirLinks)
{
    // Registered before the launch, so that this banner's download succeeds but yields nothing
    // that decodes as an image.
    service.AddFile("banner-2.jpg", "no picture");
    Launch();
    Tap("NotificationBtn");
    Advance(0.2);
    const auto hasPicture = [&] { return !Get("rawImage").property("empty").toBool(); };
    EXPECT_TRUE(hasPicture());
    // Going left from the first banner wraps to the last one; the two steps right then wrap to the
    // first and reach the second, whose picture is broken.
    Tap("LeftBtn");
    EXPECT_EQ(TextOf("NotificationTipPanel/title"), "Teach Vorn a new move");
    Tap("OpenUrlBtn");
    Tap("RightBtn");
    Tap("RightBtn");
    EXPECT_FALSE(hasPicture()) << "another banner's picture must not stand in";
    Tap("OpenUrlBtn");
    // OpenUrlBtn was tapped on two banners, yet just one address was opened.
    EXPECT_THAT(system->openedUrls, ElementsAre("https://www.kestrom.example/vorn/programs"));
    Tap("CloseBtn");
    EXPECT_FALSE(IsShown("NotificationTipPanel"));
}

TEST_F(Journey, ATeachingVideoPlaysPausesAndSeeks)
{
    Launch();
    const Overlay* overlay = TipManager::Instance().ShowTeachVideoTipPanel("2");
    const auto position = [&] {
        return overlay->property("videoPlayController").value<QObject*>()->property("progress").toReal();
    };
    EXPECT_TRUE(IsShown("loding"));
    // VideoOutput has an empty sourceRect until a frame arrives, so being visible is not enough to
    // count as a picture.
    const auto hasPicture = [&] {
        return IsShown("videoOutput") && !Get("videoOutput").property("sourceRect").toRectF().isEmpty();
    };
    ASSERT_TRUE(RunUntil([&] { return position() > 0.03 && hasPicture(); }));
    EXPECT_FALSE(IsShown("loding"));

    Tap("videoOutput");
    // The points are fractions of the slider's size: from 20% to 60% of its width, which should
    // seek to a progress of 0.6.
    Drag(PointOf(Get("slider"), {0.2, 0.5}), PointOf(Get("slider"), {0.6, 0.5}));
    EXPECT_TRUE(RunUntil([&] { return std::abs(position() - 0.6) < 0.05; }));
    Screenshot("teaching-video");
    // After these seconds without a touch the slider hides, while the image stays.
    Advance(5.1);
    EXPECT_TRUE(IsShown("image") && !IsShown("slider"));

    Tap("videoOutput");
    // 0.67 lies above the 0.65 that the seek check still accepts, so it is reached only if the
    // video plays on.
    EXPECT_TRUE(RunUntil([&] { return position() > 0.67; }));
    Tap("CloseBtn");
    EXPECT_FALSE(IsShown("TeachVideoTipPanel"));
}

TEST_F(Journey, AVideoIsReadyByTheNextFramesThoughTheMachineIsBusy)
{
    Launch();
    // A stream from the service, and a file while the service stalls, which holds up no file.
    for (const bool isFile : {false, true}) {
        service.SetStalled(isFile);
        if (isFile) {
            UIManager::Instance().ShowPanel(UIPanel::PlayVideoPanel);
            UIManager::Instance().GetPanel<PlayVideoPanel>()->PlayVideoUrl("qrc:/assets/video/logo.mp4");
        } else {
            TipManager::Instance().ShowTeachVideoTipPanel("2");
        }
        Advance(0.1);
        // A loaded machine can keep the main loop from the decoder's sink that long, which then gives the stream up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        Advance(0.1);
        EXPECT_FALSE(IsShown("loding")) << isFile;
        // Closes the page so that the loding check of the next round cannot find the previous one.
        GoHome();
    }
    service.SetStalled(false);
}

TEST_F(Journey, TheConsentLinksOpenInTheOrderOfTheirText)
{
    for (const ServicesType region : {ServicesType::English, ServicesType::Chinese}) {
        // The region has to be chosen before the launch, and Install::New brings the consent text
        // up.
        config.NowServices = region;
        system->openedUrls.clear();
        Launch(Window::Open, Install::New);
        Settle();
        QQuickItem& text = Get("Content");
        QStringList seen{""};
        // Scans the text in reading order on a grid, 16 down and 32 across, and taps each link at
        // the first point that hits it. The opened addresses therefore come in the order in which
        // the links stand in the text.
        for (qreal y = 16; y < text.height(); y += 16) {
            for (qreal x = 16; x < text.width(); x += 32) {
                QString link;
                QMetaObject::invokeMethod(&text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x + 8),
                                          Q_ARG(qreal, y));
                if (!seen.contains(link))
                    TapAt(text.mapToScene({x + 8, y}).toPoint());
                seen << link;
            }
        }
        const RegionConfig& pages = config.Region();
        // The two consent texts name the documents in opposite order, so a swapped pair of links
        // would open the wrong page in one region.
        EXPECT_EQ(system->openedUrls, region == ServicesType::English
                                          ? QStringList({pages.UserAgreement, pages.PrivacyPolicy})
                                          : QStringList({pages.PrivacyPolicy, pages.UserAgreement}));
        Quit();
    }
}

TEST_F(ScreenGallery, ServicePages)
{
    Launch();
    system->imageToPick = WritePicture(system->DataDirectory());
    // The failing reply makes the teaching video end in its error view, which is the state to be
    // inspected.
    service.SetReply("/server/appserver/TeacheVideos", 503, "");
    InEveryLanguage([&] {
        Tap("NotificationBtn");
        Inspect("banners");
        Tap("CloseBtn");
        TipManager::Instance().ShowTeachVideoTipPanel("1");
        Inspect("teaching-video-failed");
        Tap("CloseBtn");
        Tap("SettingBtn");
        Tap("MenuVoiceCommand");
        Inspect("settings-voice");
        Tap("MenuFeedback");
        Tap("AddTextureBtn");
        Inspect("settings-feedback");
        UIManager::Instance().ShowPanel(UIPanel::PlayVideoPanel);
        Inspect("video-page");
    });
}

} // namespace
} // namespace vorn
