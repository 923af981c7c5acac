/*
 * Keeps one fixed table of clip names and the functions that make them, which Catalogue lends out
 * whole and FindRecipe searches by name.
 */
#include "synth/catalogue.h"

#include "synth/recipes.h"

#include <array>

namespace ww::synth {

namespace {

// Keep 28 in step with the list: a missing entry would compile as an empty name with a null make.
constexpr std::array<Recipe, 28> kRecipes{{
    {"Button", Button},
    {"MakeCat", MakeCat},
    {"Union", Union},
    {"SetSlot", SetSlot},
    {"CatReturn", CatReturn},
    {"ReCycle", ReCycle},
    {"Attack", Attack},
    {"Fire", Fire},
    {"Poison", Poison},
    {"Ice", Ice},
    {"Wind", Wind},
    {"Electric", Electric},
    {"Dark", Dark},
    {"Fire2", Fire2},
    {"Poison2", Poison2},
    {"Ice2", Ice2},
    {"Wind2", Wind2},
    {"Electric2", Electric2},
    {"Dark2", Dark2},
    {"StageClear", StageClear},
    {"StageFail", StageFail},
    {"ShopValue", ShopValue},
    {"UFO", Ufo},
    {"BoxOpen", BoxOpen},
    {"ItemResult", ItemResult},
    {"GetLegend", GetLegend},
    {"CardLevelUp", CardLevelUp},
    {"BGM", Music},
}};

}  // namespace

// The table is static, so the span and FindRecipe's pointers never dangle.
std::span<const Recipe> Catalogue() { return kRecipes; }

// Case counts: "UFO" is found, "ufo" gives null.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

}  // namespace ww::synth
