// What the game asks of the phone it runs on: the local clock, the system language, the
// version string, opening a web page, quitting and the data folder. The SDL front end and
// the headless runner each provide one; the game only sees this interface.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace ww {

// The languages the game is translated into, by the names of its text files.
inline constexpr std::array<std::string_view, 13> kLanguageNames = {
    "English", "Korean",  "Japanese", "ChineseSimplified", "ChineseTraditional",
    "German",  "French",  "Spanish",  "Portuguese",        "Russian",
    "Italian", "Vietnamese", "Indonesian"};

// The game's language for a locale code such as "ko", "zh-Hant", "zh_TW", "pt_BR" or
// "de_DE.UTF-8". Chinese follows its script (Hans, Hant); without one it is Traditional for
// Taiwan, Hong Kong and Macau and Simplified elsewhere. Anything else unknown is "English".
std::string LanguageFromLocale(std::string_view locale);

class Device {
public:
    virtual ~Device() = default;

    // The local wall clock, to the second.
    virtual DateTime Now() const = 0;
    // One of kLanguageNames.
    virtual std::string SystemLanguage() const = 0;
    // The version this build was made as (WHISKERWALL_VERSION).
    virtual std::string Version() const;
    // Hands a web address to the system browser.
    virtual void OpenUrl(std::string url) = 0;
    // Asks the application to end after the current frame.
    virtual void Quit() = 0;
    // Where the save file and settings live.
    virtual std::filesystem::path DataFolder() const = 0;
};

// The device of the headless runner and the tests: a clock that starts where it is set and
// moves only with simulated time, a settable language, and a record of URLs and quits.
class HeadlessDevice : public Device {
public:
    // The clock starts at 2024-01-01 00:00:00 so that runs without a `clock` line repeat.
    explicit HeadlessDevice(std::filesystem::path dataFolder);

    DateTime Now() const override { return clock_; }
    std::string SystemLanguage() const override { return language_; }
    void OpenUrl(std::string url) override { openedUrls_.push_back(std::move(url)); }
    void Quit() override { ++quitRequests_; }
    std::filesystem::path DataFolder() const override { return dataFolder_; }

    // Clock. Advance moves it by real seconds; fractions add up across calls, so sixty
    // frames of 1/60 s move it exactly one second. Negative or non-finite time is ignored.
    void SetClock(DateTime now);
    void Advance(double realSeconds);

    void SetLanguage(std::string language) { language_ = std::move(language); }
    // Pretends to be another build, to see a record migrated.
    std::string Version() const override { return version_.empty() ? Device::Version() : version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }

    // What the game asked for.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    int QuitRequests() const { return quitRequests_; }

private:
    std::filesystem::path dataFolder_;
    DateTime clock_{2024, 1, 1, 0, 0, 0};
    double pendingSeconds_ = 0;  // real time not yet a whole second
    std::string language_ = "English";
    std::string version_;
    std::vector<std::string> openedUrls_;
    int quitRequests_ = 0;
};

}  // namespace ww
