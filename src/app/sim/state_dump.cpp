// The runner's `print state`: the controller's values that are not saved, and the engine's.
#include "app/sim/bonus_dump.h"
#include "app/sim/return_dump.h"
#include "app/sim/runner.h"
#include "app/sim/shop_dump.h"
#include "app/sim/stage_dump.h"
#include "battle/chapter_panel.h"
#include "battle/chapter_select_panel.h"
#include "battle/effects.h"
#include "bonus/ad_system.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/node_names.h"
#include "ui/panel.h"

namespace ww::sim {

// Builds the whole report from current values on each call and changes nothing in the game. Some
// keys appear only when their subject exists: adSystem needs a live AdSystem, the keys from panels
// onward need a running game, and chapterPanel needs that panel on screen. A reader of the report
// must therefore treat a missing key as "not there", not as false or zero.
Json Runner::State() const {
    const Engine& engine = *engine_;
    Json state = Json::object();
    state["frame"] = engine.clock.FrameCount();
    state["time"] = static_cast<float>(engine.clock.Time());
    state["realTime"] = static_cast<float>(engine.clock.UnscaledTime());
    state["timeScale"] = engine.clock.TimeScale();
    state["clock"] = device_.Now().ToString();
    state["language"] = device_.SystemLanguage();
    state["scene"] = lastScene_;
    state["sequences"] = engine.sequences.RunningCount();
    state["animations"] = engine.animations.RunningCount();

    Json ads = Json::object();
    Json showing = Json::array();  // the networks whose video is on screen
    for (const auto& network : engine.VideoNetworks()) {
        // Only a SimulatedNetwork can tell whether its video is showing. For another kind of
        // network the cast gives null, and showing is reported as false.
        const auto* simulated = dynamic_cast<const SimulatedNetwork*>(network.get());
        ads[network->Name()] = {{"ready", network->IsReady()},
                                {"showing", simulated && simulated->Showing()}};
        // The same fact goes out in two shapes: a flag under each network in ads, and this list of
        // names, which is written only as part of adSystem.
        if (simulated && simulated->Showing()) showing.push_back(network->Name());
    }
    state["ads"] = std::move(ads);
    state["adRewards"] = adRewards_;
    if (const AdSystem* service = AdSystem::Instance) {
        // A sequence value that has no name is written as its number, so the report still tells
        // such values apart. The key can thus hold either a string or an integer.
        const std::string_view sequence = AdSystem::NameOf(service->adSequence);
        state["adSystem"] = {
            {"showing", std::move(showing)},
            {"adSequence", sequence.empty() ? Json(static_cast<int>(service->adSequence))
                                            : Json(std::string(sequence))},
            {"Live", service->Live},
            {"marlinID", service->marlinID},
            {"isLoaded", service->isLoaded},
            {"didClose", service->didClose}};
    }
    state["openedUrls"] = device_.OpenedUrls();
    state["quitRequests"] = device_.QuitRequests();
    Json assetProblems = Json::array();  // "name what", as the game told them
    for (const AssetProblem& problem : engine.resources.Problems())
        assetProblems.push_back(problem.name + " " + problem.what);
    state["assetProblems"] = std::move(assetProblems);
    Json effects = Json::object();  // copies of each battle effect now in play
    // Each name in BattleEffectNames gets an entry, also when its count is 0, so the set of keys
    // does not depend on what is in play.
    for (std::string_view name : BattleEffectNames())
        effects[std::string(name)] = engine.pools.InUse(name);
    state["effects"] = std::move(effects);

    // The manager is null while no game runs. paused is written in both cases, and the null test
    // before it makes it false without a game.
    const GameManager* game = scene_->Manager();
    state["paused"] = game && game->panels.Paused();
    if (game) {
        Json panels = Json::array();
        // Panels go out under their RunnerName, whereas the web page's state uses the plain node
        // name, so the two lists need not read alike.
        for (const Node* panel : game->panels.Open()) panels.push_back(RunnerName(*panel));
        state["panels"] = std::move(panels);
        state["enemyHp"] = game->stageFlow.enemyHp.ToString();
        state["bossHp"] = game->stageFlow.bossHp.ToString();
        state["saveNotice"] = game->saving.saveNotice;
        state["saveProblem"] = game->saving.saveProblem;
        state["repaired"] = game->saving.repairedFields;
        state["lastSaveFailed"] = game->saving.lastSaveFailed;
        state["notice"] = game->notice.Text();
        state["mask"] = game->board.mask.bits;
        state["mapProblem"] = game->board.mapProblem;
        state["enemies"] = Enemies();
        // This count and enemyType below are repeated inside the stage object, so a change to how
        // either is reported has to be made in StageState too.
        state["aliveEnemies"] = game->battle.aliveEnemies.size();
        state["enemyType"] = game->battle.enemyType;
        state["stage"] = StageState(*game);
        state["shop"] = ShopState(*game);
        state["returnBonus"] = ReturnState(*game);
        state["dayShop"] = DayShopState(*game);
        state["boosts"] = BoostState(*game);
        state["gifts"] = GiftState(*game);
        // The tutorial's step state and the chapter row's position.
        state["isTutorial"] = game->tutorial.isTutorial;
        state["isTutorialMake"] = game->tutorial.isTutorialMake;
        // finger and makeBtnMask may be null; the pointer test comes first, and a missing node
        // reads as not shown.
        state["finger"] = game->tutorial.finger && game->tutorial.finger->Shown();
        state["makeBtnMask"] = game->tutorial.makeBtnMask && game->tutorial.makeBtnMask->Shown();
        state["makeBtnInteractable"] = game->home.makeBtn->interactable;
        if (game->home.chapterPanel && game->home.chapterPanel->Shown()) {
            const ChapterPanel& chapters = *game->home.chapterPanel;
            Json cards = Json::array();
            // Cards keep the order of chapterSelectPanels, so an index in this array is an index
            // into that list.
            for (const ChapterSelectPanel* card : chapters.chapterSelectPanels)
                cards.push_back({{"stages", card->stageText->text},
                                 {"progress", card->progressText->text},
                                 {"bar", card->progressImage->FillAmount()},
                                 {"locked", card->lockImage->Shown()}});
            // The framed chapter is read from the node tree: the outline is a child of the card it
            // surrounds. When its parent is not a card the cast gives null and framed is -1.
            const auto* framed = dynamic_cast<const ChapterSelectPanel*>(chapters.outLineObj->Parent());
            state["chapterPanel"] = {{"rowX", chapters.ContentX()},
                                     {"framed", framed ? framed->chapter : -1},
                                     {"cards", std::move(cards)}};
        }
    }
    return state;
}

}  // namespace ww::sim
