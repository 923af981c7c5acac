/*
 * Asks for confirmation before quitting: the red button quits through the device, the green one
 * closes the panel. The labels are built without words, and WhenShown fills them from the text
 * table on each opening, so they follow the table's current state.
 */
#include "ui/game_close_panel.h"

#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

GameClosePanel::GameClosePanel(Engine& engine) : Panel("GameClosePanel", engine) {
    LayOutPanel(*this, {860, 560});
    titleText = &AddTitle(*this, 180);
    titleText->localPosition = {0, 40, 0};
    titleText->size = {760, 200};
    Button& yes = AddButton(*this, "yesBtn", "Sprite/btn_red", {-180, -170, 0}, &yesText);
    yes.onClick = [this] { GameClose(); };
    Button& no = AddButton(*this, "noBtn", "Sprite/btn_green", {180, -170, 0}, &noText);
    no.onClick = [this] { Close(); };
}

void GameClosePanel::WhenShown() {
    Panel::WhenShown();
    const TextManager* texts = TextManager::Instance;
    // Without a text table the panel still opens, with its labels unchanged.
    if (!texts) return;
    titleText->text = texts->GetOther(16);
    yesText->text = texts->GetOther(17);
    noText->text = texts->GetOther(18);
}

// No save of its own: quitting saves through the application's quit handling.
void GameClosePanel::GameClose() { engine.device.Quit(); }

}  // namespace ww
