// One frame of a full fight, game logic only (nothing is drawn): twelve grade-20 cats beside
// the path, two of every element in mixed rarities, shooting nineteen enemies that walk it and
// a poison boss whose calls take the pool's last entry, twenty and more alive at once, with
// their projectiles, skills, status effects, damage numbers and kills. Once with hit points of
// a dozen digits, once with 240 digits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/bullet.h"
#include "battle/cat.h"
#include "battle/enemy.h"
#include "core/game_scene.h"
#include "core/save_file.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace ww {
namespace {

// Nothing heard, nothing kept: a long run must not pile up a list of played sounds.
class SilentAudio : public Audio {
public:
    void PlayEffect(std::string_view, float) override {}
    void SetEffectVolume(float) override {}
    void PlayMusic(std::string_view, bool) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
};

constexpr int kFirstFieldSlot = 15;
constexpr int kFieldSlots = 12;
constexpr int kWave = 19;     // entries 0-18 walk again and again; 19 is the boss's calls
constexpr int kPoolEnemies = 20;
constexpr int kBoss = 20;
constexpr int kGrade = 20;
// Two cards of every element, of different rarities.
constexpr int kCards[kFieldSlots] = {0, 3, 5, 6, 8, 11, 13, 14, 17, 18, 21, 22};

class Fight {
public:
    explicit Fight(const BigInteger& hp) : hp_(hp) {
        std::filesystem::create_directories(folder_);
        MyInfo info = StartingRecord();
        info.Version = device_.Version();
        info.stage = 12;
        info.fieldSlotCnt = kFieldSlots;
        for (int i = 0; i < kFieldSlots; ++i)
            info.slotDatas[kFirstFieldSlot + i] = SlotData(kFirstFieldSlot + i, 1, kCards[i], kGrade);
        WriteSaveFile(folder_ / kSaveFileName, info);
        scene_.Open();
        Frame();
        Frame();
        game_ = scene_.Manager();
        // The stage flow is held: the fight keeps its enemies on the path, on a poison stage.
        engine_.sequences.Stop(game_->stageFlow.stageRoutine);
        for (const auto& enemy : game_->battle.enemies) enemy->Leave();
        game_->battle.aliveEnemies.clear();
        game_->battle.enemyType = kPoison;
        // The boss stands where the path begins and calls two enemies every eight seconds.
        Send(Boss());
        Boss().moveflag = false;
        // Spread along the path, as a wave half a second apart would be.
        for (int i = 0; i < kWave; ++i) {
            Send(Entry(i));
            for (int step = 0; step < 30; ++step) Frame();
        }
    }
    ~Fight() {
        scene_.Close();
        std::filesystem::remove_all(folder_);
    }

    // One frame, then the upkeep that keeps the fight going: the fallen come back at the start
    // of the path, and those on its last leg are sent back before they fail the stage; the
    // boss's called enemies leave there, freeing their entry for its next calls.
    void Frame() {
        engine_.RunFrame(FrameClock::kFixedStep);
        if (!game_) return;
        for (int i = 0; i < kPoolEnemies; ++i) {
            Enemy& enemy = Entry(i);
            if (i < kWave && (!enemy.Active() || OnLastLeg(enemy))) Send(enemy);
            if (i >= kWave && enemy.Active() && OnLastLeg(enemy)) enemy.Leave();
        }
        if (!Boss().Active()) {
            Send(Boss());
            Boss().moveflag = false;
        }
    }

    int Alive() const { return static_cast<int>(game_->battle.aliveEnemies.size()); }

    int BulletsInFlight() const {
        int flying = 0;
        for (const Cat* cat : game_->board.makeCats)
            flying += static_cast<int>(std::count_if(cat->bullets.begin(), cat->bullets.end(),
                                                     [](const Bullet* b) { return b->Active(); }));
        return flying;
    }

private:
    Enemy& Entry(int i) const { return *game_->battle.enemies[static_cast<std::size_t>(i)]; }
    Enemy& Boss() const { return Entry(kBoss); }
    static bool OnLastLeg(const Enemy& enemy) {
        return enemy.curPos + 1 >= static_cast<int>(enemy.moveList.size());
    }
    void Send(Enemy& enemy) {
        enemy.Leave();
        // The boss outlasts the fight, so its calls keep coming.
        enemy.maxHp = enemy.IsBoss() ? hp_ * 1000 : hp_;
        game_->battle.aliveEnemies.push_back(&enemy);
        enemy.Appear();
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "ww-bench-fight";
    HeadlessDevice device_{folder_};
    SilentAudio audio_;
    Engine engine_{device_, audio_};
    GameScene scene_{engine_};
    GameManager* game_ = nullptr;
    BigInteger hp_;
};

void RunFight(benchmark::State& state, const BigInteger& hp) {
    Fight fight(hp);
    // Long enough for every cat to be shooting and every pool to have grown.
    for (int frame = 0; frame < 600; ++frame) fight.Frame();
    double flying = 0, alive = 0;
    for (auto _ : state) {
        fight.Frame();
        flying += fight.BulletsInFlight();
        alive += fight.Alive();
    }
    state.counters["bulletsInFlight"] = flying / static_cast<double>(state.iterations());
    state.counters["enemiesAlive"] = alive / static_cast<double>(state.iterations());
}

void BM_FightFrame(benchmark::State& state) { RunFight(state, BigInteger::Pow(10, 11)); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_FightFrameHugeHp(benchmark::State& state) { RunFight(state, BigInteger::Pow(10, 239)); }
BENCHMARK(BM_FightFrameHugeHp)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace ww
