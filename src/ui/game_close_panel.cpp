#include "ui/game_close_panel.h"

#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

GameClosePanel::GameClosePanel(Engine& engine) : Panel("GameClosePanel", engine) {
    // The question on the ribbon, a sleepy cat below it.
    keepsBackKey = true;
    LayOutPanel(*this, {860, 560});
    titleText = &AddTitle(*this, 230);
    Image& cat = Add<Image>("catImage");
    cat.picture = "Sprite/cat_0";
    cat.localPosition = {0, 30, 0};
    cat.size = {200, 200};
    Button& yes = AddButton(*this, "yesBtn", "Sprite/btn_red", {-180, -170, 0}, &yesText);
    yes.onClick = [this] { GameClose(); };
    Button& no = AddButton(*this, "noBtn", "Sprite/btn_green", {180, -170, 0}, &noText);
    no.onClick = [this] { Close(); };
}

void GameClosePanel::WhenShown() {
    Panel::WhenShown();
    const TextManager* texts = TextManager::Instance;
    if (!texts) return;
    titleText->text = texts->GetOther(kOtherQuitQuestion);
    yesText->text = texts->GetOther(kOtherYes);
    noText->text = texts->GetOther(kOtherNo);
}

// No save of its own: quitting saves through the application's quit handling.
void GameClosePanel::GameClose() { engine.device.Quit(); }

}  // namespace ww
