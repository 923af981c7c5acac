/*
 * Asks for a rating: the constructor builds the controls, WhenShown words them in the current
 * language each time, and the button opens the store page, notes the answer in the settings and
 * closes the panel.
 */
#include "ui/review_panel.h"

#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {
constexpr float kPanelHalfHeight = 310;
}  // namespace

ReviewPanel::ReviewPanel(Engine& engine, std::string storeUrl)
    : Panel("ReviewPanel", engine), storeUrl_(std::move(storeUrl)) {
    LayOutPanel(*this, {860, 2 * kPanelHalfHeight});
    titleText = &AddTitle(*this, kPanelHalfHeight - 40);
    // The question on the ribbon, its picture below it.
    Image& heart = Add<Image>("heartImage");
    heart.picture = "Sprite/star";
    heart.localPosition = {0, 40, 0};
    heart.size = {180, 180};
    Button& ok = AddButton(*this, "okBtn", "Sprite/btn_yellow", {0, -190, 0}, &okText);
    ok.onClick = [this] { ReviewBtnClick(); };
    AddCloseButton(*this);
}

void ReviewPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetOther(kOtherReviewTitle);
        okText->text = texts->GetOther(kOtherRateUs);
    }
}

// The flag is stored even when storeUrl_ is empty and no page opens, and it is flushed before the
// panel closes a second later.
void ReviewPanel::ReviewBtnClick() {
    PlayEffect("Button");
    if (!storeUrl_.empty()) engine.device.OpenUrl(storeUrl_);
    engine.settings.SetInt("review", 1);
    engine.settings.Flush();
    engine.sequences.DelayCall(1, [this] { Close(); }, /*realTime=*/true, this);
}

}  // namespace ww
