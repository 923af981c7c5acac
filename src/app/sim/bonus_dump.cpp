/*
 * Builds JSON snapshots of the boosts, the gift UFO and the gift panel, and sends the UFO out on
 * request. BoostState and GiftState only read the GameManager they are given. A button, panel or
 * UFO that is null leaves its keys out, so a reader must allow for their absence. Runner::Gift, by
 * contrast, acts on the running game and lets a frame follow.
 */
#include "app/sim/bonus_dump.h"
#include "app/sim/runner.h"

#include "bonus/ad_gift_panel.h"
#include "bonus/ad_reward_panel.h"
#include "bonus/boost_btn.h"
#include "bonus/boost_panel.h"
#include "bonus/boost_rules.h"
#include "bonus/ufo.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ww::sim {

Json BoostState(const GameManager& game) {
    static constexpr const char* kNames[kBoostCount] = {"cash", "speed", "merge"};
    // Indexed by boost id in the same order as kNames; the merge flag lives on the board, not with
    // the other two.
    const bool flags[kBoostCount] = {game.bonus.cashBoost, game.bonus.speedBoost,
                                     game.board.autoMerge};
    Json state = Json::object();
    for (int id = 0; id < kBoostCount; ++id) {
        Json boost = {{"on", flags[id]}, {"left", BoostTime(game.myInfo.boostTimes, id)}};
        if (const BoostBtn* btn = game.bonus.boostBtns[id]) {
            boost["running"] = btn->TimerRunning();
            boost["timerText"] = btn->timerText->text;
            // A hidden fill image is reported as 0, whatever amount it still holds.
            boost["fill"] = btn->fillImage->Shown() ? btn->fillImage->FillAmount() : 0.0f;
        }
        state[kNames[id]] = std::move(boost);
    }
    if (const BoostPanel* panel = game.bonus.boostPanel) {
        state["panel"] = {{"shown", panel->Shown()},
                          {"ID", panel->ID},
                          {"timerText", panel->timerText->text},
                          {"adBtn", panel->adBtn->interactable},
                          {"adCount", panel->aDRewardPanel->cntText->text},
                          {"adCountCovered", panel->aDRewardPanel->btnMaskImage->Shown()}};
    }
    return state;
}

Json GiftState(const GameManager& game) {
    Json state = Json::object();
    state["adCnt"] = game.myInfo.adCnt;
    const ADGiftPanel* panel = game.bonus.adGiftPanel;
    // Without a gift panel the result holds adCnt alone, since the UFO is reached through the
    // panel too.
    if (!panel) return state;
    if (const UFO* ufo = panel->ufo) {
        state["ufo"] = {{"shown", ufo->Shown()},
                        {"x", ufo->ufoImage->localPosition.x},
                        {"giftShown", ufo->giftBtn->ShownInHierarchy()},
                        {"giftY", ufo->giftBtn->localPosition.y},
                        {"giftReady", ufo->giftBtn->interactable},
                        {"rainbow", ufo->rainbowImage->ShownInHierarchy()}};
    }
    // cntText is reported as empty while its label is hidden, so text left on it does not show up
    // in the dump.
    state["panel"] = {{"shown", panel->Shown()},   {"id", panel->id},
                      {"cnt", panel->cnt},         {"chargeType", panel->chargeType},
                      {"title", panel->titleText->text},
                      {"cntText", panel->cntText->Shown() ? panel->cntText->text : ""}};
    const ADRewardPanel& count = *panel->rewardPanel;
    state["adCount"] = {{"text", count.cntText->text},
                        {"covered", count.btnMaskImage->Shown()}};
    return state;
}

// Returns an empty string on success and the reason otherwise; nothing in the game changes when a
// reason is returned.
std::string Runner::Gift(const std::string& what) {
    GameManager* game = scene_->Manager();
    if (!game) return "no game is running (use start first)";
    if (what != "ufo") return "gift takes ufo, got '" + what + "'";
    game->ShowUFO();
    Frames(1);
    return {};
}

}  // namespace ww::sim
