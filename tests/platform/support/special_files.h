// Things in a file's place that are not a plain file of sensible size: a reader must refuse
// each without waiting on it or taking it in whole.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ww {

enum class SpecialFile {
    Pipe,        // a named pipe no one writes into: a plain open waits for ever
    ZeroDevice,  // a link to /dev/zero: reading to the end never ends
    Huge,        // 400 MB, sparse so that it takes no disk
};

// Puts one in place of `path`, which must not exist yet.
inline void MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind) {
    switch (kind) {
        case SpecialFile::Pipe:
            if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("no pipe");
            return;
        case SpecialFile::ZeroDevice:
            std::filesystem::create_symlink("/dev/zero", path);
            return;
        case SpecialFile::Huge:
            std::ofstream(path).put('{');
            std::filesystem::resize_file(path, std::uintmax_t{400} << 20);
            return;
    }
}

}  // namespace ww
