// The controller's start-up, its save moments and the full reset.
#include <algorithm>

#include "battle/bullet.h"
#include "battle/cat.h"
#include "battle/enemy.h"
#include "battle/enemy_pool.h"
#include "battle/stage_screen.h"
#include "board/drag.h"
#include "board/slots.h"
#include "bonus/boost.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/button.h"
#include "platform/layer.h"
#include "ui/audio_manager.h"
#include "ui/main_screen.h"
#include "ui/object_pool_manager.h"

namespace ww {

GameManager* GameManager::Instance = nullptr;

GameManager::GameManager(Engine& engine_) : engine(engine_) { BuildMainScreen(*this); }

GameManager::~GameManager() {
    OnDisable();
    engine.sequences.StopAll(this);
    engine.updates.RemoveAll(this);
    if (home.mainScreen) home.mainScreen->Detach();
    if (home.panelLayer) home.panelLayer->Detach();
    if (board.boardView) board.boardView->Detach();
    if (Instance == this) Instance = nullptr;
}

void GameManager::Awake() {
    // The scales the board's summon, merge and grade animations use; the engine's pacer
    // already caps the frame rate at 60, so nothing is set for it here.
    board.makeVector = {2, 2, 2};
    board.bigVector = {1.5f, 1.5f, 1.5f};
    board.smallVector = {0.8f, 0.8f, 0.8f};
    // Only the cat layer answers the finger's pick-ups.
    engine.physics.NameLayer(kCatLayer, "Cat");
    board.mask = engine.physics.MaskOf("Cat");
    // The first controller keeps the instance; every frame it watches the back key.
    if (!Instance) Instance = this;
    engine.updates.Add(this, [this] {
        if (engine.input.BackKeyDown()) EscBtnClick();
    });
    // The board's touches follow in the same frame.
    engine.updates.Add(this, [this] { BoardUpdate(*this); });
    // The record is read from the device's data folder before anything shows its values.
    saving.path = engine.device.DataFolder();
    myInfo = MyInfo{};
    Load();
    // Before stage 4 of the first campaign every launch starts over, so the guided first
    // run is always played from its beginning.
    if (myInfo.rebirthCnt == 0 && myInfo.stage <= 3) myInfo.Init(engine.settings);
    // The summon button reacts to taps once the first stage is behind the player; until then
    // the guided run unlocks it.
    if (myInfo.stage > 1 || myInfo.rebirthCnt != 0) home.makeBtn->interactable = true;
    // The stored volumes apply before the first sound plays.
    if (AudioManager* audio = AudioManager::Instance) {
        audio->SetVolumeBGM(myInfo.bgmVolume);
        audio->masterVolumeSFX = myInfo.sfxVolume;
    }
    // The daily shop's and the free box's moments come from the record.
    shop.dayShopResetTime = ArrToDateTime(myInfo.dayShopResetTime);
    shop.freeBoxTime = ArrToDateTime(myInfo.freeboxTime);
    // Hit points, then the summon and merge chances the upgrade cards give.
    SetHitPoints();
    GetPercent();
    // The board: its containers, the cat templates and pools, then the chapter's layout.
    BuildBoard(engine, board);
    BuildBattle(*this);
    Bullet::RegisterContacts(engine.physics);
    LoadMap();
    // A rebirth the last launch left pending shows its panel again while legend boxes wait,
    // else the rebirth itself runs; it waits until here because it empties the board, which
    // must be built first (bonus/rebirth.cpp).
    PendingRebirth();
    // The background, the stage boxes and the boss-retry look; the current stage's box gives
    // the stage its element (battle/stage_screen.cpp).
    StageScreenStartUp(*this);
    // Only the slots the record has opened take cats.
    SetFieldSlot();
    SetMakeSlot();
    // The letter suffixes of the short number forms, before any counter is written.
    numberSymbol = BuildNumberSymbols();
    // Every cat template takes its card's values, so restored and summoned cats fight at
    // their card's level.
    for (size_t card = 0; card < board.allCats.size() && card < myInfo.cardDatas.size(); ++card)
        board.allCats[card]->SetInfo(myInfo.cardDatas[card]);
    // The saved board comes back slot by slot; when every open summon slot is taken, the
    // recycle bin stands in for the summon button so the player can sell.
    RestoreSlotCats(*this);
    if (!IsMakeSlotEmpty()) ShowRecycleBin(true);
    // A record written by another version is migrated last, once everything it may touch
    // is in place.
    if (myInfo.Version != engine.device.Version()) Patch();
}

void GameManager::Start() {
    // The return gift and the day change are checked a second from now
    // (bonus/return_bonus.cpp); the counters show the record's values at once.
    CheckTime();
    SetText();
    // The one-second clock starts, and the boosts resume where they stopped (bonus/boost.cpp).
    StartBoosts(*this);
    // The stage sequence begins at the end of this frame, once every start-up step has run.
    engine.sequences.Start(WaitFrameCor(), this);
    // The new-card badges keep themselves up to date from now on.
    engine.sequences.Start(NewImageCor(), this);
    // Unopened boxes are offered, except during a rebirth, which opens its own; an opening
    // the application's end cut short is finished.
    if (myInfo.isRebirth == 0) CheckBox();
    CheckItem();
    // The reward gauge shows the current stage's place in its group; then the notices of a
    // repaired save and of damaged game files.
    SetRewardGauge(*this);
    TellSaveNotice();
    notice.WatchAssetProblems();
}

void GameManager::OnApplicationPause(bool) { SaveOnLeaving(); }

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveOnLeaving();
    // Back in front: CheckTime a second of real time later (it then waits a second more).
    else engine.sequences.DelayCall(1, [this] { CheckTime(); }, /*realTime=*/true, this);
}

void GameManager::OnApplicationQuit() { SaveOnLeaving(); }

void GameManager::OnDisable() { SaveOnLeaving(); }

void GameManager::InitBtnClick() {
    // The stage flow, the clock, the badge loop and the delayed steps end here; whatever else
    // is still under way in the last frame before the title is not saved.
    engine.sequences.StopAll(this);
    // Every enemy leaves the path and every cat goes back to its pool, the one under the
    // finger too; the list of the living starts empty.
    LeaveAllEnemies();
    EmptyBoard();
    battle.aliveEnemies = {};
    // The record takes its starting values (Init keeps the chances, the videos counted and the
    // rebirth and failed-stage marks, as it does for the first stages' start-over), and the
    // hit points follow them.
    myInfo.Init(engine.settings);
    SetHitPoints();
    // The first chapter's board, the first stage boxes and the counters.
    ChangeMap();
    SetStageDesc();
    SetText();
    // The dates start from now; the fresh record is saved before the title comes back.
    StartDatesFromNow();
    Save(myInfo, saving.path / kSaveFileName);
    saving.resetSaved = true;
    requestedScene = "Title";
}

}  // namespace ww
