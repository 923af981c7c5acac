// Every clip the game plays, under the name the game asks for it by, with the recipe that
// makes it. The build writes each one to assets/Sound/<name>.wav.
#pragma once

#include "synth/sound.h"

#include <span>
#include <string_view>

namespace ww::synth {

struct Recipe {
    std::string_view name;
    Sound (*make)();  // the finished clip, ready to write
};

std::span<const Recipe> Catalogue();
// Null for a name the catalogue does not have.
const Recipe* FindRecipe(std::string_view name);

}  // namespace ww::synth
