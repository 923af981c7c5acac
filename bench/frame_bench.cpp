// One engine frame under a busy battle's load: 1,000 waiting sequences, 500 running
// animations and 12 circle queries over 40 colliders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace ww {
namespace {

// The wait of 3600 seconds is 216,000 frames of 1/60 s, so nearly every frame finds the sequence
// still waiting; the loop re-arms it should a run last that long.
Cor WaitForever() {
    while (true) co_await WaitForSeconds(3600);
}

void BM_BusyFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ww-bench-frame";
    std::filesystem::create_directories(data);
    HeadlessDevice device(data);
    RecordingAudio audio;
    Engine engine(device, audio);

    for (int i = 0; i < 1000; ++i) engine.sequences.Start(WaitForever());

    Node& world = engine.scene.World();
    for (int i = 0; i < 500; ++i) {
        Node& node = world.Add<Node>("anim");
        // Endless loops keep all 500 animations busy however many frames the benchmark takes.
        engine.animations.Move(node, {2, 3, 0}, 1000).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 40; ++i) {
        Node& enemy = world.Add<Node>("enemy");
        // The colliders lie on a diagonal from (-2.5, -4) to (2.375, 3.8).
        enemy.localPosition = {-2.5f + 0.125f * i, -4.0f + 0.2f * i, 0};
        engine.physics.AddCircle(enemy, 0.3f, "Enemy", 9);
    }
    std::vector<const Collider*> found;
    for (auto _ : state) {
        engine.RunFrame(FrameClock::kFixedStep);
        for (int q = 0; q < 12; ++q) {
            // The query centres climb from (-1.5, -3) to (1.25, 2.5) along that diagonal. The
            // result vector lives outside the loop so that its storage can be reused.
            engine.physics.OverlapCircle({-1.5f + 0.25f * q, 0.5f * q - 3}, 2.5f, std::nullopt,
                                         found);
            benchmark::DoNotOptimize(found.data());
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ww

BENCHMARK_MAIN();
