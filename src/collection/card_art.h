// The pictures of the card screens by card, rarity and element, so that every screen that
// shows a card (the collection, its panels, the box and shop reveals) draws it alike.
#pragma once

#include <array>
#include <string>

#include "platform/math.h"

namespace ww {

// Card id -> its picture: the cat for cards 0-23, the upgrade card's emblem for 24-27.
inline std::string CardSprite(int id) {
    static constexpr std::array<const char*, 4> kUpgrade{"upgrade_grade", "upgrade_slot",
                                                         "upgrade_summon", "upgrade_merge"};
    if (id >= 24 && id < 28) return std::string("Sprite/") + kUpgrade[id - 24];
    return "Sprite/cat_" + std::to_string(id);
}

// By rarity 0-3: the tile frame, and the small gem beside the rarity name.
inline constexpr std::array<const char*, 4> kFrameSprites{
    "Sprite/frame_normal", "Sprite/frame_rare", "Sprite/frame_epic", "Sprite/frame_legend"};
inline constexpr std::array<const char*, 4> kRaritySprites{
    "Sprite/rarity_normal", "Sprite/rarity_rare", "Sprite/rarity_epic", "Sprite/rarity_legend"};

// By rarity, the colour of its name: normal grey, rare blue, epic purple, legend gold.
inline constexpr std::array<Color, 4> kRarityColors{Color::Rgb(0xc9c9d1), Color::Rgb(0x4fa8ff),
                                                    Color::Rgb(0xb072ff), Color::Rgb(0xffc83d)};

// By element index 0-5 (fire ... dark): its icon, and the card outline in its colour.
inline constexpr std::array<const char*, 6> kElementSprites{
    "Sprite/element_fire", "Sprite/element_poison",   "Sprite/element_ice",
    "Sprite/element_wind", "Sprite/element_electric", "Sprite/element_dark"};
inline constexpr std::array<const char*, 6> kOutlineSprites{
    "Sprite/outline_fire", "Sprite/outline_poison",   "Sprite/outline_ice",
    "Sprite/outline_wind", "Sprite/outline_electric", "Sprite/outline_dark"};

}  // namespace ww
