// Repairs a loaded player record so the rest of the game can trust its shape: the lists hold
// one entry per card, slot and offer, the arrays have their lengths, and the few values that
// could hang or crash a rule are in range. A damaged part takes its starting value.
#pragma once

#include <string>
#include <vector>

#include "core/player_record.h"

namespace ww {

// What was repaired, as field paths in record order ("bossHpstr", "slotDatas[3]",
// "cardDatas[5].level"); empty when the record was sound. A list path without an index
// ("cardDatas") means entries were put back in id order or extra ones dropped.
struct RepairReport {
    std::vector<std::string> repaired;
};

// Holds every counter, and every entry of the int arrays, within what play can reach
// (core/record_bounds.h), then checks, in record order:
// - enemyHpstr, bossHpstr: a positive decimal integer (digits only, not all zeros);
// - sfxVolume, bgmVolume: finite; held within 0..1;
// - firstTutorial 9, stageDescs 5, boostTimes 3, newCnt 7, bgs 6 entries;
// - logOutTimes, dayShopResetTime, freeboxTime, returnPaidTimes: six entries naming a real
//   moment;
// - selectCats: cat card ids 0-23 without repeats, the first four kept; {0} when none is left;
// - dayShopDatas: 5 offers (extra ones dropped, missing ones from the starting offers), their
//   counts, flags and prices in range;
// - slotDatas: each slot id 0-26 at its index, missing ones empty; a slot whose isCat is not 0
//   or 1, or that holds a cat with a card id outside 0-23 or a grade outside 1-10000, is
//   emptied;
// - cardDatas: each card id 0-27 at its index, missing ones from the starting table; maxLevel
//   within 1 and the starting maxLevel, else the starting one; level held within
//   1..maxLevel; copies, rarity, damage and skill values held in range;
// - openItem: a box kind, and draws within what a box makes.
// An entry at its right index whose id alone is garbled keeps its values under its index's id.
// Everything else stays as loaded.
RepairReport RepairRecord(MyInfo& info);

// Why a record read from a save is damaged rather than mended: it lacks one of the keys that
// say how far the player has come (chapter, stage, rebirthCnt), or holds a stage before the
// first, a negative chapter or rebirth count. Such a record is not a new player; read with
// its starting values it would start the player over and then push the good backup out.
// Empty for a record whose progress is intact.
std::string ProgressDamage(const MyInfo& info, const std::vector<std::string>& missingKeys);

}  // namespace ww
