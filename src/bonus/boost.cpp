// The boosts on the controller's side: opening an offer, turning the boosts on, the
// start-up that resumes them, and the one-second clock behind the return bonus.
#include "bonus/boost.h"

#include <algorithm>

#include "battle/cat.h"
#include "bonus/bonus_steps.h"
#include "bonus/boost_btn.h"
#include "bonus/boost_panel.h"
#include "bonus/boost_rules.h"
#include "board/cat_slot.h"
#include "core/date_array.h"
#include "core/game_manager.h"
#include "ui/audio_manager.h"

namespace ww {

void GameManager::BoostBtnClick(int id) {
    if (!TopBarOpen() || !bonus.boostPanel || id < 0 || id >= kBoostCount) return;
    PlayEffect("Button");
    bonus.boostPanel->ID = id;
    bonus.boostPanel->Show();
}

void CashBoostOn(BonusState& bonus) { bonus.cashBoost = true; }

void GameManager::SpeedBoostOn() {
    bonus.speedBoost = true;
    // Cats already fighting read the boost only when their cycle starts: start it again.
    for (CatSlot* slot : board.fieldSlots)
        if (slot->cat && slot->cat->InPlay()) slot->cat->RestartAttack();
}

Cor GameManager::TimeCor() {
    // The clock counts on from the moment the return check has taken; until that check has
    // read logOutTimes, nothing may overwrite it.
    while (!bonus.timeChecked) co_await NextFrame();
    while (true) {
        co_await engine.waits.WaitForSeconds(1);
        currentTime = currentTime.AddSeconds(1);
        myInfo.logOutTimes = DateTimeToArr(currentTime);
    }
}

void StartBoosts(GameManager& gm) {
    for (int& time : gm.myInfo.boostTimes) time = std::min(time, kBoostCapSeconds);
    gm.engine.sequences.Start(gm.TimeCor(), &gm);
    for (BoostBtn* btn : gm.bonus.boostBtns)
        if (btn) btn->Start();
}

}  // namespace ww
