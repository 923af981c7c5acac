// whiskerwall-sim: the headless runner, and the save-file tool for support.
//   whiskerwall-sim --data-dir DIR --script FILE
//   whiskerwall-sim save decode FILE
//   whiskerwall-sim save encode JSON OUT
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim/runner.h"
#include "app/sim/script.h"
#include "core/save_file.h"
#include "platform/file_io.h"

namespace {

constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: whiskerwall-sim --data-dir DIR --script FILE\n"
                 "       whiskerwall-sim save decode FILE\n"
                 "       whiskerwall-sim save encode JSON OUT\n";
    return kUsage;
}

int SaveTool(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[1] == "decode") {
        const auto text = ww::ReadWholeFile(args[2]);
        if (!text) {
            std::cerr << "cannot read " << args[2] << "\n";
            return 1;
        }
        const ww::TextResult json = ww::DecodeSaveTextToJson(*text);
        if (!json.text) {
            std::cerr << args[2] << ": " << json.error << "\n";
            return 1;
        }
        std::cout << *json.text << "\n";
        return 0;
    }
    if (args.size() == 4 && args[1] == "encode") {
        const auto json = ww::ReadWholeFile(args[2]);
        if (!json) {
            std::cerr << "cannot read " << args[2] << "\n";
            return 1;
        }
        const ww::TextResult save = ww::JsonToSaveText(*json);
        if (!save.text) {
            std::cerr << args[2] << ": " << save.error << "\n";
            return 1;
        }
        if (!ww::WriteFileAtomically(args[3], *save.text)) {
            std::cerr << "cannot write " << args[3] << "\n";
            return 1;
        }
        return 0;
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "save") return SaveTool(args);

    std::filesystem::path dataDir, scriptFile;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) dataDir = args[++i];
        else if (args[i] == "--script" && i + 1 < args.size()) scriptFile = args[++i];
        else return Usage();
    }
    if (dataDir.empty() || scriptFile.empty()) return Usage();

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir)) {
        std::cerr << "cannot use data folder " << dataDir << "\n";
        return kUsage;
    }
    const auto text = ww::ReadWholeFile(scriptFile);
    if (!text) {
        std::cerr << "cannot read script " << scriptFile << "\n";
        return kUsage;
    }
    ww::sim::Runner runner(dataDir, scriptFile.parent_path(), std::cout, std::cerr);
    return runner.Run(ww::sim::ParseScript(*text));
}
