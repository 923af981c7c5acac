#include "bonus/rebirth_panel.h"

#include <string>

#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_open_panel.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/small_animations.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{900, 1240};
constexpr float kOpenFromScale = 0.2f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kBoxesY = 150;
constexpr float kBoxSpacing = 190;

}  // namespace

RebirthPanel::RebirthPanel(Engine& engine_, GameManager& game, BoxOpenPanel* boxOpenPanel_)
    : Panel("RebirthPanel", engine_), boxOpenPanel(boxOpenPanel_), game_(game) {
    // The rebirth is skipped neither by tapping beside the panel nor by the back key.
    onlyBtnClose = true;
    keepsBackKey = true;
    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 60);
    titleText->fontSize = 46;  // the longest titles of the tables stay on one line

    Image& light = Add<Image>("light");
    light.picture = "Sprite/light_rays";
    light.localPosition = {0, kBoxesY, 0};
    light.size = {820, 820};
    light.color = {1, 1, 1, 0.8f};
    light.AddBehaviour<RotateObj>(engine.animations);
    for (int i = 0; i < kLegendBoxes; ++i) {
        Image& box = Add<Image>("box" + std::to_string(i));
        box.picture = "Sprite/box_legend";
        box.localPosition = {kBoxSpacing * (static_cast<float>(i) - 1.5f), kBoxesY, 0};
        box.size = {210, 210};
        boxImages.push_back(&box);
    }
    rebirthCntText = &Add<Label>("rebirthCntText");
    rebirthCntText->localPosition = {0, 380, 0};
    rebirthCntText->size = {700, 70};
    rebirthCntText->fontSize = 44;
    rebirthCntText->bold = true;
    rebirthCntText->color = kInk;
    descText = &Add<Label>("descText");
    descText->localPosition = {0, -180, 0};
    descText->size = {760, 340};
    descText->fontSize = 36;
    descText->color = kInk;
    Button& ok = AddButton(*this, "okBtn", "Sprite/btn_yellow", {0, -470, 0}, &okText);
    ok.size = {400, 160};
    okText->size = {380, 100};
    okText->fontSize = 44;
    ok.onClick = [this] { OkBtnClick(); };
}

void RebirthPanel::WhenShown() {
    Panel::WhenShown();
    MyInfo& record = game_.myInfo;
    // The reward: boxes still unopened from an earlier showing are not topped up.
    if (record.legendBoxCnt == 0) record.legendBoxCnt = kLegendBoxes;
    localScale = {kOpenFromScale, kOpenFromScale};
    engine.animations.KillAll(*this);
    engine.animations.Scale(*this, 1, kOpenSeconds).SetEase(openEase);
    record.isRebirth = 1;
    if (const TextManager* texts = TextManager::Instance) {
        rebirthCntText->text =
            texts->GetOther(kOtherRebirthCount) + " : " + std::to_string(record.rebirthCnt);
        titleText->text = texts->GetOther(kOtherFinalStageCleared);
        descText->text = texts->GetOther(kOtherRebirthHelp);
        okText->text = texts->GetOther(kOtherRebirth);
    }
}

void RebirthPanel::OkBtnClick() {
    PlayEffect("Button");
    // Hidden before the box screen opens, so the panel stack loses this panel and keeps the
    // box screen on top.
    Hide();
    if (boxOpenPanel) boxOpenPanel->SetBoxID(kLegendBoxId);
}

}  // namespace ww
