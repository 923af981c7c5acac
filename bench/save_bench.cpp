// Saving the player record against the bare cost of replacing a file safely with the same
// bytes: the record's encoding and its backup should add little to the disk's own work.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/player_record.h"
#include "core/save_file.h"

namespace ww {
namespace {

// A record that has been played for a while: every card levelled, the board full.
MyInfo PlayedRecord() {
    MyInfo info = StartingRecord();
    info.stage = 1234;
    info.cash = 987654321;
    info.enemyHpstr = std::string(60, '7');
    for (CardData& card : info.cardDatas) card.level = 37;
    for (SlotData& slot : info.slotDatas) slot = SlotData(slot.slotID, 1, 5, 12);
    return info;
}

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / "ww-bench-save") {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// write + fsync + rename of the bytes the save holds, with nothing else.
void BM_PlainWrite(benchmark::State& state) {
    Folder folder;
    const std::string bytes = EncodeSaveText(PlayedRecord());
    const std::filesystem::path file = folder.path / "plain.txt";
    const std::filesystem::path temp = folder.path / "plain.txt.tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        std::rename(temp.c_str(), file.c_str());
    }
}
// fsync times wander with the disk, so the ratio is taken between medians of five runs.
BENCHMARK(BM_PlainWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveRecord(benchmark::State& state) {
    Folder folder;
    MyInfo info = PlayedRecord();
    SaveFile file(folder.path / kSaveFileName);
    for (auto _ : state) {
        ++info.cash;  // a real change each time: an unchanged record is not written again
        benchmark::DoNotOptimize(file.Write(info));
    }
}
BENCHMARK(BM_SaveRecord)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The save's own work apart from the disk: JSON, Base64.
void BM_EncodeRecord(benchmark::State& state) {
    const MyInfo info = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSaveText(info));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    Folder folder;
    const std::filesystem::path file = folder.path / kSaveFileName;
    WriteSaveFile(file, PlayedRecord());
    for (auto _ : state) benchmark::DoNotOptimize(LoadSaveFile(file, {2026, 12, 24, 9, 0, 0}));
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ww
