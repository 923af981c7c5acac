/*
 * Builds a card of pictures and labels around one item and runs its opening and closing
 * animations. The constructor lays the parts out from the picture size and leaves the card hidden.
 * Its owner then fills it with SetItem, adds SetRarity where a rarity applies, and shows it, at
 * which point OnShown grows it into place. XBtnClick shrinks the card and hides it.
 */
#include "shop/item_result_panel.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

Image& AddPicture(Node& card, std::string name, float side) {
    Image& image = card.Add<Image>(std::move(name));
    image.size = {side, side};
    return image;
}

Label& AddText(Node& card, std::string name, float y, float width, float fontSize) {
    Label& label = card.Add<Label>(std::move(name));
    label.localPosition = {0, y, 0};
    label.size = {width, fontSize * 1.4f};
    label.fontSize = fontSize;
    label.bold = true;
    return label;
}

}  // namespace

ItemResultPanel::ItemResultPanel(std::string name, Engine& engine, float pictureSize)
    : Node(std::move(name)), engine_(engine) {
    StartHidden();
    // A picture of 200 gives a frame of 250, a font of 30 (28 raised to the minimum) and a text
    // width of 300 (250 raised likewise).
    const float frame = pictureSize * 1.25f;
    const float font = std::max(30.0f, pictureSize * 0.14f);
    const float width = std::max(frame, 300.0f);
    lightImage = &AddPicture(*this, "lightImage", pictureSize * 2);
    rarityImage = &AddPicture(*this, "rarityImage", frame);
    picture = &AddPicture(*this, "picture", pictureSize);
    newObj = &AddPicture(*this, "newObj", std::max(48.0f, pictureSize * 0.22f));
    newObj->picture = "Sprite/badge";
    newObj->localPosition = {frame * 0.42f, frame * 0.42f, 0};
    // The words sit clear of the glow's rays.
    const float gap = pictureSize * 0.9f + font * 0.6f;
    rarityText = &AddText(*this, "rarityText", gap, width, font * 0.85f);
    nameText = &AddText(*this, "nameText", -gap, width, font);
    countText = &AddText(*this, "countText", -gap - font * 1.25f, width, font);
    okBtn = &AddButton(*this, "okBtn", "Sprite/btn_yellow",
                       {0, countText->localPosition.y - 140, 0}, &okText);
    okBtn->onClick = [this] { XBtnClick(); };
    newObj->SetShown(false);
    HideRarity();
}

// This turns the rarity parts off, so SetRarity has to be called after it, not before.
void ItemResultPanel::SetItem(const std::string& itemPicture, const std::string& name, int cnt) {
    picture->picture = itemPicture;
    nameText->text = name;
    countText->text = "X" + std::to_string(cnt);
    HideRarity();
}

void ItemResultPanel::SetRarity(int rarity, const std::string& light,
                                const std::string& rarityName, Color color) {
    lightImage->picture = light;
    // A rarity outside 0-3 takes the nearest frame: 5 uses frame 3 and -1 uses frame 0.
    rarityImage->picture = raritySprites[static_cast<size_t>(std::clamp(rarity, 0, 3))];
    rarityText->text = rarityName;
    rarityText->color = color;
    lightImage->SetShown(true);
    rarityImage->SetShown(true);
    rarityText->SetShown(true);
}

void ItemResultPanel::OnShown() {
    if (!isSound) PlayEffect("ItemResult");
    // The card starts from 0.2, the same size XBtnClick shrinks it to, whatever scale it was left
    // at.
    localScale = {0.2f, 0.2f};
    engine_.animations.Scale(*this, 1, 0.3f).SetEase(openEase);
    if (dimMask) dimMask->SetShown(true);
    if (const TextManager* texts = TextManager::Instance) okText->text = texts->GetShop(kShopOk);
}

void ItemResultPanel::OnHidden() { HideRarity(); }

void ItemResultPanel::HideRarity() {
    lightImage->SetShown(false);
    rarityImage->SetShown(false);
    rarityText->SetShown(false);
}

void ItemResultPanel::XBtnClick() {
    // The flag holds from the first tap until the callback, about 0.4 seconds, so further taps
    // neither repeat the sound nor start a second closing.
    if (closing_) return;
    PlayEffect("Button");
    closing_ = true;
    Animator& animator = engine_.animations;
    AnimSequence& closing = animator.Sequence(*this);
    closing.Append(animator.Scale(*this, 1.1f, 0.1f));
    closing.Append(animator.Scale(*this, 0.2f, 0.3f).SetEase(closeEase));
    // Hiding waits for both scalings, or the shrink would not be seen.
    closing.AppendCallback([this] {
        closing_ = false;
        if (dimMask) dimMask->SetShown(false);
        SetShown(false);
    });
}

}  // namespace ww
