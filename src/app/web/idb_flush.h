// Keeps the page's data folder (an IndexedDB-backed file system) written through to the
// browser's storage. The game writes its save and settings files as it does everywhere,
// crash-safe and with a backup; after every frame this notices a changed folder and hands it
// to IndexedDB, one write at a time, with a last one for changes made meanwhile.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace ww::web {

class IdbFlush {
public:
    explicit IdbFlush(std::filesystem::path folder);

    // Starts a write when the folder changed since the last one began.
    void AfterFrame();
    // Writes now whatever changed (the page is being hidden or closed).
    void Now();
    // The browser finished a write; `ok` false when it refused it.
    void Finished(bool ok);

    int Writes() const { return writes_; }
    int Failures() const { return failures_; }

private:
    // Every file of the folder with its size and change time.
    std::map<std::string, std::string> Look() const;
    void Start();

    std::filesystem::path folder_;
    std::map<std::string, std::string> written_;
    bool busy_ = false;
    bool again_ = false;
    int writes_ = 0;
    int failures_ = 0;
};

}  // namespace ww::web
