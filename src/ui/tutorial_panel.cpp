/*
 * Shows either a hint or a boss introduction in one panel whose nodes are built once. The
 * constructor fills the two picture tables and lays out both sets of pictures; SetInfo and SetBoss
 * then write the texts, swap the sprites, show one set while hiding the other, and bring the panel
 * to the front. Both share the title, the description and the OK button, which closes the panel.
 */
#include "ui/tutorial_panel.h"

#include <array>

#include "collection/show_on_top.h"
#include "platform/image.h"
#include "platform/label.h"
#include "ui/panel_layout.h"
#include "ui/small_animations.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec2 kPanelSize{860, 1180};
constexpr Vec3 kPictureAt{0, 190, 0};

// Title and description entries of the "tutorial" group, by hint.
constexpr std::array<std::array<int, 2>, TutorialPanel::kHints> kHintTexts{{{1, 3}, {4, 5}, {6, 7}}};
constexpr int kBossTitle = 2;
// The boss id is added to this: boss 2, ice, reads entry 2 + 8 = 10. The title entry is the same
// for every boss.
constexpr int kFirstBossText = 8;

std::string Tutorial(int index) {
    return TextManager::Instance ? TextManager::Instance->GetTutorial(index) : std::string();
}

}  // namespace

TutorialPanel::TutorialPanel(Engine& engine_) : Panel("TutorialPanel", engine_) {
    // In the same order as kHintTexts, since one id indexes both: hint 1 pairs hint_levelup with
    // title 4 and description 5.
    tutorialDatas = {{"Sprite/hint_elements"}, {"Sprite/hint_levelup"}, {"Sprite/hint_board_full"}};
    // Each row follows BossData's field order, the sign first and the boss second. Reordering rows
    // would also part the pictures from their descriptions.
    bossDatas = {{"Sprite/element_fire", "Sprite/boss_fire"},
                 {"Sprite/element_poison", "Sprite/boss_poison"},
                 {"Sprite/element_ice", "Sprite/boss_ice"},
                 {"Sprite/element_wind", "Sprite/boss_wind"},
                 {"Sprite/element_electric", "Sprite/boss_light"},
                 {"Sprite/element_dark", "Sprite/boss_dark"}};

    LayOutPanel(*this, kPanelSize);
    titleText = &AddTitle(*this, kPanelSize.y / 2 - 55);
    Image* light = nullptr;
    itemImage = &AddRayedPicture(*this, "itemImage", kPictureAt, {560, 560}, {440, 440}, &light);
    light->AddBehaviour<RotateObj>(engine.animations);
    // The boss stands in front of its element's sign, drawn large and soft behind it.
    bossFillImage = &Add<Image>("bossFillImage");
    bossFillImage->localPosition = kPictureAt;
    bossFillImage->size = {470, 470};
    bossFillImage->color = {1, 1, 1, 0.45f};
    bossImage = &Add<Image>("bossImage");
    bossImage->localPosition = kPictureAt + Vec3{0, -10, 0};
    // Smaller than the 470 sign, so 45 units of it show on either side of the boss.
    bossImage->size = {380, 380};

    descText = &Add<Label>("descText");
    descText->localPosition = {0, -210, 0};
    descText->size = {740, 280};
    descText->fontSize = 38;
    descText->color = Color::Rgb(0x2b2233);
    // Clear of the body's lower edge, below the description.
    Button& ok = AddButton(*this, "okBtn", kGreenButton, {0, -450, 0}, &okText);
    ok.onClick = [this] { Close(); };
}

void TutorialPanel::SetInfo(int id_) {
    if (id_ >= 0 && id_ < kHints) {
        const auto& texts = kHintTexts[static_cast<size_t>(id_)];
        titleText->text = Tutorial(texts[0]);
        descText->text = Tutorial(texts[1]);
    }
    // Checked apart from the texts because this table is a vector whose length is not tied to
    // kHints.
    if (id_ >= 0 && id_ < static_cast<int>(tutorialDatas.size()))
        itemImage->picture = tutorialDatas[static_cast<size_t>(id_)].sprite;
    itemImage->SetShown(true);
    bossImage->SetShown(false);
    bossFillImage->SetShown(false);
    ShowOnTop(*this);
}

void TutorialPanel::SetBoss(int id_) {
    // An unknown boss id returns before anything changes, so the panel is not brought up.
    if (id_ < 0 || id_ >= static_cast<int>(bossDatas.size())) return;
    titleText->text = Tutorial(kBossTitle);
    descText->text = Tutorial(id_ + kFirstBossText);
    const BossData& boss = bossDatas[static_cast<size_t>(id_)];
    bossImage->picture = boss.bossSprite;
    bossFillImage->picture = boss.bossFillSprite;
    bossImage->SetShown(true);
    bossFillImage->SetShown(true);
    itemImage->SetShown(false);
    ShowOnTop(*this);
}

void TutorialPanel::WhenShown() {
    Panel::WhenShown();
    // Set at each showing rather than in the constructor, so the caption comes from the text table
    // in use by then; without a TextManager it stays as it was.
    if (const TextManager* texts = TextManager::Instance) okText->text = texts->GetShop(kShopOk);
}

}  // namespace ww
