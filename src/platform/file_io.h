// Whole-file reads and crash-safe whole-file writes for the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new
// file: writes a temporary file in the same folder, flushes it to disk, renames it over `path`
// (the rename is atomic, so either name always leads to a whole file). Returns false,
// leaving `path` untouched, when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ww
