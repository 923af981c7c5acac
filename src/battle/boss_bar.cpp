/*
 * Builds the bar once from child images and labels, then copies the boss's state into them at each
 * refresh. The bar starts hidden, and a refresh with an active boss brings it up.
 */
#include "battle/boss_bar.h"

#include "battle/enemy.h"

namespace ww {

namespace {

constexpr Vec2 kBarPx{820, 56};
constexpr float kBadgePx = 92;
// -820 / 2 - 20 = -430: the badge is centred 20 px beyond the bar's left edge at -410.
constexpr float kBadgeX = -kBarPx.x / 2 - 20;
constexpr float kTextInset = 46;

}  // namespace

BossBar::BossBar() : Node("bossBar") {
    localPosition = kCentrePx;
    Image& back = Add<Image>("back");
    back.picture = "Sprite/boss_hp_back";
    back.size = kBarPx;
    fillImage = &Add<Image>("fillImage");
    fillImage->picture = "Sprite/boss_hp_fill";
    fillImage->size = kBarPx;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = FillOrigin::Left;
    badgeImage = &Add<Image>("badge");
    badgeImage->localPosition = {kBadgeX, 0, 0};
    badgeImage->size = {kBadgePx, kBadgePx};
    nameText = &Add<Label>("nameText");
    // Shifted by 23 and 728 wide, the name starts at -341, clear of the badge, which ends at -384.
    nameText->localPosition = {kTextInset / 2, 2, 0};
    nameText->size = {kBarPx.x - kTextInset * 2, kBarPx.y};
    nameText->align = TextAlign::Left;
    nameText->fontSize = 34;
    nameText->bold = true;
    hpText = &Add<Label>("hpText");
    hpText->localPosition = {-kTextInset / 2, 2, 0};
    hpText->size = nameText->size;
    hpText->align = TextAlign::Right;
    hpText->fontSize = 34;
    hpText->bold = true;
    SetShown(false);
}

void BossBar::Refresh(const Enemy& boss, const std::string& name, const std::string& badge,
                      const NumberSymbols& numberSymbol) {
    const bool walking = boss.Active();
    if (walking != Shown()) SetShown(walking);
    if (!walking) return;
    nameText->text = name;
    badgeImage->picture = badge;
    // Copied, not worked out from hit points, so both bars agree; without a bar over the boss the
    // last fill stays.
    if (boss.enemyImage.fillImage) fillImage->SetFillAmount(boss.enemyImage.fillImage->FillAmount());
    hpText->text = DamageText(boss.curHp > 0 ? boss.curHp : BigInteger(0), numberSymbol);
}

}  // namespace ww
