// Whole-file reads and crash-safe whole-file writes for the data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ww {

// The most a read takes unless its caller allows less: room for the longest script.
inline constexpr std::size_t kMostReadBytes = std::size_t{64} << 20;

// A whole file's bytes, or why there are none: "missing", "not a regular file", "larger
// than 1 MB" or "unreadable".
struct FileRead {
    std::optional<std::string> bytes;
    std::string problem;
};

// Reads a regular file of at most `mostBytes` whole. Anything else is refused without
// waiting or reading: opening never blocks (a pipe with no writer), a device or a folder is
// not read, and a larger file is not read at all.
FileRead ReadFile(const std::filesystem::path& path, std::size_t mostBytes = kMostReadBytes);

// The bytes alone, or nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t mostBytes = kMostReadBytes);

// "1 MB", "64 KB", "100 bytes": a size limit as the messages above name it.
std::string SizeText(std::size_t bytes);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new
// file: writes a temporary file in the same folder, flushes it to disk, renames it over `path`
// (the rename is atomic, so either name always leads to a whole file). Returns false,
// leaving `path` untouched, when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ww
