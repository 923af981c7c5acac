// The controller's start-up, its save moments and the full reset.
#include <algorithm>

#include "battle/bullet.h"
#include "battle/cat.h"
#include "battle/enemy.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/button.h"
#include "platform/layer.h"
#include "ui/audio_manager.h"
#include "ui/object_pool_manager.h"

namespace ww {

GameManager* GameManager::Instance = nullptr;
bool GameManager::isStop = false;

GameManager::GameManager(Engine& engine_) : engine(engine_) { BuildMainScreen(); }

GameManager::~GameManager() {
    OnDisable();
    engine.sequences.StopAll(this);
    engine.updates.RemoveAll(this);
    if (mainScreen) mainScreen->Detach();
    if (panelLayer) panelLayer->Detach();
    if (board.boardView) board.boardView->Detach();
    if (noticeBanner) {
        engine.sequences.StopAll(noticeBanner);
        noticeBanner->Detach();
    }
    if (Instance == this) Instance = nullptr;
    isStop = false;  // the next scene starts unpaused
}

void GameManager::Awake() {
    // 1. Board animation scales; the frame rate is capped at 60 by the engine's pacer.
    board.makeVector = {2, 2, 2};
    board.bigVector = {1.5f, 1.5f, 1.5f};
    board.smallVector = {0.8f, 0.8f, 0.8f};
    // 2. The panel stack and the pick-up mask.
    panels.clear();
    engine.physics.NameLayer(kCatLayer, "Cat");
    board.mask = engine.physics.MaskOf("Cat");
    // 3. The first controller keeps the instance; its per-frame step watches the back key.
    if (!Instance) Instance = this;
    engine.updates.Add(this, [this] {
        if (engine.input.BackKeyDown()) EscBtnClick();
    });
    // The board's touches follow in the same frame.
    engine.updates.Add(this, [this] { BoardUpdate(); });
    // 4. The record.
    path = engine.device.DataFolder();
    myInfo = MyInfo{};
    Load();
    // 5. Before stage 4 of the first campaign every launch starts over.
    if (myInfo.rebirthCnt == 0 && myInfo.stage <= 3) myInfo.Init(engine.settings);
    // 6. The summon button reacts to taps once the first stage is behind the player.
    if (myInfo.stage > 1 || myInfo.rebirthCnt != 0) makeBtn->interactable = true;
    // 8. Volumes.
    if (AudioManager* audio = AudioManager::Instance) {
        audio->SetVolumeBGM(myInfo.bgmVolume);
        audio->masterVolumeSFX = myInfo.sfxVolume;
    }
    // 9. The daily shop's and the free box's moments.
    shop.dayShopResetTime = ArrToDateTime(myInfo.dayShopResetTime);
    shop.freeBoxTime = ArrToDateTime(myInfo.freeboxTime);
    // 10. Hit points; 11. summon and merge chances.
    SetHitPoints();
    GetPercent();
    // 12. The board: its containers, the cat templates and pools, the chapter's layout.
    BuildBoard();
    BuildBattle();
    Bullet::RegisterContacts(engine.physics);
    LoadMap();
    // 7. A rebirth the last launch left pending: its panel again while legend boxes wait,
    // else the rebirth itself, once the board it empties is built (bonus/rebirth.cpp).
    PendingRebirth();
    // 13. The background and the stage boxes; 14. the boss-retry look; 15. the current
    // stage's box gives the stage its element (battle/stage_screen.cpp).
    StageScreenStartUp();
    // 16. The slots the record has opened.
    SetFieldSlot();
    SetMakeSlot();
    // 17. Letter suffixes for the short number forms.
    numberSymbol = BuildNumberSymbols();
    // 18. Every cat template takes its card's values.
    for (size_t card = 0; card < board.allCats.size() && card < myInfo.cardDatas.size(); ++card)
        board.allCats[card]->SetInfo(myInfo.cardDatas[card]);
    // 19. The saved board comes back, slot by slot; 20. a full board offers selling.
    RestoreSlotCats();
    if (!IsMakeSlotEmpty()) ShowRecycleBin(true);
    // 21. A record written by another version is migrated.
    if (myInfo.Version != engine.device.Version()) Patch();
}

void GameManager::Start() {
    // 1. The return gift and the day change, checked a second from now (bonus/return_bonus.cpp).
    CheckTime();
    SetText();
    // 3. The one-second clock, and the boosts resume where they stopped (bonus/boost.cpp).
    StartBoosts();
    // 4. The stage sequence begins at the end of this frame.
    engine.sequences.Start(WaitFrameCor(), this);
    // 5. The new-card badges keep themselves up to date from now on.
    engine.sequences.Start(NewImageCor(), this);
    // 6. Unopened boxes are offered (a rebirth under way opens its own); 7. an opening the
    // application's end cut short is finished.
    if (myInfo.isRebirth == 0) CheckBox();
    CheckItem();
    // 8. The reward gauge shows the current stage's place in its group.
    SetRewardGauge();
    TellSaveNotice();
    WatchAssetProblems();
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
    // 1. Every enemy off the path; 2. every cat back in its pool, the one under the finger
    // too; 3. a new list of the living.
    LeaveAllEnemies();
    EmptyBoard();
    battle.aliveEnemies = {};
    // 4. The starting values (Init keeps the chances, the videos counted and the rebirth and
    // failed-stage marks, as it does for the first stages' start-over); 5. their hit points.
    myInfo.Init(engine.settings);
    SetHitPoints();
    // 6. The counters, the first chapter's board and the first stage boxes.
    ChangeMap();
    SetStageDesc();
    SetText();
    // 7. The dates start from now; 8. saved, and back to the title.
    currentTime = GetGoogleDateTime();
    myInfo.dayShopResetTime = DateTimeToArr(currentTime);
    myInfo.logOutTimes = DateTimeToArr(currentTime);
    myInfo.freeboxTime = DateTimeToArr(currentTime);
    shop.dayShopResetTime = ArrToDateTime(myInfo.dayShopResetTime);
    shop.freeBoxTime = ArrToDateTime(myInfo.freeboxTime);
    Save(myInfo, path / "myinfo.txt");
    resetSaved = true;
    requestedScene = "Title";
}

}  // namespace ww
