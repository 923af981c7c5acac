// The rebirth: once the last stage's legend boxes are all open the campaign starts again at
// chapter 0, stage 1, on an empty board, with 2000 diamonds more and enemies that grow
// tougher with every rebirth. The collection and most long-term progress stay.
#include <array>
#include <climits>

#include "battle/stage_screen.h"
#include "board/map_layout.h"
#include "bonus/rebirth_panel.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "core/record_bounds.h"

namespace ww {

namespace {

constexpr int kRebirthDiamonds = 2000;
constexpr int kStartMakeSlots = 9;
// The upgrade cards go back to their first level; cards 24 to 27 need these many copies.
constexpr std::array<int, 4> kUpgradeMaxCnt{3, 4, 2, 2};

}  // namespace

void GameManager::Rebirth() {
    myInfo.rebirthCnt = RaisedTo(myInfo.rebirthCnt, 1, kMostRebirths);
    const BigInteger r = myInfo.rebirthCnt;
    myInfo.chapter = 0;
    myInfo.stage = 1;
    myInfo.cash = 16;
    myInfo.makeCash = 4;
    myInfo.makeGrade = 1;
    myInfo.diamond = RaisedTo(myInfo.diamond, kRebirthDiamonds, INT_MAX);
    myInfo.enemyHpstr = "20";
    myInfo.bossHpstr = "200";
    myInfo.fieldSlotCnt = 1;
    // The live values carry the new count; the record's texts keep the plain start.
    stageFlow.enemyHp = BigInteger(20) + BigInteger(20) * (r * 4);
    stageFlow.bossHp = BigInteger(200) + BigInteger(200) * (r * 5);

    EmptyBoard();
    myInfo.slotDatas.clear();
    for (int id = 0; id < kMakeSlotCount + kFieldSlotCount; ++id)
        myInfo.slotDatas.emplace_back(id, 0, 0, 0);
    myInfo.makeSlotCnt = kStartMakeSlots;

    for (size_t i = 0; i < kUpgradeMaxCnt.size(); ++i) {
        CardData* card = GetCardData(kFirstUpgradeCard + static_cast<int>(i));
        if (!card) continue;
        card->level = 1;
        card->curCnt = 1;
        card->maxCnt = kUpgradeMaxCnt[i];
    }

    SetText();
    ChangeMap();
    SetStageDesc();
    // The reward gauge starts over, empty and heading for the first group's star reward.
    SetRewardGauge(*this);
    SaveMyInfo();
}

void GameManager::PendingRebirth() {
    if (myInfo.isRebirth != 1) return;
    if (myInfo.legendBoxCnt >= 1) {
        if (bonus.rebirthPanel) bonus.rebirthPanel->Show();
        return;
    }
    myInfo.isRebirth = 0;
    Rebirth();
}

}  // namespace ww
