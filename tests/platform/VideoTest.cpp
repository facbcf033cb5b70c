/*
 * Plays one short sample through QtVideoPlayer into a bare QVideoSink or a QML VideoOutput, and
 * checks the events, frames, position and buffered ranges that result. The fixture turns the
 * player's notifications into a list of strings and counts valid frames; the tests turn the event
 * loop with Eventually or RunEventLoop until these change. The sample is taken from a local web
 * service, a plain file or a Qt resource. Two listeners read the logs of GStreamer and of Qt's
 * video sink for trouble that reaches neither the events nor the frames.
 */
#include "platform/desktop/QtVideoPlayer.h"
#include "sim/web/SimWebService.h"
#include "support/CategoryLog.h"
#include "support/RealTime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <glib.h>

#include <atomic>

using namespace testing;

namespace vorn {
namespace {

// It has a sound track.
constexpr auto Sample = "teach-pose.mp4";
// The seek targets in the tests must stay below this; 7 leaves only half a second to play.
constexpr double SampleSeconds = 7.5;

class VideoTest : public Test {
protected:
    VideoTest()
    {
        // Adds 1 for a picture and 0 for an invalid frame, so clearing the sink does not count as
        // drawing.
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [this](const QVideoFrame& frame) { frames += frame.isValid(); });
        player.SetOutput(&sink);
    }

    // Any event satisfies the first part, even a failure, so the tests also compare the whole
    // list. After `frames = 0` it takes three new pictures to hold again.
    bool IsShowing() const { return !events.empty() && frames > 2 && player.CurrentTime() > 0.1; }

    // Whatever is neither "Web" nor "Resource" gives a file path.
    QString SampleAt(const std::string& place)
    {
        if (place == "Web")
            return service.FileUrl(Sample);
        if (place == "Resource")
            return QString("qrc:/samples/") + Sample;
        // The space and the '#' show whether a plain path is kept apart from a URL, where '#'
        // would begin a fragment.
        const QString path = directory.filePath("a #1 video.mp4");
        // QFile::copy does not overwrite, so a second call in the same test leaves the first copy
        // in place and returns the same path.
        QFile::copy(QString(":/samples/") + Sample, path);
        return path;
    }

    QTemporaryDir directory;
    SimWebService service;
    int frames = 0;
    // Declared before the player, so it outlives the player that draws into it.
    QVideoSink sink;
    QtVideoPlayer player;
    std::vector<std::string> events;
    // The subscriptions come after `player` and `events`, and so are destroyed before both.
    Subscription onReady = player.MetadataReady.Subscribe([this] { events.push_back("ready"); });
    Subscription onFinished = player.Finished.Subscribe([this] { events.push_back("finished"); });
    Subscription onFailed = player.Failed.Subscribe(
        [this](VideoError error) { events.push_back(error == VideoError::LoadFailed ? "not loaded" : "not decoded"); });
};

/// What GStreamer reports of itself, which goes to GLib's log rather than to Qt's.
class GstreamerComplaints {
public:
    // GLib keeps the address of `texts`, which is declared before `m_handler` and so exists by the
    // time the handler is set.
    GstreamerComplaints()
        : m_handler(
              g_log_set_handler("GStreamer", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING), Keep, &texts))
    {
    }
    ~GstreamerComplaints() { g_log_remove_handler("GStreamer", m_handler); }

    std::vector<std::string> texts;

private:
    static void Keep(const gchar*, GLogLevelFlags, const gchar* text, gpointer texts)
    {
        static_cast<std::vector<std::string>*>(texts)->emplace_back(text);
    }

    guint m_handler;
};

/// What Qt's video sink reports of its hand-over of pictures. Its thread waits in `render` until the main loop has
/// taken the picture, and gives up after 0.3 s; a player stopped during that wait holds the loop until then.
class SinkHandOver {
public:
    void Reset()
    {
        offered = 0;
        isWaiting = false;
    }

    // Atomic because the sink's thread writes it while the test's thread reads it.
    std::atomic<int> offered = 0;
    /// The last picture offered has not been taken: the sink still waits for the loop, or has given up.
    std::atomic<bool> isWaiting = false;

private:
    void Hear(const QString& text)
    {
        // From the sink's thread, before its wait; then from the loop, as it takes the picture.
        if (text == "QGstVideoRenderer::render") {
            ++offered;
            isWaiting = true;
        } else if (text.startsWith("QGstVideoRenderer::handleEvent(renderBuffer)")) {
            isWaiting = false;
        }
    }

    // Last, so that it stops hearing before the rest goes.
    CategoryLog m_log{"qt.multimedia.gstvideorenderer", [this](const QString& text) { Hear(text); }};
};

class VideoSourceTest : public VideoTest, public WithParamInterface<std::string> {};

TEST_P(VideoSourceTest, PlaysSeeksEndsAndPlaysAgain)
{
    player.Open(SampleAt(GetParam()));
    // Open itself reports nothing; events come only once the loop turns.
    EXPECT_THAT(events, IsEmpty());
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Duration(), SampleSeconds, 0.1);
    ASSERT_THAT(player.BufferedRanges(), SizeIs(1));
    // A web source may have fetched just the beginning, but a local one has to offer at least 7.4
    // s at once.
    EXPECT_GT(player.BufferedRanges()[0].length, GetParam() == "Web" ? 0.1 : SampleSeconds - 0.1);

    player.Pause();
    // The loop does not turn between these seeks, as in a quick drag, and the last one has to win.
    for (const double dragged : {2, 5, 7})
        player.Seek(dragged);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Eventually([&] { return std::abs(player.CurrentTime() - 7) < 0.1; })) << player.CurrentTime();
    frames = 0;
    player.Play();
    ASSERT_TRUE(Eventually([&] { return events.size() > 1; }));
    // From 7 s there is half a second left. Starting from the seek to 5 s would draw 2.5 s, about
    // five times as many pictures.
    EXPECT_LT(frames, 60) << "played from before the last seek";
    EXPECT_FALSE(player.IsPlaying());

    player.Seek(0);
    player.Pause();
    // Without this wait the position left from the end could satisfy IsShowing before the rewind
    // has happened.
    EXPECT_TRUE(Eventually([&] { return player.CurrentTime() < 0.1; }));
    frames = 0;
    player.Play();
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_LT(player.CurrentTime(), 7);
    EXPECT_THAT(events, ElementsAre("ready", "finished"));
}

TEST_P(VideoSourceTest, CanBeReplacedAtAnyMoment)
{
    // The growing waits let each source get further in loading before the next one replaces it.
    for (const int milliseconds : {0, 1, 5, 20, 80}) {
        player.Open(SampleAt(GetParam()));
        RunEventLoop(std::chrono::milliseconds(milliseconds));
    }
    player.Open(SampleAt(GetParam()));
    // The loop has not turned since the last Open, so this drops only what earlier sources
    // reported. Anything they report from here on would show up beside the single "ready".
    events.clear();
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
}

INSTANTIATE_TEST_SUITE_P(, VideoSourceTest, Values("Web", "File", "Resource"), [](auto test) { return test.param; });

TEST_F(VideoTest, BadSourceFailsOnceAndLater)
{
    service.AddFile("noise.mp4", QByteArray(5000, '\x7f'));
    // One player takes all of these in turn, so a failure must leave it able to open the next. The
    // last names a file that exists, but in a URL its unescaped '#' cuts the path short.
    for (const QString& location :
         {service.FileUrl("missing.mp4"), service.FileUrl("noise.mp4"), QString(), directory.filePath("missing.mp4"),
          QString("qrc:/missing.mp4"), QString("file://") + SampleAt("File")}) {
        events.clear();
        player.Open(location);
        EXPECT_THAT(events, IsEmpty()) << location;
        ASSERT_TRUE(Eventually([&] { return !events.empty(); })) << location;
        // Time for a second report of the same failure to arrive.
        RunEventLoop(std::chrono::milliseconds(20));
        EXPECT_THAT(events, ElementsAre("not loaded")) << location;
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_THAT(player.BufferedRanges(), IsEmpty());
    }
}

TEST_F(VideoTest, ClosingWhilePlayingLeavesNoPictureWaitingForTheLoop)
{
    SinkHandOver handOver;
    // The web source that serves as the replacement then gets no data, so a picture counted after
    // the switch can only be from the old video.
    service.SetStalled(true);
    for (const std::string way : {"dropped", "paused and dropped", "seeked and dropped", "replaced"}) {
        handOver.Reset();
        auto playing = std::make_unique<QtVideoPlayer>();
        playing->SetOutput(&sink);
        playing->Open(SampleAt("File"));
        ASSERT_TRUE(Eventually([&] { return frames > 5; })) << way;
        // Without this, a change in Qt's log texts would leave `isWaiting` false for good and the
        // check below would pass without testing anything.
        ASSERT_GT(handOver.offered, 0) << "the sink no longer reports its pictures";

        // The loop does not turn between here and the closing, so pictures counted later were
        // delivered after it.
        frames = 0;
        if (way == "paused and dropped")
            playing->Pause();
        if (way == "seeked and dropped")
            playing->Seek(3);
        if (way == "replaced")
            playing->Open(SampleAt("Web"));
        else
            playing.reset();
        // Long enough for a player that is let go later.
        RunEventLoop(std::chrono::milliseconds(1500));
        EXPECT_FALSE(handOver.isWaiting) << way << ": the player went while its sink waited for the loop";
        EXPECT_EQ(frames, 0) << way << ": the closed video still draws";
    }
}

TEST_F(VideoTest, OutputInAWindowGoesQuietly)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Inside an item, as on a screen: the output sees its window go only when an item around it goes.
    component.setData("import QtMultimedia\nimport QtQuick\nItem { VideoOutput { objectName: 'output' } }", {});
    // Names what is destroyed first. With "output" the sink goes while the player is still playing
    // into it.
    for (const std::string first : {"player", "output"}) {
        const GstreamerComplaints complaints;
        QQuickWindow window;
        window.resize(64, 36);
        // The caller owns what create() returns, and setParentItem sets only the visual parent, so
        // `view` still deletes the item.
        std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setParentItem(window.contentItem());
        // The output's sink is bound to the window's graphics once a frame has been drawn.
        bool drawn = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
        window.show();
        ASSERT_TRUE(Eventually([&] { return drawn; }));
        auto* outputSink = view->findChild<QObject*>("output")->property("videoSink").value<QVideoSink*>();
        int shown = 0;
        QObject::connect(outputSink, &QVideoSink::videoFrameChanged, &window,
                         [&](const QVideoFrame& frame) { shown += frame.isValid(); });
        auto playing = std::make_unique<QtVideoPlayer>();
        playing->SetOutput(outputSink);
        playing->Open(SampleAt("File"));
        ASSERT_TRUE(Eventually([&] { return shown > 2; })) << first;

        if (first == "player")
            playing.reset();
        view.reset();
        // Does nothing in the "player" pass, where it is already gone.
        playing.reset();
        RunEventLoop(std::chrono::milliseconds(50));
        EXPECT_THAT(complaints.texts, IsEmpty()) << first;
    }
}

TEST_F(VideoTest, PlaysOnceAStalledServiceAnswers)
{
    service.SetStalled(true);
    player.Open(SampleAt("Web"));
    // Once the request has arrived the source is certainly in the middle of loading, which is when
    // the calls below have to work.
    ASSERT_TRUE(Eventually([&] { return !service.Requests(WebSite::FilePath(Sample)).empty(); }));
    player.Pause();
    player.Play();
    player.Seek(1);
    // With nothing loaded the position stays at 0, even though a seek to 1 has been asked for.
    EXPECT_EQ(player.CurrentTime(), 0);
    EXPECT_THAT(player.BufferedRanges(), IsEmpty());

    service.SetStalled(false);
    ASSERT_TRUE(Eventually([&] { return IsShowing(); }));
    EXPECT_THAT(events, ElementsAre("ready"));
}

} // namespace
} // namespace vorn
