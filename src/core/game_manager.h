// The central controller: owns the player record and the game's running state, and is
// reached from everywhere through Instance. Its operations live in the folder of the
// subsystem they serve (start-up and saving here in core/, summoning in board/, ...).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/stage_state.h"
#include "board/board_state.h"
#include "bonus/bonus_state.h"
#include "collection/collection_state.h"
#include "core/currency_effects_state.h"
#include "core/player_record.h"
#include "core/save_state.h"
#include "numbers/number_format.h"
#include "platform/coroutine.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "shop/shop_state.h"
#include "ui/main_screen_state.h"
#include "ui/notice_banner.h"
#include "ui/panel_stack.h"
#include "ui/tutorial_state.h"

namespace ww {

class Cat;
class CatSlot;
class Enemy;

class GameManager {
public:
    static GameManager* Instance;

    explicit GameManager(Engine& engine);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Life cycle (core/lifecycle.cpp).
    void Awake();  // when the game scene is created
    void Start();  // once every object of the scene has done its own start-up
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void OnDisable();
    // The full reset: the path and the board emptied, the starting record on the first
    // chapter's board, stamped with the moment and saved as the last word of this scene (no
    // later save moment writes over it); then back to the title. A debug control.
    void InitBtnClick();

    // The save file (core/game_save.cpp).
    void SaveMyInfo();
    // The save of the moments the game may end (pause, focus lost, quit): the cash still
    // flying to its counter is paid first, so closing the game loses none of it.
    void SaveOnLeaving();
    bool Save(const MyInfo& obj, const std::filesystem::path& _path);
    void Load();
    // A new record's dates: the daily shop, the last moment played and the free box all start
    // from now, in the record and in the controller's moments.
    void StartDatesFromNow();
    void TellSaveProblem(const LoadOutcome& outcome) const;
    DateTime GetGoogleDateTime() const;

    // Record upkeep (core/patch.cpp).
    void Patch();
    void GetPercent();
    // Hit points of the current stage from the record's texts and the rebirth count.
    void SetHitPoints();

    // Labels (core/main_labels.cpp).
    void SetText();

    // What start-up did about an unreadable save, told on the first screen (core/game_save.cpp).
    void TellSaveNotice();

    // Currency gain effects (core/currency_effects.cpp). `startPos` is in canvas pixels;
    // `id` 0 cash, 1 stars, 2 diamonds.
    void CashTextProc(int cash);
    void FlyProc(int value, int id, Vec3 startPos);
    void StarProc(int value);
    void BigTextProc(const std::string& str);
    // Pays at once the cash still on its way to the counter; those effects play on and pay
    // nothing more.
    void PayFlyingCash();

    // Panels and navigation (ui/navigation.cpp).
    void EscBtnClick();
    // The top-bar buttons act once the first three stages of the first run are behind.
    bool TopBarOpen() const;
    void CatBtnClick();
    void ShopBtnClick();
    void SettingBtnClick();
    void ChapterBtnClick();

    // Makes a picture blink without end, as the boss light does (ui/small_animations.cpp).
    void FadeInOutAnimation(Node& image);

    // The board (board/slots.cpp): the chapter's layout, opening slots, placing cats with
    // their slot records, and the board's cats as a list.
    void LoadMap();
    void SetMakeSlot();
    void SetFieldSlot();
    void FieldSlotOpen();
    bool IsMakeSlotEmpty() const;
    void CatSetSlot(Cat* cat, CatSlot* catSlot, bool isSound);
    void RemoveSlotData(CatSlot* slot);
    void ChangeSlotDataGrade(Cat* cat, CatSlot* slot);
    std::vector<Cat*> GetCats() const;
    // Every cat in play back in its pool (a lifted or merging one too), every slot empty;
    // the slot records stay as they are.
    void EmptyBoard();
    // The recycle bin takes the summon button's place, or gives it back.
    void ShowRecycleBin(bool shown);
    // A cat of the card from its pool, in the cat container; null for a card that is no cat.
    Cat* AddCat(int cardId);

    // Summoning (board/summon.cpp): the summon button and the board's catch-up to a raised
    // summon grade.
    void MakeBtnClick();
    void MakeGradeUp();

    // Merging (board/merge.cpp).
    // A cat leaving play in the middle of a merge calls the merge off: its partner goes back
    // onto its own slot as it was.
    void UnionBreak(Cat* leaving);

    // Automatic merging and deck changes on the board (board/auto_merge.cpp).
    void AutoMergeAll();
    void MergeBoostOn();
    void ChangeCatID(int posid, int id, int changeid);

    // A cat takes its card's damage and skill values (battle/cat_damage.cpp).
    void SetStandardDamage(Cat& cat);

    // Combat (battle/enemy_pool.cpp): the electric chain along the progress order.
    std::vector<Enemy*> Electric(Cat* cat, Enemy* enemy, int cnt);
    // The progress order, refreshed every frame (battle/enemy_pool.cpp).
    void SortEnemies();
    // The enemy pool, the enemies in play, the battle's layers and the boss bar.
    BattleState battle;

    // The stage flow (battle/stage_*.cpp): the stage loop, the clear and its rewards, the
    // failure and the boss-fail mode, the next group of five stages, the chapter's map and
    // background. Balance values come from config/balance.json; the debug controls are in
    // battle/stage_debug.h and battle/enemy_debug.h.
    //
    // Stops the stage loop and begins it again at the stage that `stage` names.
    void RestartStageLoop();
    void StageClear();
    void StageFail();
    // Every enemy in play leaves the path.
    void LeaveAllEnemies();
    void BossRetry();
    void NextStageSet();
    void SetStageDesc();
    bool CheckLastStage() const;
    void ChangeMap();
    void SetBG();
    // Starts the stage loop once the start-up frame has ended.
    Cor WaitFrameCor();
    // The wave, the loop's phase, the hit points and the stage screen's parts.
    StageState stageFlow;

    Engine& engine;
    // The message under the top bar (ui/notice_banner.cpp); declared after `engine`, which it
    // is made with.
    NoticeBanner notice{engine};

    // The record, and its file with what start-up and the last save made of it.
    MyInfo myInfo;
    SaveState saving;

    // Values derived from the record at start-up.
    NumberSymbols numberSymbol{};
    DateTime currentTime;

    // The open panels, which pause the game.
    PanelStack panels;

    // Reward boxes (shop/box_rewards.cpp): the box screen and the odds panel; opening the next
    // pending box, finishing an opening a quit cut short, and card copies reaching the record
    // without counting the card as new, for the cats the stages unlock.
    void CheckBox();
    void CheckItem();
    void GiveCardCopies(int cardId, int cnt);
    // A pop-up (a new cat, a hint, a gift) waits while a box is being opened: shown at once
    // otherwise, and in the order asked for once the last pending box has closed.
    void ShowAfterBoxes(std::function<void()> show);

    // The shop and the backgrounds (shop/shop_panels.cpp): the main screen's background
    // button; the shop's panels, badge and refill times.
    void BGBtnClick();
    ShopState shop;

    // The daily shop (shop/day_shop*.cpp): a new set of offers drawn into the record.
    void SetDayShopNewItem();

    // Boosts (bonus/boost*.cpp): double cash, double attack speed and automatic merging, by
    // index 0, 1, 2, each bought in 20-minute steps with advertisements. The top bar's three
    // boost buttons with their countdowns, the offer panel, and the one-second clock that
    // keeps `logOutTimes` current. The flags in force are `cashBoost` and `speedBoost` (with
    // the rest of the boosts' and gifts' state, rewarded advertisements included) and
    // `autoMerge` (with the board).
    void BoostBtnClick(int id);
    void SpeedBoostOn();
    Cor TimeCor();
    BonusState bonus;

    // Advertisement gifts (bonus/ufo.cpp, bonus/ad_*_panel.cpp). ShowUFO sends the gift UFO
    // across the screen unless it flies already (`bonus.ufo` shown); the kill reward rolls its
    // 1 in 200 chance and checks the stage before calling it. bonus.adGiftPanel->Open(kind)
    // shows a gift of kind 0-4 (3 and 4 after a lost normal or boss stage);
    // bonus.aDX2Panel->Open(...) offers a daily gift once or doubled for an advertisement.
    void ShowUFO();

    // Coming back and the day change (bonus/return_bonus.cpp, bonus/day_change.cpp). CheckTime
    // (start-up, focus regained) runs the return check a second later: the return gift for
    // whole hours away, the daily reset on another calendar date, `currentTime` taken from
    // the device and the daily reset at each coming midnight. `timeChecked` is set once that
    // check has read `logOutTimes`.
    void CheckTime();
    void ReturnCheck();
    void ReconnectionBonus(int cnt);
    void DayOff();

    // Rebirth (bonus/rebirth.cpp): the campaign starts over with tougher enemies once the
    // rebirth panel's legend boxes are all open; a pending one is finished at start-up.
    void Rebirth();
    void PendingRebirth();

    // The main screen (ui/main_screen.cpp): its root, the top bar's counters and buttons, the
    // summon button, and the panels reached from it.
    MainScreenState home;

    // The currency effects' screen elements (core/currency_effects.cpp).
    CurrencyEffectsState currency;

    // The board (board/*.cpp): its layout, slots, cats, pools and the drag, summon and merge
    // state.
    BoardState board;

    // The tutorial (ui/tutorial.cpp): the finger hints between two board points (world) or
    // two screen points (canvas pixels), the running one kept in fingerRoutine and replaced by
    // the next; ending a step; the step set-up the stage sequence runs at stages 1 to 3 of the
    // first run; the one-time hint panel.
    Cor FingerCor(Vec3 target1, Vec3 target2, float time);
    Cor UIFingerCor(Vec3 target1, Vec3 target2, float time);
    // A hint with its one-line caption ("tutorial" entry `caption`) at the screen point
    // `captionAt`; `target` is the one slot lit while the hint runs (none: no slot is lit).
    void StartFinger(Cor hint, int caption, Vec3 captionAt, const CatSlot* target);
    // Where the summon hint's finger sets off: beside the summon button, wherever it stands.
    Vec3 SummonFingerStart() const;
    void EndTutorialStep(int next);
    void TutorialStageSetUp();
    // The steps' parts in the board's flows: a summon tap, a cat put on a slot, a merge.
    void TutorialSummonTap();
    void TutorialPlaced(const Cat& cat, const CatSlot& slot);
    void TutorialMerged(const Cat& merged);
    TutorialState tutorial;

    // The cat collection (collection/*.cpp): a card by its id, the main screen's new-card
    // badges and their loop, a card's new level reaching its cats on the board, and the
    // collection's screen, its badge and the pop-up for a cat met on the way.
    CardData* GetCardData(int id);
    bool CheckNewCat() const;
    Cor NewImageCor();
    void ChangeStandarDamage(const CardData& data);
    CollectionState collection;

    // Set when the game asks to leave for another scene ("Title" after a reset).
    std::string requestedScene;
};

}  // namespace ww
