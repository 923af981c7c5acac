#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace ww {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Closes the descriptor when the read or write using it is over, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports whether the close (the last chance for a write error) worked.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

// Plain reads rather than a stream: a stream opens a folder happily and reads it as empty.
FileRead ReadFile(const std::filesystem::path& path, std::size_t mostBytes) {
    // Without O_NONBLOCK, opening a pipe waits for a writer; a regular file reads the same.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return {std::nullopt, errno == ENOENT ? "missing" : "unreadable"};
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return {std::nullopt, "unreadable"};
    if (!S_ISREG(status.st_mode)) return {std::nullopt, "not a regular file"};
    const std::string tooLarge = "larger than " + SizeText(mostBytes);
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return {std::nullopt, tooLarge};
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n == 0) return {std::move(bytes), {}};
        if (n > 0) {
            // A file still growing while it is read.
            if (bytes.size() + static_cast<size_t>(n) > mostBytes) return {std::nullopt, tooLarge};
            bytes.append(chunk, static_cast<size_t>(n));
        } else if (errno != EINTR) {
            return {std::nullopt, "unreadable"};
        }
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t mostBytes) {
    return ReadFile(path, mostBytes).bytes;
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024, kMega = kKilo * kKilo;
    if (bytes >= kMega && bytes % kMega == 0) return std::to_string(bytes / kMega) + " MB";
    if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return false;
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    const bool closed = file.Close();
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace ww
