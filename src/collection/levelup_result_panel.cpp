/*
 * Builds the level-up pop-up once, in the constructor, and refills it for each card. SetInfo
 * writes the picture and level it is handed, without reading the player record, then opens the
 * panel. WhenShown sets the OK caption and starts the light turning; WhenHidden stops it.
 */
#include "collection/levelup_result_panel.h"

#include "collection/card_layout.h"
#include "collection/show_on_top.h"
#include "platform/button.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{760, 900};
constexpr float kTurnSeconds = 0.2f;

}  // namespace

LevelupResultPanel::LevelupResultPanel(Engine& engine) : Panel("LevelupResultPanel", engine) {
    LayOutPanel(*this, kPanelSize);
    lightImage = &AddCardPicture(*this, "lightImage", "Sprite/light_rays", {0, 120, 0}, {640, 640});
    cardImage = &AddCardPicture(*this, "cardImage", "Sprite/cat_0", {0, 130, 0}, {340, 340});
    levelText = &Add<Label>("levelText");
    levelText->localPosition = {0, -160, 0};
    levelText->size = {600, 110};
    levelText->fontSize = 88;
    levelText->bold = true;
    levelText->color = Color::Rgb(0x2b2233);
    Button& ok = AddButton(*this, "okBtn", "Sprite/btn_green", {0, -330, 0}, &okText);
    ok.onClick = [this] { Close(); };
}

void LevelupResultPanel::SetInfo(const std::string& sprite, int level) {
    cardImage->picture = sprite;
    levelText->text = "LV." + std::to_string(level);
    ShowOnTop(*this);
}

void LevelupResultPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance) okText->text = texts->GetShop(kShopOk);
    // At -12 per 0.2 s pass the light turns by -60 a second; linear easing keeps the joins between
    // passes smooth.
    engine.animations.Rotate(*lightImage, rotVec.z, kTurnSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void LevelupResultPanel::WhenHidden() {
    // The turn loops without end, so unless it is killed here the next WhenShown would start a
    // second one over it.
    engine.animations.KillAll(*lightImage);
    Panel::WhenHidden();
}

}  // namespace ww
