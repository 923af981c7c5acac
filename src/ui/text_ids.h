// The places of the texts the screens look up, by group, named after what each text says or
// where it shows (docs/texts.md describes every entry). A table keeps its order for ever, so
// these numbers never change; a new text gets a new number at the end of its group.
#pragma once

namespace ww {

// Group "shop".
inline constexpr int kShopOk = 0;  // the common confirm label
inline constexpr int kShopStars = 1;
inline constexpr int kShopDiamonds = 2;
inline constexpr int kShopRefresh = 8;            // the daily shop's refill button
inline constexpr int kShopFree = 9;               // the free box's and the daily gift's price
inline constexpr int kShopConfirmPurchase = 10;   // the purchase confirmation's title
inline constexpr int kShopBoxContents = 11;       // the box-contents button and panel title
inline constexpr int kShopSoldOut = 21;
inline constexpr int kShopWatchAd = 22;           // the gift panel's video button
inline constexpr int kShopDailyGift = 23;
inline constexpr int kShopClaimTwice = 25;        // the video buttons that double a reward
inline constexpr int kShopStarsShort = 30;        // the warning when Stars are short
inline constexpr int kShopGetStars = 31;          // ... and its button to the star shop
inline constexpr int kShopDiamondLevelUpAsk = 32; // the diamond level-up's question
inline constexpr int kShopDiamondsShort = 33;     // the warning when Diamonds are short
inline constexpr int kShopClose = 34;             // ... and its closing button
inline constexpr int kShopTapToOpen = 35;         // the prompt under the closed reward box

// Group "upgrade".
inline constexpr int kUpgradeLevelUp = 11;
inline constexpr int kUpgradeSell = 12;         // the card panel's button to the sell panel
inline constexpr int kUpgradeSellConfirm = 13;  // the sell panel's own button
inline constexpr int kUpgradeDamage = 17;
inline constexpr int kUpgradeAttackSpeed = 18;
inline constexpr int kUpgradeRange = 19;
inline constexpr int kUpgradeUse = 27;    // put into the deck, or pick a background
inline constexpr int kUpgradeInUse = 28;  // already in the deck, or the background shown
inline constexpr int kUpgradeFirstRarity = 29;  // 29 normal, 30 rare, 31 epic, 32 legend
inline constexpr int kUpgradeDiamondLevelUp = 50;  // the diamond level-up's title
inline constexpr int kUpgradeChangeDeck = 53;
inline constexpr int kUpgradeChangeDeckHelp = 54;

// Group "tutorial".
inline constexpr int kTutorialNewCat = 0;  // the new-cat pop-up's title

// Group "other".
inline constexpr int kOtherStage = 1;         // "Stage " before the stage number
inline constexpr int kOtherWelcomeBack = 2;   // the return bonus's title
inline constexpr int kOtherBoostTitles = 3;   // 3 double cash, 4 double speed, 5 auto merge
inline constexpr int kOtherAutoMerge = 5;     // also the settings' auto-merge switch
inline constexpr int kOtherTimeLeft = 6;      // the boost panel's time caption
inline constexpr int kOtherPlusMinutes = 7;   // the boost panel's video button
inline constexpr int kOtherAdBonus = 8;       // the video count's title
inline constexpr int kOtherCollect = 9;       // the video count's button
inline constexpr int kOtherGiftTitles = 11;   // 11 cash, 12 stars, 13 diamonds
inline constexpr int kOtherWeakerBoss = 14;   // the gift panel after a lost boss
inline constexpr int kOtherNoVideo = 15;      // the warning when no video can be shown
inline constexpr int kOtherQuitQuestion = 16;
inline constexpr int kOtherYes = 17;
inline constexpr int kOtherNo = 18;
inline constexpr int kOtherReviewTitle = 19;
inline constexpr int kOtherRateUs = 20;
inline constexpr int kOtherFinalStageCleared = 21;  // the rebirth panel's title
inline constexpr int kOtherRebirthHelp = 22;
inline constexpr int kOtherRebirth = 23;            // the rebirth panel's button
inline constexpr int kOtherRebirthCount = 24;       // the rebirth panel's count label
inline constexpr int kOtherSettingsRebirths = 25;   // the settings' count label
inline constexpr int kOtherBackgrounds = 26;
inline constexpr int kOtherMusic = 27;
inline constexpr int kOtherSoundEffects = 28;
inline constexpr int kOtherLanguage = 29;
inline constexpr int kOtherStageClear = 30;
inline constexpr int kOtherRewardBox = 31;
inline constexpr int kOtherCash = 38;         // a Cash reward's name
inline constexpr int kOtherTapToStart = 39;

// Entries of the "other" group past the first 45: the boss names (by element: none, fire,
// poison, ice, wind, light, dark), the settings panel's title, its switch's words and version
// label, what each boost does (by boost), and the chapter cards' span.
inline constexpr int kFirstBossName = 45;
inline constexpr int kSettingsTitleText = 52;
inline constexpr int kSwitchOnText = 53;
inline constexpr int kSwitchOffText = 54;
inline constexpr int kVersionText = 55;
inline constexpr int kBoostEffectTexts = 56;  // 56 cash, 57 speed, 58 auto-merge
inline constexpr int kStageSpanText = 59;     // "Stages {0}–{1}"

// Group "chapter".
inline constexpr int kChapterScreenTitle = 0;

}  // namespace ww
