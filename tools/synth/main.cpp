// whiskerwall-synth OUTPUT_FOLDER NAME...: writes OUTPUT_FOLDER/<NAME>.wav for each name.
// The build passes every clip it expects; a name the catalogue lacks, or a clip the build
// forgot, stops it, so the two lists cannot drift apart.
#include "synth/catalogue.h"
#include "synth/wav.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    using namespace ww::synth;
    if (argc < 3) {
        std::cerr << "usage: whiskerwall-synth OUTPUT_FOLDER NAME...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string_view> names(argv + 2, argv + argc);
    const std::set<std::string_view> asked(names.begin(), names.end());
    bool complete = true;
    for (const Recipe& recipe : Catalogue()) {
        if (!asked.contains(recipe.name)) {
            std::cerr << "whiskerwall-synth: the build's list of clips lacks " << recipe.name
                      << '\n';
            complete = false;
        }
    }
    for (const std::string_view name : names) {
        if (!FindRecipe(name)) {
            std::cerr << "whiskerwall-synth: no recipe for " << name << '\n';
            complete = false;
        }
    }
    if (!complete) return 1;

    try {
        std::filesystem::create_directories(folder);
        for (const std::string_view name : names)
            WriteWav(FindRecipe(name)->make(), folder / (std::string(name) + ".wav"));
    } catch (const std::exception& error) {
        std::cerr << "whiskerwall-synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
