// The recipes, one function per clip, and the levels they are finished at. Hits play many
// times a second in battle, so they sit well below the one-off effects.
#pragma once

#include "synth/sound.h"

namespace ww::synth {

inline constexpr double kEffectPeakDb = -3;
inline constexpr double kSoftPeakDb = -5;
inline constexpr double kGrandHitPeakDb = -7;
inline constexpr double kHitPeakDb = -10;
inline constexpr double kSwishPeakDb = -12;
inline constexpr double kMusicRmsDb = -16;  // about -14 LUFS
inline constexpr double kMusicCeilingDb = -1;

// Board and buttons.
Sound Button();
Sound MakeCat();
Sound Union();
Sound SetSlot();
Sound CatReturn();
Sound ReCycle();

// Battle: the swing and each element's hit, plain and for legend cats.
Sound Attack();
Sound Fire();
Sound Poison();
Sound Ice();
Sound Wind();
Sound Electric();
Sound Dark();
Sound Fire2();
Sound Poison2();
Sound Ice2();
Sound Wind2();
Sound Electric2();
Sound Dark2();

// Rewards and moments.
Sound StageClear();
Sound StageFail();
Sound ShopValue();
Sound Ufo();
Sound BoxOpen();
Sound ItemResult();
Sound GetLegend();
Sound CardLevelUp();

// The background music loop.
Sound Music();

}  // namespace ww::synth
