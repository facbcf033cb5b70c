/*
 * Measures the robot link on made-up data: decoding valid frames and noise, uploading to a
 * simulated robot, and building a stored manual program. Decoding is judged against a CRC pass
 * over the same bytes or against its own rate at another size, and the upload against an ideal
 * duration in simulated time, so these goals don't hang on the speed of the machine. The last
 * benchmark looks at memory instead of time.
 */
#include "bench/Measure.h"
#include "link/BagPlayLocalActionFile.h"
#include "records/FileHelper.h"
#include "support/ProgramSamples.h"
#include "support/SimLink.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace vorn {
namespace {

Bytes Noise(std::size_t size, std::mt19937& random)
{
    Bytes noise(size);
    // Passed by reference so that the caller's generator moves on; a copy would yield the same
    // bytes at each call. The callers seed it by default, which makes the data equal from run to
    // run.
    std::ranges::generate(noise, std::ref(random));
    return noise;
}

/// In chunks of the largest notification.
void Decode(ByteSpan stream)
{
    constexpr std::size_t ChunkSize = 244;
    Bytes buffer;
    for (std::size_t at = 0; at < stream.size(); at += ChunkSize) {
        // The last chunk may be shorter: 500 bytes arrive as 244, 244 and 12. Chunks ignore frame
        // borders, so a frame can be split between two.
        const ByteSpan chunk = stream.subspan(at, std::min(ChunkSize, stream.size() - at));
        buffer.insert(buffer.end(), chunk.begin(), chunk.end());
        benchmark::DoNotOptimize(BLEProtocol2::GetCommandsFormList(buffer));
    }
}

void DecodePoseReplies(benchmark::State& state)
{
    std::mt19937 random;
    Bytes stream;
    for (int count = 0; count < 20'000; ++count) {
        const Bytes frame = BLEProtocol2::TransferCommandToData({CommandType::RobotUpJoint, Noise(48, random)});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    double decoding = 0;
    double crc = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Both passes cover the same stream in the same iteration. 30 ms of decoding against 10 ms
        // of CRC gives 3, within the goal.
        decoding += MillisecondsOf([&] { Decode(stream); });
        crc += MillisecondsOf([&] { benchmark::DoNotOptimize(BLEProtocol2::CRC16Checkout(stream)); });
    }
    state.counters["to_crc"] = decoding / crc;
    state.SetLabel("goal: to_crc at most 4");
}
BENCHMARK(DecodePoseReplies)->Unit(benchmark::kMillisecond);

void DecodeNoise(benchmark::State& state)
{
    std::mt19937 random;
    Bytes stream = Noise(state.range(), random);
    // False markers that announce a believable length are the costly kind of noise.
    for (std::size_t at = 0; at + 3 < stream.size(); at += 64)
        std::ranges::copy(Bytes{0x55, 0xAA, 0x01}, &stream[at]);
    for ([[maybe_unused]] const auto iteration : state)
        Decode(stream);
    // Turns the times into bytes per second, which makes 256 KiB and 4 MiB comparable. Work that
    // grew faster than the input would show as a lower rate at the larger size.
    state.SetBytesProcessed(state.iterations() * state.range());
    state.SetLabel("goal: the same rate at each size");
}
BENCHMARK(DecodeNoise)->Arg(1 << 18)->Arg(1 << 22)->Unit(benchmark::kMillisecond);

void UploadInSimulatedTime(benchmark::State& state)
{
    constexpr int Pieces = 200;
    constexpr double RoundTrip = 0.05;
    SimLink sim;
    if (!sim.Connect())
        qFatal("The robot did not connect");
    // Set after connecting, so the delay applies to the upload and not to the connection.
    sim.robot.faults.latency = RoundTrip;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = Clock::Now();
        std::optional<Outcome> outcome;
        sim.Start(sim.uploader.Upload(UploadPlan::ForBlockProgram(), Bytes(Pieces * ActionUploader::OnePiceLength)),
                  outcome);
        // An empty outcome is unequal to Done, so the wait goes on until the upload has ended well
        // or RunUntil gives up.
        if (!sim.RunUntil([&] { return outcome == Outcome::Done; }))
            qFatal("The upload failed");
        // The ideal allows each piece one round trip and one frame of the loop. The round trips
        // alone make 200 * 0.05 = 10 simulated seconds.
        state.counters["to_ideal"] = (Clock::Now() - start) / (Pieces * (RoundTrip + FrameLoop::FrameLength));
    }
    state.SetLabel("goal: to_ideal at most 1.1");
}
BENCHMARK(UploadInSimulatedTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BuildHundredPoses(benchmark::State& state)
{
    constexpr int PictureSize = 100 << 10;
    const QTemporaryDir directory;
    const QString path = directory.filePath("long.mad");
    if (!FileHelper::SaveFile(path, ManualSample(100, PictureSize).ToJson()))
        qFatal("The program wasn't saved");
    // Comes after saving, when the sample is already freed. Freed pages left in the heap could be
    // reused by the build and hide its growth.
    ResetPeakMemory();
    const double before = ResidentMebibytes();
    for ([[maybe_unused]] const auto iteration : state) {
        if (!BagPlayLocalActionFile::LocalManualFile2SH(path))
            qFatal("The program wasn't built");
    }
    // The 100 pictures of 102,400 bytes come to about 9.8 MiB, so holding them all at once would
    // show here.
    state.counters["MiB_grown"] = std::max(0.0, PeakMebibytes() - before);
    state.SetLabel("goal: MiB_grown far below the pictures' 10");
}
BENCHMARK(BuildHundredPoses)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
