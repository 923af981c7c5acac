/*
 * Builds the main screen once, in code, and stores pointers to its parts in the controller's state
 * structs. BuildMainScreen makes the root node, then the top bar, the bottom bar with the summon
 * button and the recycle bin, then the stage, tutorial and currency parts, and lastly the panels.
 * Order matters: later steps read pointers that earlier ones set, and pinning to the screen's
 * edges comes at the end, when the nodes it looks up exist. Clicks go straight to the controller's
 * methods.
 */
#include "ui/main_screen.h"

#include "battle/stage_debug.h"
#include "battle/stage_screen.h"
#include "bonus/boost_builder.h"
#include "bonus/debug_mode.h"
#include "bonus/reconnection_panel.h"
#include "bonus/ufo.h"
#include "bonus/video_panel.h"
#include "collection/collection_panels.h"
#include "core/currency_effects.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/json.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "shop/box_open_panel.h"
#include "shop/box_reward_info_panel.h"
#include "shop/shop_panels.h"
#include "ui/game_close_panel.h"
#include "ui/mask_panel.h"
#include "ui/review_panel.h"
#include "ui/setting_panel.h"
#include "ui/ui_steps.h"
#include "ui/warning_panel.h"

namespace ww {

namespace {

constexpr int kMaskCount = 6;  // more than the panels ever open on top of each other
constexpr int kPanelSortingOrder = 100;

// Positions are relative to the bar's centre. For x = -350 the icon covers -528 to -432 and the
// number's box starts at -430, so the two don't overlap. The name is moved into the label last
// because the two images still need it for their own names.
Label& AddCounter(Node& bar, std::string name, std::string icon, float x) {
    Image& back = bar.Add<Image>(name + "Back");
    back.picture = "Sprite/gauge_back";
    back.localPosition = {x, 0, 0};
    back.size = {300, 80};
    Image& picture = bar.Add<Image>(name + "Icon");
    picture.picture = std::move(icon);
    picture.localPosition = {x - 130, 0, 0};
    picture.size = {96, 96};
    Label& label = bar.Add<Label>(std::move(name));
    label.localPosition = {x + 30, 0, 0};
    label.size = {220, 70};
    label.fontSize = 46;
    label.bold = true;
    return label;
}

// The badge starts hidden and is made only when the caller passes somewhere to keep its pointer;
// without one the button gets no badge child.
Button& AddBarButton(Node& bar, std::string name, std::string icon, Vec3 position,
                     Image** badge = nullptr) {
    Button& button = bar.Add<Button>(std::move(name));
    button.picture = std::move(icon);
    button.localPosition = position;
    button.size = {124, 124};
    if (badge) {
        Image& dot = button.Add<Image>("newImage");
        dot.picture = "Sprite/badge";
        dot.localPosition = {50, 50, 0};
        dot.size = {48, 48};
        dot.SetShown(false);
        *badge = &dot;
    }
    return button;
}

// A config that is not an object, a missing key and a value that is not a string all give an empty
// result, so the caller needs no error handling of its own.
std::string StoreUrl(const Resources& resources) {
    const Json config = resources.ReadJsonObject("config/deployment.json");
    const auto url = config.is_object() ? config.find("storeUrl") : config.end();
    return url != config.end() && url->is_string() ? url->get<std::string>() : std::string();
}

// Taller and wider screens than 9:16: the bars keep to the screen's edges and reach across
// it, the summon row stays on the bottom bar, the dimmers and the failure glow cover it all.
void PinMainScreen(GameManager& gm, Node& screen, Node& bottomBar) {
    Scene& scene = gm.engine.scene;
    // The bar is looked up by name and dereferenced unchecked, so BuildTopBar must have run on
    // this screen and its name must stay the same in both places.
    scene.PinToScreen(*screen.Find("topBar"), ScreenEdge::Top, true);
    scene.PinToScreen(bottomBar, ScreenEdge::Bottom, true);
    // These are pinned one by one because they are not children of the bottom bar and would stay
    // behind when it moves to the edge. Null entries are skipped.
    for (Node* onBottomBar :
         {static_cast<Node*>(gm.home.makeBtn), static_cast<Node*>(gm.board.recycle),
          screen.Find("stageDescRow"), static_cast<Node*>(gm.stageFlow.rewardBackImage)})
        if (onBottomBar) scene.PinToScreen(*onBottomBar, ScreenEdge::Bottom);
    for (Node* cover : {static_cast<Node*>(gm.stageFlow.stageFailImage),
                        static_cast<Node*>(gm.tutorial.makeBtnMask)})
        if (cover) scene.PinToScreen(*cover, ScreenEdge::Whole);
    for (MaskPanel* mask : gm.panels.Masks()) scene.PinToScreen(*mask, ScreenEdge::Whole);
}

void BuildTopBar(GameManager& gm, Node& screen) {
    MainScreenState& home = gm.home;
    Image& bar = screen.Add<Image>("topBar");
    bar.picture = "Sprite/top_bar";
    // A 220-pixel bar centred 110 below the canvas top sits flush with it.
    bar.localPosition = {kCanvasSize.x / 2, kCanvasSize.y - 110, 0};
    bar.size = {1080, 220};

    home.cashText = &AddCounter(bar, "cashText", "Sprite/cash", -350);
    home.starText = &AddCounter(bar, "starText", "Sprite/star", 0);
    home.diaText = &AddCounter(bar, "diaText", "Sprite/dia", 350);

    // The buttons hang below the bar, four a side: the screens on the left, the three boosts
    // (bonus/boost_builder.cpp) and the settings on the right.
    constexpr float kRowY = -200;
    // The 124-pixel buttons stand 132 apart, leaving 8 pixels between neighbours. At -200 their
    // tops reach -138, which is 28 below the bar's lower edge at -110.
    home.catBtn = &AddBarButton(bar, "catBtn", "Sprite/icon_collection", {-462, kRowY, 0},
                                &gm.collection.catNewImage);
    home.shopBtn = &AddBarButton(bar, "shopBtn", "Sprite/icon_shop", {-330, kRowY, 0},
                                 &gm.shop.shopNewImage);
    home.chapterBtn = &AddBarButton(bar, "chapterBtn", "Sprite/icon_chapter", {-198, kRowY, 0});
    home.bgBtn = &AddBarButton(bar, "bgBtn", "Sprite/icon_bg", {-66, kRowY, 0});
    BuildBoostBtns(gm, bar, kRowY);
    home.settingBtn = &AddBarButton(bar, "settingBtn", "Sprite/icon_settings", {462, kRowY, 0});
    // The handlers hold the controller by reference, so it has to outlive these buttons.
    home.catBtn->onClick = [&gm] { gm.CatBtnClick(); };
    home.shopBtn->onClick = [&gm] { gm.ShopBtnClick(); };
    home.chapterBtn->onClick = [&gm] { gm.ChapterBtnClick(); };
    home.bgBtn->onClick = [&gm] { gm.BGBtnClick(); };
    home.settingBtn->onClick = [&gm] { gm.SettingBtnClick(); };
}

void BuildPanels(GameManager& gm) {
    MainScreenState& home = gm.home;
    BonusState& bonus = gm.bonus;
    PanelStack& panels = gm.panels;
    Engine& engine = gm.engine;
    Layer& layer = engine.scene.Canvas().Add<Layer>("Panels");
    layer.sortingOrder = kPanelSortingOrder;
    home.panelLayer = &layer;
    // The dimmers go to the panel stack, and PinMainScreen later stretches those in its mask list
    // over the whole screen.
    for (int i = 0; i < kMaskCount; ++i)
        panels.AddMask(layer.Add<MaskPanel>("MaskPanel" + std::to_string(i)));
    home.gameClosePanel = &panels.Add<GameClosePanel>(layer, engine);
    home.reviewPanel = &panels.Add<ReviewPanel>(layer, engine, StoreUrl(engine.resources));
    home.settingPanel = &panels.Add<SettingPanel>(layer, engine, gm);
    home.warningPanel = &panels.Add<WarningPanel>(layer, engine, gm);
    BuildCollectionPanels(gm, layer);
    gm.shop.boxOpenPanel = &panels.Add<BoxOpenPanel>(layer, engine, gm);
    gm.shop.boxRewardInfoPanel = &panels.Add<BoxRewardInfoPanel>(layer, engine);
    BuildProgressPanels(gm, layer);
    BuildShopPanels(gm, layer);
    BuildBonusPanels(gm, layer);
    bonus.reconnectionPanel = &panels.Add<ReconnectionPanel>(layer, engine, gm);
    bonus.videoPanel = &panels.Add<VideoPanel>(layer, engine);
    // Made after the warning and video panels because it is handed both pointers, and before the
    // debug tools, which take a reference to it. The bonus state owns it.
    bonus.adSystem = std::make_unique<AdSystem>(
        engine, AdSystem::ReadSettings(engine.resources), home.warningPanel, bonus.videoPanel);
    // The debug tools hang on the main screen rather than the panel layer, so mainScreen must be
    // set before the panels are built. The two test buttons below are added only when the tools
    // exist.
    if (engine.debugControls) bonus.debugMode = &home.mainScreen->Add<DebugMode>(*bonus.adSystem);
    if (bonus.debugMode) AddChecktimeTestButton(*bonus.debugMode, gm);
    if (bonus.debugMode) AddUfoTestButton(*bonus.debugMode, gm);
}

}  // namespace

void BuildMainScreen(GameManager& gm) {
    MainScreenState& home = gm.home;
    BoardState& board = gm.board;
    Node& screen = gm.engine.scene.Canvas().Add<Node>("MainScreen");
    // Stored before any other step because BuildPanels reaches the screen through this pointer.
    home.mainScreen = &screen;
    BuildTopBar(gm, screen);

    Image& bottom = screen.Add<Image>("bottomBar");
    bottom.picture = "Sprite/bottom_bar";
    bottom.localPosition = {kCanvasSize.x / 2, 180, 0};
    bottom.size = {1080, 360};

    // A child of the screen, so its position is in canvas coordinates. It covers 70 to 270 in
    // height, inside the bottom bar's 0 to 360.
    home.makeBtn = &screen.Add<Button>("makeBtn");
    home.makeBtn->picture = "Sprite/make_button";
    home.makeBtn->localPosition = {540, 170, 0};
    home.makeBtn->size = {400, 200};
    // Until the first stage is behind the player the tutorial decides when it reacts.
    home.makeBtn->interactable = false;

    // Children of the button, placed from its centre, so both captions move with it when it is
    // pinned.
    home.makeCashText = &home.makeBtn->Add<Label>("makeCashText");
    home.makeCashText->localPosition = {30, -40, 0};
    home.makeCashText->size = {240, 70};
    home.makeCashText->fontSize = 46;
    home.makeCashText->bold = true;

    home.makeGradeText = &home.makeBtn->Add<Label>("makeGradeText");
    home.makeGradeText->localPosition = {-140, 55, 0};
    home.makeGradeText->size = {80, 60};
    home.makeGradeText->fontSize = 40;
    home.makeGradeText->bold = true;
    home.makeBtn->onClick = [&gm] { gm.MakeBtnClick(); };

    // The cash mask dims the summon button while a summon costs more than the cash.
    board.makeMaskObj = &home.makeBtn->Add<Image>("makeMaskObj");
    // Picture and size are copied from the button so that the shade matches its outline; the copy
    // is taken once, so a later change to the button's picture would not reach it.
    board.makeMaskObj->picture = home.makeBtn->picture;
    board.makeMaskObj->size = home.makeBtn->size;
    board.makeMaskObj->color = {0, 0, 0, 0.45f};
    board.makeMaskObj->SetShown(false);

    // The recycle bin takes the summon button's place; a cat dropped anywhere over it sells.
    board.recycle = &screen.Add<Image>("recycle");
    board.recycle->picture = "Sprite/recycle";
    board.recycle->localPosition = home.makeBtn->localPosition;
    board.recycle->size = {230, 230};
    board.recycle->SetShown(false);
    // The drop area is wider than the 230-pixel picture: the button's 400 by 200 plus 40 in height
    // gives 400 by 240.
    gm.engine.physics.AddBox(*board.recycle, home.makeBtn->size + Vec2{0, 40}, "Recycle", 0);

    // The stage boxes, the reward gauge and the boss-fight button (battle/stage_screen.cpp).
    BuildStageScreen(gm, screen);
    BuildStageDebug(gm, screen);
    BuildTutorial(gm, screen);
    BuildCurrencyEffects(gm, screen);
    // Panels come after the screen's other parts, and pinning comes after them because it needs
    // the stack's masks as well as the stage and tutorial images; pinned sooner, those still null
    // would be skipped silently.
    BuildPanels(gm);
    PinMainScreen(gm, screen, bottom);
}

}  // namespace ww
