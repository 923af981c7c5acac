/*
 * Compares a snapshot of the folder with the one taken when the last write began, and starts a
 * browser write when they differ. busy_ lets one write run at a time; Finished must be called to
 * release it.
 */
#include "app/web/idb_flush.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <system_error>

namespace ww::web {
namespace {

EM_JS(void, ww_sync_out, (), { WhiskerwallPage.storage.write(); });

}  // namespace

IdbFlush::IdbFlush(std::filesystem::path folder) : folder_(std::move(folder)), written_(Look()) {}

std::map<std::string, std::string> IdbFlush::Look() const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty map instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        struct stat info {};
        if (stat(entry.path().c_str(), &info) != 0) continue;
        files[entry.path().filename().string()] =
            std::to_string(info.st_size) + "@" + std::to_string(info.st_mtim.tv_sec) + "." +
            std::to_string(info.st_mtim.tv_nsec);
    }
    return files;
}

void IdbFlush::AfterFrame() {
    if (busy_) return;
    std::map<std::string, std::string> now = Look();
    if (now == written_) return;
    // Recorded at the start of the write, so a file changed while it runs differs at the next
    // look.
    written_ = std::move(now);
    Start();
}

void IdbFlush::Now() {
    written_ = Look();
    if (busy_) again_ = true;
    else Start();
}

void IdbFlush::Start() {
    busy_ = true;
    again_ = false;
    ++writes_;
    ww_sync_out();
}

void IdbFlush::Finished(bool ok) {
    busy_ = false;
    if (!ok) ++failures_;
    if (again_) Start();
    // Changes made while the write ran are seen by the next frame's look.
    else AfterFrame();
}

}  // namespace ww::web
