// The game's read-only files (texts, maps, pictures, sounds), found by name in one assets
// folder: "Text/English.json", "Map/3.json", "Sprite/cat.svg".
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/json.h"

namespace ww {

// Thrown for an asset the game cannot do without.
class MissingAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A game file the game could not use, and how: "is missing", "is damaged: ...".
struct AssetProblem {
    std::string name;
    std::string what;
};

// Where the assets folder may be, in the order FindAssetsFolder tries them.
struct AssetSearch {
    std::filesystem::path explicitFolder;     // given by the front end (--assets)
    std::filesystem::path environmentFolder;  // WHISKERWALL_ASSETS
    std::filesystem::path executable;         // the running program
    std::filesystem::path sourceFolder;       // the source tree's assets

    // This process: its WHISKERWALL_ASSETS, /proc/self/exe and the build's source assets.
    static AssetSearch FromProcess(std::filesystem::path explicitFolder = {});
};

// An explicit or environment folder is taken as given (even if it does not exist, so a typo
// shows up as missing assets in that folder). Otherwise the first existing of "assets" beside
// the executable and "../share/whiskerwall/assets" beside it; last, the source tree's.
std::filesystem::path FindAssetsFolder(const AssetSearch& search);

class Resources {
public:
    // The folder found by FindAssetsFolder for this process.
    explicit Resources(std::filesystem::path explicitFolder = {});

    const std::filesystem::path& Folder() const { return folder_; }

    // Far more than any text, map or picture of the game takes; a larger one is not read.
    static constexpr std::size_t kMostAssetBytes = std::size_t{4} << 20;

    // Names are relative to the folder; one without an extension also finds "<name>.json".
    // A name that would leave the folder (absolute, or with a ".." part) is never found.
    bool Exists(std::string_view name) const;
    // An asset's bytes, or why not, as ReadFile says it ("missing", "not a regular file",
    // "larger than 4 MB"); nothing larger than `mostBytes` is read.
    FileRead Read(std::string_view name, std::size_t mostBytes = kMostAssetBytes) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // Why a read gave nothing, as Report takes it: "is missing (looked in DIR)", "is not a
    // regular file".
    std::string Unread(const FileRead& read) const;
    // The text of an asset the game needs; throws MissingAsset naming it and the folder.
    std::string Require(std::string_view name) const;
    // The file a name stands for: the existing one, else where it would be; empty for a name
    // that would leave the folder.
    std::filesystem::path PathOf(std::string_view name) const;

    // One of the game's JSON files, each an object; a missing one, or one that is not a JSON
    // object, is reported and gives null, so callers fall back on what they do without it.
    Json ReadJsonObject(std::string_view name) const;

    // Tells of a file the game could not use, once per name: one line on standard error
    // naming the file, and an entry in Problems() for the game to show, both valid UTF-8
    // whatever bytes of the file the reason quotes. Copies of these resources share the list.
    void Report(std::string_view name, std::string what) const;
    const std::vector<AssetProblem>& Problems() const { return *problems_; }

private:
    std::optional<std::filesystem::path> Find(std::string_view name) const;

    std::filesystem::path folder_;
    std::shared_ptr<std::vector<AssetProblem>> problems_ =
        std::make_shared<std::vector<AssetProblem>>();
};

}  // namespace ww
