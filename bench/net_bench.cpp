// Cutting one socket read into frames: the cost per frame should not grow with the number of
// frames in the read (items/s stays flat from 1,000 to 200,000 frames). And the work of one
// frame of the main loop under a flood: one read of the TCP client's most (64 KB) taken the
// socket client's share of frames at a time; its time per call is what a frame pays at worst.
#include <benchmark/benchmark.h>

#include <string>

#include "core/net/QYPacketBuffer.h"
#include "core/net/QYSocket.h"
#include "engine/net/ByteBuffer.h"
#include "engine/net/TcpClient.h"

namespace {

std::string smallFrames(int count) {
    engine::ByteBuffer b;
    for (int i = 0; i < count; ++i) {
        b.writeUInt32(5);
        b.writeInt32(i);
        b.writeString("1");
    }
    return b.bytes();
}

void BM_PacketBufferOneRead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string read = smallFrames(count);
    std::int64_t frames = 0;
    core::QYPacketBuffer buffer([&](std::int32_t, const std::string&) { ++frames; });
    for (auto _ : state) {
        bool ok = buffer.parsePackets(read);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_PacketBufferOneRead)->Arg(1000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_PacketBufferOnePollShare(benchmark::State& state) {
    const std::string read = smallFrames(static_cast<int>(engine::TcpClient::kMaxReadPerTick / 9));
    std::int64_t frames = 0;
    core::QYPacketBuffer buffer([&](std::int32_t, const std::string&) { ++frames; });
    for (auto _ : state) {
        bool ok = buffer.parsePackets(buffer.hasWholeFrame() ? std::string_view() : read,
                                      core::QYSocket::kMaxFramesPerPoll);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_PacketBufferOnePollShare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
