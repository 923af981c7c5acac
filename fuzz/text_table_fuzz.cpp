// Feeds arbitrary bytes to the language-table loader as if they were a table file: lookups of
// any group and index must return some text without crashing, and what the game says about a
// damaged table is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "platform/device.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/utf8.h"
#include "ui/text_manager.h"

namespace {

// One folder per fuzzing process: an assets folder holding the table under test.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("ww-fuzz-text-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Text");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nearly every input is a damaged table, which the game names on standard error: quiet.
    static const bool quiet = (std::cerr.rdbuf(nullptr), true);
    (void)quiet;
    std::ofstream(Folder() / "Text" / "English.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ww::Resources resources(Folder());
    ww::KeyValueSettings settings(Folder() / "settings.json");
    ww::HeadlessDevice device(Folder());
    ww::TextManager texts(resources, settings, device);
    texts.LoadText(0);
    for (int index : {-1, 0, 1, 5, 31, 1000}) {
        (void)texts.GetCat(index);
        (void)texts.GetRarity(index);
        (void)texts.GetChapterName(index);
        (void)texts.GetOther(index);
        (void)texts.GetShopItemName(index);
    }
    for (const ww::AssetProblem& problem : resources.Problems())
        if (!ww::IsValidUtf8(problem.what)) std::abort();
    return 0;
}
