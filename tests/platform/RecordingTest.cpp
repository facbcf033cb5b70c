/*
 * Tests the way from camera to saved video: pictures from the camera and its frame converter, the
 * MP4 writer, and the gallery that takes the finished file. The writer's tests film flashes and
 * beeps that coincide, finish the file and probe it for where they ended up. Writer, gallery and
 * camera answer through callbacks, so the tests run the event loop until the answer is there or
 * time is up.
 */
#include "engine/FrameLoop.h"
#include "platform/desktop/CameraFrames.h"
#include "platform/desktop/FfmpegMp4Writer.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/QtCamera.h"
#include "support/LogSpy.h"
#include "support/RealTime.h"
#include "support/VideoProbe.h"

#include <QTemporaryDir>

#include <cmath>

using namespace testing;
using namespace std::chrono_literals;

namespace vorn {
namespace {

class Mp4WriterTest : public Test {
protected:
    /// Three seconds at 50 commits a second, white and loud from 1 s to 1.2 s and from 2 s to 2.2 s.
    void Film(Mp4Writer& writer, const std::function<bool(int step)>& isHeard) const
    {
        for (int step = 0; step < 150; ++step) {
            const bool isOn = step >= 50 && step % 50 < 10;
            const std::vector<Color32> pixels(settings.size.width() * settings.size.height(), isOn ? ~0u : 0);
            writer.CommitFrame(pixels, step * 20ms);
            // One step's worth: 44100 / 50 = 882 samples for each channel, so 1764 values in
            // stereo.
            std::vector<float> samples(settings.sampleRate / 50 * settings.channelCount);
            // Dividing by the channel count gives all channels of a sample the same value. The
            // tone is 3000 radians a second, about 477 Hz.
            for (std::size_t i = 0; isOn && i < samples.size(); ++i)
                samples[i] =
                    0.5f * std::sin(static_cast<float>(i / settings.channelCount) * 3000 / settings.sampleRate);
            // Sound is stamped with the time of its end, a picture with that of its start: step 50
            // gives 1000 ms for the picture and 1020 ms for the samples. An unheard step commits
            // nothing, not even silence.
            if (isHeard(step))
                writer.CommitSamples(samples, (step + 1) * 20ms);
        }
    }

    static QString Finish(Mp4Writer& writer)
    {
        std::optional<QString> path;
        writer.Finish([&](const QString& finished) { path = finished; });
        EXPECT_FALSE(path) << "answered inside the call";
        EXPECT_TRUE(Eventually([&] { return path.has_value(); }));
        return path.value_or("");
    }

    FrameLoop loop;
    QTemporaryDir directory;
    Mp4Settings settings{{320, 180}, 30, 44100, 2, 10'000'000, 2, 64'000};
};

TEST_F(Mp4WriterTest, SoundStaysWithItsPicture)
{
    const struct {
        const char* name;
        QSize size;
        int sampleRate;
        int channelCount;
        std::function<bool(int)> isHeard;
    } cases[] = {
        {"steady", {320, 180}, 44100, 2, [](int) { return true; }},
        {"a late microphone", {320, 180}, 48000, 1, [](int step) { return step >= 8; }},
        {"a hole in the sound", {320, 180}, 48000, 2, [](int step) { return step < 70 || step >= 90; }},
        {"formats that the codecs lack", {321, 181}, 50000, 4, [](int) { return true; }},
    };
    // The late microphone misses the first 160 ms, and the hole runs from 1.4 to 1.8 s. Both lie
    // clear of the beeps, so the same times are expected in every case.
    for (const auto& [name, size, sampleRate, channelCount, isHeard] : cases) {
        SCOPED_TRACE(name);
        // Set in the fixture because Film() sizes its pictures and samples by these settings,
        // which must match the writer's.
        settings.size = size;
        settings.sampleRate = sampleRate;
        settings.channelCount = channelCount;
        FfmpegMp4Writer writer(directory.path(), settings);
        Film(writer, isHeard);
        const VideoProbe video(Finish(writer));

        auto picture = video.Stream("v");
        EXPECT_EQ(picture["codec_name"], "h264");
        // The 321x181 case comes out as 320x180 as well: H.264 with the usual 4:2:0 color needs
        // even sides.
        EXPECT_EQ(picture["width"], 320);
        EXPECT_EQ(picture["height"], 180);
        // 150 commits at 50 a second become 3 s at the 30 frames a second of the settings.
        EXPECT_EQ(picture["nb_frames"], "90");
        EXPECT_EQ(video.Stream("a")["codec_name"], "aac");
        EXPECT_NEAR(video.Duration("v"), 3, 0.05);
        EXPECT_NEAR(video.Duration("a"), 3, 0.05);
        // The tolerance is just over one frame, which lasts 0.033 s.
        EXPECT_THAT(video.Flashes({0.5, 0.5}), Pointwise(DoubleNear(0.04), {1.0, 2.0}));
        EXPECT_THAT(video.Beeps(), Pointwise(DoubleNear(0.04), {1.0, 2.0}));
    }
}

TEST_F(Mp4WriterTest, AFloodOfFramesWithoutSoundStillEndsOnTime)
{
    settings.size = {1280, 720};
    FfmpegMp4Writer writer(directory.path(), settings);
    const std::vector<Color32> pixels(1280 * 720);
    // The last frame is stamped 59.9 s, but all are committed as fast as the loop runs, far ahead
    // of those times.
    for (int frame = 0; frame < 600; ++frame)
        writer.CommitFrame(pixels, frame * 100ms);
    const VideoProbe video(Finish(writer));

    // Fewer frames than were committed means that some were dropped. The length must not suffer
    // from that, and the sound must last as long although no samples came.
    EXPECT_LT(std::stoi(video.Stream("v").value("nb_frames", "")), 600) << "the frames were queued without limit";
    EXPECT_NEAR(video.Duration("v"), 59.9, 0.1);
    EXPECT_NEAR(video.Duration("a"), 59.9, 0.1);
}

TEST_F(Mp4WriterTest, AnAbandonedOrFailedRecordingLeavesNoFile)
{
    const LogSpy log;
    // The first writer is destroyed without Finish(). The second gets a folder that doesn't exist,
    // and its Finish() must still answer, with an empty path. One logged line in all shows that
    // abandoning isn't logged as a failure.
    for (const QString& folder : {directory.path(), directory.filePath("missing")}) {
        FfmpegMp4Writer writer(folder, settings);
        Film(writer, [](int) { return true; });
        if (folder != directory.path()) {
            EXPECT_EQ(Finish(writer), "");
        }
    }
    EXPECT_TRUE(QDir(directory.path()).isEmpty());
    EXPECT_EQ(log.Count("Can't write the video"), 1);
}

TEST(GalleryTest, AnswersWhetherTheWholeCopyIsInTheAlbum)
{
    const QTemporaryDir directory;
    FolderGallery gallery(directory.filePath("Videos"));
    const QByteArray content(3'000'000, 'v');
    QFile source(directory.filePath("take.mp4"));
    const auto save = [&](const QString& album) {
        std::optional<bool> answer;
        gallery.SaveVideo(source.fileName(), album, "kept.mp4", [&](bool isSaved) { answer = isSaved; });
        // Deleted as soon as the call returns, before the answer has been waited for, so the
        // gallery can't count on the source staying in place.
        source.remove();
        return Eventually([&] { return answer.has_value(); }) && *answer;
    };
    // Creates the source anew, as save() has deleted it. The flush puts the whole content into the
    // file before it's copied.
    const auto record = [&] { return source.open(QIODevice::WriteOnly) && source.write(content) && source.flush(); };

    EXPECT_FALSE(save("Album")) << "there is no such file";
    ASSERT_TRUE(record());
    EXPECT_TRUE(save("Album"));
    QFile copy(directory.filePath("Videos/Album/kept.mp4"));
    EXPECT_TRUE(copy.open(QIODevice::ReadOnly) && copy.readAll() == content);
    ASSERT_TRUE(record());
    // The save above left a file of this name, so no folder can be made there.
    EXPECT_FALSE(save("Album/kept.mp4")) << "a file is in the album's place";
}

TEST(CameraTest, GivesALivePictureUntilStoppedAndStartsAgain)
{
    // Without a device, Qt's backend films a test pattern with a patch of noise.
    QtCamera camera{QCameraDevice()};
    for (int run = 0; run < 2; ++run) {
        std::shared_ptr<Texture> texture;
        camera.Start([&](std::shared_ptr<Texture> started) { texture = started; });
        ASSERT_TRUE(Eventually([&] { return texture != nullptr; }));
        const QImage first = texture->Image();
        // A second, different picture shows that the texture is live and not a single still.
        EXPECT_TRUE(Eventually([&] { return texture->Image() != first; }));
        EXPECT_GT(camera.FrameRate(), 0);

        camera.Stop();
        const QImage last = texture->Image();
        // Lets frames that were already on their way arrive; they must not change the picture.
        RunEventLoop(100ms);
        EXPECT_FALSE(camera.IsRunning());
        EXPECT_TRUE(texture->Image() == last);
    }
}

TEST(CameraTest, FramesOfAnyFormatAndSizeBecomePicturesOfTheFirstSize)
{
    // Each plane is filled with a pattern that means red.
    const struct {
        QVideoFrameFormat::PixelFormat format;
        QSize size;
        QByteArrayList planes;
    } cases[] = {
        {QVideoFrameFormat::Format_YUYV, {64, 48}, {"\x51\x5A\x51\xF0"}},
        {QVideoFrameFormat::Format_NV12, {64, 48}, {"\x51", "\x5A\xF0"}},
        {QVideoFrameFormat::Format_YV12, {64, 48}, {"\x51", "\xF0", "\x5A"}},
        {QVideoFrameFormat::Format_BGRX8888, {128, 96}, {"\x01\x01\xFF\x01"}},
    };
    // Shared by all cases, since the first frame, 64x48, sets the size for the rest: the 128x96
    // one has to be scaled down.
    CameraFrames frames;
    for (const auto& [format, size, planes] : cases) {
        QVideoFrame frame({size, format});
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        for (int plane = 0; plane < planes.size(); ++plane) {
            // Covers any padding at the ends of lines too, so the pattern stays in step as long as
            // a line's length is a multiple of the pattern's.
            for (int i = 0; i < frame.mappedBytes(plane); ++i)
                frame.bits(plane)[i] = planes[plane][i % planes[plane].size()];
        }
        // The written bytes must be unmapped before the frame is read.
        frame.unmap();

        const QImage picture = frames.ToImage(frame);
        ASSERT_EQ(picture.size(), QSize(64, 48)) << format;
        // The last pixel, so a conversion that stops short would show. The limits leave room for
        // rounding in the color conversion.
        const QRgb corner = picture.pixel(63, 47);
        EXPECT_TRUE(qRed(corner) > 240 && qGreen(corner) < 15 && qBlue(corner) < 15 && qAlpha(corner) == 255) << format;
    }
    // An empty frame gives a null picture, not the last good one.
    EXPECT_TRUE(frames.ToImage({}).isNull());
}

} // namespace
} // namespace vorn
