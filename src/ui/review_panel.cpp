/*
 * Builds the rating pop-up, fills in its words each time it is shown, and handles its one button,
 * which opens the store page, records the tap and closes the panel.
 */
#include "ui/review_panel.h"

#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

ReviewPanel::ReviewPanel(Engine& engine, std::string storeUrl)
    : Panel("ReviewPanel", engine), storeUrl_(std::move(storeUrl)) {
    LayOutPanel(*this, {860, 620});
    titleText = &AddTitle(*this, 60);
    titleText->size = {760, 220};
    Button& ok = AddButton(*this, "okBtn", "Sprite/btn_yellow", {0, -190, 0}, &okText);
    ok.onClick = [this] { ReviewBtnClick(); };
    AddCloseButton(*this);
}

void ReviewPanel::WhenShown() {
    Panel::WhenShown();
    if (const TextManager* texts = TextManager::Instance) {
        titleText->text = texts->GetOther(19);
        okText->text = texts->GetOther(20);
    }
}

void ReviewPanel::ReviewBtnClick() {
    PlayEffect("Button");
    // With no address the tap is still recorded and the panel still closes.
    if (!storeUrl_.empty()) engine.device.OpenUrl(storeUrl_);
    engine.settings.SetInt("review", 1);
    engine.settings.Flush();
    // Tied to this panel, so the destructor's StopAll drops a call still waiting.
    engine.sequences.DelayCall(1, [this] { Close(); }, /*realTime=*/true, this);
}

}  // namespace ww
