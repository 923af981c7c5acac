// whiskerwall: the game in a window.
//   whiskerwall [--window WxH] [--data-dir DIR] [--screenshot FILE] [--frames N]
//               [--tap-at X,Y@FRAME]... [--debug]
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/sdl/app.h"
#include "app/sdl/options.h"
#include "app/sdl/sdl_libraries.h"
#include "app/sdl/window.h"

namespace {

constexpr int kUsage = 2;

}  // namespace

// Exits with 2 for a bad command line or an unusable data folder and with 1 when SDL or the window
// fails to start. Errors are tested before help, so a faulty line that also asks for help still
// fails.
int main(int argc, char** argv) {
    const ww::sdl::ParsedOptions parsed =
        ww::sdl::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "whiskerwall: " << parsed.error << "\n" << ww::sdl::UsageText();
        return kUsage;
    }
    if (parsed.options.help) {
        std::cout << ww::sdl::UsageText();
        return 0;
    }
    const ww::sdl::Options& options = parsed.options;

    // Locals are destroyed in reverse order, so this must stay declared ahead of the window and
    // the app to outlive both.
    ww::sdl::SdlLibraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries.Ready()) {
        std::cerr << "whiskerwall: " << libraries.Error() << "\n";
        return 1;
    }
    std::filesystem::path data = options.dataFolder;
    if (data.empty()) data = ww::sdl::SdlDevice::DefaultDataFolder();
    std::error_code ec;
    // The error code is ignored because the directory test below decides, whether the folder was
    // just made or already existed.
    if (!data.empty()) std::filesystem::create_directories(data, ec);
    if (data.empty() || !std::filesystem::is_directory(data)) {
        std::cerr << "whiskerwall: cannot use data folder " << data << "\n";
        return kUsage;
    }
    std::string error;
    const std::unique_ptr<ww::sdl::Window> window =
        ww::sdl::Window::Open(options.windowWidth, options.windowHeight, error);
    if (!window) {
        std::cerr << "whiskerwall: " << error << "\n";
        return 1;
    }
    ww::sdl::App app(*window, options, data);
    return app.Run();
}
