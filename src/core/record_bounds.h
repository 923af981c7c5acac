// How far the player record's counters can grow in play. The repair holds a loaded record
// within these, and the rules that raise a counter stop there, so no price, reward or
// count built from them can run past 32 bits.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ww {

// Ten million stages is decades of play at a stage every half minute.
inline constexpr int kMostStage = 10'000'000;
inline constexpr int kBossesByMostStage = kMostStage / 5;

// Every boss raises the summon price by 4, the kill pay by 1 and the boss pay by 20.
inline constexpr int kStartMakeCash = 4;
inline constexpr int kMakeCashPerBoss = 4;
inline constexpr int kMostMakeCash = kStartMakeCash + kMakeCashPerBoss * kBossesByMostStage;
inline constexpr int kStartDropCash = 1;
inline constexpr int kMostDropCash = kStartDropCash + kBossesByMostStage;
inline constexpr int kStartBossDropCash = 30;
inline constexpr int kBossDropCashPerBoss = 20;
inline constexpr int kMostBossDropCash =
    kStartBossDropCash + kBossDropCashPerBoss * kBossesByMostStage;

// Damage grows by half per grade, so grades beyond this only overflow the damage rule; a
// summon may come out one grade above the summon grade.
inline constexpr int kMaxGrade = 10000;
inline constexpr int kMostMakeGrade = kMaxGrade - 1;

// Each rebirth takes the whole campaign.
inline constexpr int kMostRebirths = 100'000;
inline constexpr int kMostChapter = 999;
// The board's slots, which the slot counters and the slot cards open one by one.
inline constexpr int kMakeSlotCount = 15;   // ids 0-14
inline constexpr int kFieldSlotCount = 12;  // ids 15-26
// Boxes waiting to be opened, watched advertisements, card copies and card values.
inline constexpr int kMostBoxes = 100'000;
inline constexpr int kMostBoxDraws = 8;  // draws after the first that any box makes
inline constexpr int kMostAds = 1'000'000;
inline constexpr int kMostCopies = 1'000'000;
inline constexpr int kMostCardDamage = 1'000'000;  // damage at level 1 and per level
inline constexpr float kMostCardValue = 1'000'000;  // speeds, ranges and skill values

// `value` + `step`, held within `most`.
inline int RaisedTo(int value, std::int64_t step, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + step, INT_MIN, most));
}

}  // namespace ww
