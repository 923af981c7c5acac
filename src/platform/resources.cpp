/*
 * Settles on one assets folder when a Resources is built and resolves names against it from then
 * on. Find turns a name into a path and Read turns that into bytes or a reason. Require, ReadText
 * and ReadJsonObject build on Read and differ in how they treat a failure: a throw, an empty
 * result, or a Report and null. Reports gather in a list shared between copies.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/utf8.h"

namespace ww {

namespace {

// The name as a path inside the folder, or nothing for one that could reach outside it.
std::optional<std::filesystem::path> InsideName(std::string_view name) {
    // The system ends a path at a NUL, so the file opened would not be the name checked here.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path path(name);
    // Joining a path with an absolute one drops the left side, so such a name would replace the
    // folder.
    if (path.has_root_path()) return std::nullopt;
    // Parts are compared whole: "a..b.json" passes, while "Map/../x.json" is refused although it
    // would stay inside.
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    return path;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Anything there but a folder: a pipe or a device in an asset's place is found, so reading
// it can say what it is.
bool IsEntry(const std::filesystem::path& path) {
    std::error_code error;
    // Follows symbolic links, so a link whose target is gone counts as not found.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

AssetSearch AssetSearch::FromProcess(std::filesystem::path explicitFolder) {
    AssetSearch search;
    search.explicitFolder = std::move(explicitFolder);
    if (const char* environment = std::getenv("WHISKERWALL_ASSETS"))
        search.environmentFolder = environment;
    std::error_code error;
    // On failure this gives an empty path, and FindAssetsFolder then skips the folders near the
    // executable.
    search.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    search.sourceFolder = WHISKERWALL_SOURCE_ASSETS;
    return search;
}

std::filesystem::path FindAssetsFolder(const AssetSearch& search) {
    if (!search.explicitFolder.empty()) return search.explicitFolder;
    if (!search.environmentFolder.empty()) return search.environmentFolder;
    if (!search.executable.empty()) {
        // For /usr/bin/game the candidates are /usr/bin/assets and /usr/share/whiskerwall/assets.
        const std::filesystem::path beside = search.executable.parent_path();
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
    if (IsEntry(path)) return path;
    // The exact name wins; ".json" is tried only for a name without an extension, so "Map/3" can
    // find "Map/3.json" but "level.2" is looked up only as it stands.
    if (inside->has_extension()) return std::nullopt;
    path += ".json";
    if (IsEntry(path)) return path;
    return std::nullopt;
}

bool Resources::Exists(std::string_view name) const {
    const std::optional<std::filesystem::path> path = Find(name);
    // Narrower than Find, which also accepts pipes and devices.
    return path && IsFile(*path);
}

FileRead Resources::Read(std::string_view name, std::size_t mostBytes) const {
    const std::optional<std::filesystem::path> path = Find(name);
    return path ? ReadFile(*path, mostBytes) : FileRead{std::nullopt, "missing"};
}

std::optional<std::string> Resources::ReadText(std::string_view name) const {
    return Read(name).bytes;
}

std::string Resources::Unread(const FileRead& read) const {
    // Depends on the exact word that Read gives for a name not found; with another wording the
    // message would lose the folder.
    if (read.problem == "missing") return "is missing (looked in " + folder_.string() + ")";
    return "is " + read.problem;
}

std::string Resources::Require(std::string_view name) const {
    FileRead read = Read(name);
    if (read.bytes) return std::move(*read.bytes);
    throw MissingAsset("asset \"" + std::string(name) + "\" " + Unread(read));
}

std::filesystem::path Resources::PathOf(std::string_view name) const {
    if (std::optional<std::filesystem::path> found = Find(name)) return *found;
    // Nothing was found, so the name is joined as given, without ".json" added.
    const std::optional<std::filesystem::path> inside = InsideName(name);
    return inside ? folder_ / *inside : std::filesystem::path();
}

Json Resources::ReadJsonObject(std::string_view name) const {
    const FileRead read = Read(name);
    if (!read.bytes) {
        Report(name, Unread(read));
        return nullptr;
    }
    std::string why;
    std::optional<Json> doc = ParseJson(*read.bytes, &why);
    if (doc && doc->is_object()) return std::move(*doc);
    // A set `doc` here parsed but is an array or a plain value; `why` matters only when parsing
    // failed.
    Report(name, "is damaged: " + (doc ? std::string("not a JSON object") : why));
    return nullptr;
}

void Resources::Report(std::string_view name, std::string what) const {
    // A parse error quotes the bytes it stopped at, which need not be text at all.
    AssetProblem problem{ValidUtf8(name), ValidUtf8(what)};
    // Compares the cleaned name, since that is what the list stores; a raw name with invalid bytes
    // would never match and would be reported each time. The first reason given for a name is the
    // one kept.
    const bool told = std::any_of(problems_->begin(), problems_->end(),
                                  [&](const AssetProblem& p) { return p.name == problem.name; });
    if (told) return;
    std::cerr << "whiskerwall: game file \"" << problem.name << "\" " << problem.what << "\n";
    problems_->push_back(std::move(problem));
}

}  // namespace ww
