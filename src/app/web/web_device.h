// The phone or desktop as the game sees it through the browser: the local clock, the
// language from the browser's preferred languages, a new tab for web pages, the quit request
// and the data folder that the page keeps in IndexedDB.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/device.h"

namespace ww::web {

class WebDevice : public Device {
public:
    explicit WebDevice(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    DateTime Now() const override;
    std::string SystemLanguage() const override;
    void OpenUrl(std::string url) override;
    void Quit() override { quitRequested_ = true; }
    std::filesystem::path DataFolder() const override { return dataFolder_; }

    // A page cannot close itself: the front end takes the request and clears it.
    bool TakeQuitRequest() { return std::exchange(quitRequested_, false); }

private:
    std::filesystem::path dataFolder_;
    bool quitRequested_ = false;
};

}  // namespace ww::web
