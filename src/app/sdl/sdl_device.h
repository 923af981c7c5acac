// The phone (or desktop) as the game sees it through SDL: the local clock, the system
// language from the preferred locales, the browser, the quit request and the data folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"

namespace ww::sdl {

class SdlDevice : public Device {
public:
    explicit SdlDevice(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    DateTime Now() const override;
    std::string SystemLanguage() const override;
    void OpenUrl(std::string url) override;
    void Quit() override { quitRequested_ = true; }
    std::filesystem::path DataFolder() const override { return dataFolder_; }

    bool QuitRequested() const { return quitRequested_; }

    // SDL's per-user folder for the game, or empty when SDL has none.
    static std::filesystem::path DefaultDataFolder();

private:
    std::filesystem::path dataFolder_;
    bool quitRequested_ = false;
};

}  // namespace ww::sdl
