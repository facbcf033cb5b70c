#include "platform/desktop/QtVideoPlayer.h"
#include "sim/web/SimWebService.h"
#include "support/RealTime.h"

#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

using namespace testing;

namespace vorn {
namespace {

// It has a sound track.
constexpr auto Sample = "teach-pose.mp4";
constexpr double SampleSeconds = 7.5;

class VideoTest : public Test {
protected:
    VideoTest()
    {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [this](const QVideoFrame& frame) { frames += frame.isValid(); });
        player.SetOutput(&sink);
    }

    bool IsShowing() const { return !events.empty() && frames > 2 && player.CurrentTime() > 0.1; }

    QString SampleAt(const std::string& place)
    {
        if (place == "Web")
            return service.FileUrl(Sample);
        if (place == "Resource")
            return QString("qrc:/samples/") + Sample;
        const QString path = directory.filePath("a #1 video.mp4");
        QFile::copy(QString(":/samples/") + Sample, path);
        return path;
    }

    QTemporaryDir directory;
    SimWebService service;
    int frames = 0;
    QVideoSink sink;
    QtVideoPlayer player;
    std::vector<std::string> events;
    Subscription onReady = player.MetadataReady.Subscribe([this] { events.push_back("ready"); });
    Subscription onFinished = player.Finished.Subscribe([this] { events.push_back("finished"); });
    Subscription onFailed = player.Failed.Subscribe(
        [this](VideoError error) { events.push_back(error == VideoError::LoadFailed ? "not loaded" : "not decoded"); });
};

class VideoSourceTest : public VideoTest, public WithParamInterface<std::string> {};

TEST_P(VideoSourceTest, PlaysSeeksEndsAndPlaysAgain)
{
    player.Open(SampleAt(GetParam()));
    EXPECT_THAT(events, IsEmpty());
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Duration(), SampleSeconds, 0.1);
    ASSERT_THAT(player.BufferedRanges(), SizeIs(1));
    EXPECT_GT(player.BufferedRanges()[0].length, GetParam() == "Web" ? 0.1 : SampleSeconds - 0.1);

    player.Pause();
    for (const double dragged : {2, 5, 7})
        player.Seek(dragged);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Eventually([&] { return std::abs(player.CurrentTime() - 7) < 0.1; })) << player.CurrentTime();
    frames = 0;
    player.Play();
    ASSERT_TRUE(Eventually([&] { return events.size() > 1; }));
    EXPECT_LT(frames, 60) << "played from before the last seek";
    EXPECT_FALSE(player.IsPlaying());

    player.Seek(0);
    player.Pause();
    EXPECT_TRUE(Eventually([&] { return player.CurrentTime() < 0.1; }));
    frames = 0;
    player.Play();
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_LT(player.CurrentTime(), 7);
    EXPECT_THAT(events, ElementsAre("ready", "finished"));
}

TEST_P(VideoSourceTest, CanBeReplacedAtAnyMoment)
{
    for (const int milliseconds : {0, 1, 5, 20, 80}) {
        player.Open(SampleAt(GetParam()));
        RunEventLoop(std::chrono::milliseconds(milliseconds));
    }
    player.Open(SampleAt(GetParam()));
    events.clear();
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
}

INSTANTIATE_TEST_SUITE_P(, VideoSourceTest, Values("Web", "File", "Resource"), [](auto test) { return test.param; });

TEST_F(VideoTest, BadSourceFailsOnceAndLater)
{
    service.AddFile("noise.mp4", QByteArray(5000, '\x7f'));
    for (const QString& location :
         {service.FileUrl("missing.mp4"), service.FileUrl("noise.mp4"), QString(), directory.filePath("missing.mp4"),
          QString("qrc:/missing.mp4"), QString("file://") + SampleAt("File")}) {
        events.clear();
        player.Open(location);
        EXPECT_THAT(events, IsEmpty()) << location;
        ASSERT_TRUE(Eventually([&] { return !events.empty(); })) << location;
        RunEventLoop(std::chrono::milliseconds(20));
        EXPECT_THAT(events, ElementsAre("not loaded")) << location;
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_THAT(player.BufferedRanges(), IsEmpty());
    }
}

TEST_F(VideoTest, PlaysOnceAStalledServiceAnswers)
{
    service.SetStalled(true);
    player.Open(SampleAt("Web"));
    ASSERT_TRUE(Eventually([&] { return !service.Requests(WebSite::FilePath(Sample)).empty(); }));
    player.Pause();
    player.Play();
    player.Seek(1);
    EXPECT_EQ(player.CurrentTime(), 0);
    EXPECT_THAT(player.BufferedRanges(), IsEmpty());

    service.SetStalled(false);
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
}

} // namespace
} // namespace vorn
