/*
 * Turns asset names into files under one folder, chosen at construction, and reads them as text or
 * JSON. Lookups go through Find, which vets the name with InsideName before touching the disk, so
 * existence checks, reads and paths agree on which file a name means. Found paths are not cached,
 * so each call looks again. Failure surfaces as an empty optional from ReadText, an exception from
 * Require, or a reported problem and a null document from ReadJsonObject.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/file_io.h"

namespace ww {

namespace {

// The name as a path inside the folder, or nothing for one that could reach outside it.
std::optional<std::filesystem::path> InsideName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path path(name);
    // Joining a rooted path with `/` would discard the folder on the left, so such a name must be
    // refused before Find joins it.
    if (path.has_root_path()) return std::nullopt;
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return path;
}

bool IsFolder(const std::filesystem::path& path) {
    // The error_code overload makes a failed lookup count as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

AssetSearch AssetSearch::FromProcess(std::filesystem::path explicitFolder) {
    AssetSearch search;
    search.explicitFolder = std::move(explicitFolder);
    if (const char* environment = std::getenv("WHISKERWALL_ASSETS"))
        search.environmentFolder = environment;
    std::error_code error;
    // On failure this gives an empty path, which makes FindAssetsFolder skip the folders beside
    // the executable.
    search.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    search.sourceFolder = WHISKERWALL_SOURCE_ASSETS;
    return search;
}

std::filesystem::path FindAssetsFolder(const AssetSearch& search) {
    if (!search.explicitFolder.empty()) return search.explicitFolder;
    if (!search.environmentFolder.empty()) return search.environmentFolder;
    if (!search.executable.empty()) {
        const std::filesystem::path beside = search.executable.parent_path();
        // For /opt/bin/game these are /opt/bin/assets, then /opt/share/whiskerwall/assets once the
        // ".." is folded away.
        for (const std::filesystem::path& candidate :
             {beside / "assets", (beside / "../share/whiskerwall/assets").lexically_normal()})
            if (IsFolder(candidate)) return candidate;
    }
    return search.sourceFolder;
}

Resources::Resources(std::filesystem::path explicitFolder)
    : folder_(FindAssetsFolder(AssetSearch::FromProcess(std::move(explicitFolder)))) {}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const {
    const std::optional<std::filesystem::path> inside = InsideName(name);
    if (!inside) return std::nullopt;
    std::filesystem::path path = folder_ / *inside;
    if (IsFile(path)) return path;
    // "Map/3" goes on to try "Map/3.json"; "Map/3.txt" stops here.
    if (inside->has_extension()) return std::nullopt;
    // `+=` extends the last part of the path, where `/=` would add a new one.
    path += ".json";
    if (IsFile(path)) return path;
    return std::nullopt;
}

bool Resources::Exists(std::string_view name) const { return Find(name).has_value(); }

std::optional<std::string> Resources::ReadText(std::string_view name) const {
    const std::optional<std::filesystem::path> path = Find(name);
    if (!path) return std::nullopt;
    return ReadWholeFile(*path);
}

std::string Resources::Require(std::string_view name) const {
    if (std::optional<std::string> text = ReadText(name)) return std::move(*text);
    throw MissingAsset("missing asset \"" + std::string(name) + "\" (looked in " +
                       folder_.string() + ")");
}

std::filesystem::path Resources::PathOf(std::string_view name) const {
    if (std::optional<std::filesystem::path> found = Find(name)) return *found;
    // Find gives nothing for both absent and refused names, so the name is vetted again to tell
    // them apart.
    const std::optional<std::filesystem::path> inside = InsideName(name);
    return inside ? folder_ / *inside : std::filesystem::path();
}

Json Resources::ReadJsonObject(std::string_view name) const {
    const std::optional<std::string> text = ReadText(name);
    if (!text) {
        Report(name, "is missing (looked in " + folder_.string() + ")");
        return nullptr;
    }
    try {
        Json doc = Json::parse(*text);
        if (doc.is_object()) return doc;
        Report(name, "is damaged: not a JSON object");
        return nullptr;
    } catch (const Json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 3, ...": the part after the tag.
        const std::string why = error.what();
        const size_t tag = why.find("] ");
        Report(name, "is damaged: " + (tag == std::string::npos ? why : why.substr(tag + 2)));
        return nullptr;
    }
}

void Resources::Report(std::string_view name, std::string what) const {
    // Names are compared as passed, so "Map/3" and "Map/3.json" count separately; the first
    // problem told for a name is the one kept.
    const bool told = std::any_of(problems_->begin(), problems_->end(),
                                  [name](const AssetProblem& p) { return p.name == name; });
    if (told) return;
    std::cerr << "whiskerwall: game file \"" << name << "\" " << what << "\n";
    problems_->push_back({std::string(name), std::move(what)});
}

}  // namespace ww
