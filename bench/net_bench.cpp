// Cutting one socket read into frames: the cost per frame should not grow with the number of
// frames in the read (items/s stays flat from 1,000 to 200,000 frames).
#include <benchmark/benchmark.h>

#include <string>

#include "core/net/QYPacketBuffer.h"
#include "engine/net/ByteBuffer.h"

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

}  // namespace

BENCHMARK_MAIN();
