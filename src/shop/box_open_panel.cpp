#include "shop/box_open_panel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "collection/card_art.h"
#include "collection/card_rules.h"
#include "collection/show_on_top.h"
#include "core/game_manager.h"
#include "core/record_bounds.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shop/box_contents.h"
#include "shop/item_result_panel.h"
#include "shop/shop_steps.h"
#include "ui/audio_manager.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

// Gives an empty string while there is no text manager, so callers need no check of their own.
std::string Text(std::string_view group, int index) {
    return TextManager::Instance ? TextManager::Instance->Entry(group, index) : std::string();
}

// Balances are 32-bit; a sum past the end stays at the end.
void Gain(int& balance, std::int64_t amount) {
    // The sum is made in 64 bits before clamping: 2147483600 plus 100 gives 2147483647 instead of
    // overflowing.
    balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, INT_MIN, INT_MAX));
}

// The OK button while a legend card is being revealed.
constexpr Color kWaiting{0.55f, 0.55f, 0.6f, 1};
// "Tap to open" breathes gently while the box waits.
constexpr float kTapPulseScale = 1.08f;
constexpr float kTapPulseSeconds = 0.7f;

// Which of the four glows a box kind shows.
size_t LightOf(int boxid) {
    constexpr std::array<size_t, BoxOpenPanel::kBoxKinds> kLights{0, 0, 1, 1, 2, 3};
    return kLights[static_cast<size_t>(std::clamp(boxid, 0, BoxOpenPanel::kBoxKinds - 1))];
}

}  // namespace

// Kind 0 has no counter, so callers must handle null; Opened then simply takes nothing off.
int* BoxOpenPanel::Counter(MyInfo& record, int id) {
    switch (id) {
    case 1: return &record.goldBoxCnt;
    case 2: return &record.diaBoxCnt;
    case 3: return &record.legendBoxCnt;
    case 4: return &record.bossBoxCnt;
    case 5: return &record.lastBossBoxCnt;
    default: return nullptr;
    }
}

void BoxOpenPanel::SetBoxID(int id) {
    // An id outside 0 to 5 is ignored and the screen stays as it was.
    if (id < 0 || id >= kBoxKinds) return;
    boxid = id;
    if (!Shown()) ShowOnTop(*this);  // over the screen that granted the box, the shop say
}

void BoxOpenPanel::WhenShown() {
    Panel::WhenShown();
    StopAnimations();
    openCnt = cnt = resultcnt = 0;
    opening_ = revealing_ = skipping_ = false;
    tileItems_.clear();
    tileCounts_.clear();
    titleText->text = Text("other", kOtherRewardBox);
    tapText->text = Text("shop", kShopTapToOpen);
    tapText->localScale = {1, 1};
    tapText->SetShown(true);
    engine.animations.Scale(*tapText, kTapPulseScale, kTapPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    nextText->text = endText->text = Text("shop", kShopOk);
    const size_t kind = static_cast<size_t>(std::clamp(boxid, 0, kBoxKinds - 1));
    boxLight->picture = lightSprites[LightOf(boxid)];
    boxLight->localRotationDeg = 0;
    boxLight->SetShown(true);
    engine.animations.Rotate(*boxLight, rotVec, 0.2f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    nextBtn->interactable = true;
    nextBtn->color = Color::White();
    boxBtn->picture = boxSprites[kind];
    boxBtn->interactable = true;
    boxBtn->localRotationDeg = 0;
    boxBtn->SetShown(true);
    for (Node* hidden : std::initializer_list<Node*>{itemImage, itemMaskObj, flash, itemResult,
                                                     nextBtn, skipBtn, resultView, xBtn})
        hidden->SetShown(false);
    for (ItemResultPanel* tile : resultList) tile->SetShown(false);
}

// An opening cut short (the back key) is finished at once, so nothing waits for a restart.
void BoxOpenPanel::WhenHidden() {
    Panel::WhenHidden();
    StopAnimations();
    if (revealing_) {
        revealing_ = false;
        silent_ = true;
        GetItem(std::to_string(LegendCard()), 1);
        silent_ = false;
    }
    if (opening_) {
        opening_ = false;
        game_.CheckItem();
    }
    // The next box opens on a frame of its own, once this screen has finished hiding; the
    // pop-ups held back meanwhile come once no box follows.
    engine.sequences.DelayCall(
        0,
        [this] {
            game_.CheckBox();
            if (!Shown() && game_.myInfo.isRebirth != 1) game_.shop.heldPopups.ShowAll();
        },
        false, this);
    if (closeAction) std::exchange(closeAction, nullptr)();
}

void BoxOpenPanel::StopAnimations() {
    engine.sequences.Stop(flow_);
    for (Node* node : std::initializer_list<Node*>{boxLight, boxBtn, tapText, itemImage,
                                                   itemMaskObj, flash, itemResult, endBtn})
        engine.animations.KillAll(*node);
    flash->color = Color::White();
}

void BoxOpenPanel::BoxBtnClick() {
    if (!boxBtn->interactable) return;
    PlayEffect("BoxOpen");
    boxBtn->interactable = false;
    engine.animations.KillAll(*tapText);
    tapText->SetShown(false);
    flow_ = engine.sequences.Start(Shake(), this);
}

// The box shakes faster and faster for 3.4 s; 1.65 s in a flash starts to swell over it, and
// the glow goes out just before the box bursts open. Closing the screen ends it anywhere.
Cor BoxOpenPanel::Shake() {
    Animator& animator = engine.animations;
    AnimSequence& shake = animator.Sequence(*boxBtn);
    shake.Append(animator.Rotate(*boxBtn, leftVec, 0.15f));
    shake.Append(animator.Rotate(*boxBtn, rightVec, 0.15f).SetLoops(4, LoopType::Yoyo));
    shake.Append(animator.Rotate(*boxBtn, leftVec, 0.1f));
    shake.Append(animator.Rotate(*boxBtn, rightVec, 0.1f).SetLoops(10, LoopType::Yoyo));
    shake.Append(animator.Rotate(*boxBtn, leftVec, 0.05f));
    shake.Append(animator.Rotate(*boxBtn, rightVec, 0.05f).SetLoops(30, LoopType::Yoyo));
    const AnimId shaking = shake.Id();
    // The first swing, then 1.5 s more.
    if (!co_await animator.Done(animator.Delay(*boxBtn, 0.15f, {}).Id())) co_return;
    if (!co_await animator.Done(animator.Delay(*flash, 1.5f, {}).Id())) co_return;
    flash->color = Color{1, 1, 1, 0};
    flash->SetShown(true);
    // The swell never ends on its own: the first item's pop cuts it short.
    animator.Fade(*flash, 1, 3);
    if (!co_await animator.Done(animator.Delay(*boxLight, 1.7f, {}).Id())) co_return;
    boxLight->SetShown(false);
    // A long frame may have ended the shaking already; stopped, it would have ended this too.
    if (animator.IsPlaying(shaking) && !co_await animator.Done(shaking)) co_return;
    Opened();
}

void BoxOpenPanel::Opened() {
    PopItem();
    if (int* counter = Counter(game_.myInfo, boxid)) --*counter;
    Random& random = engine.random;
    type = BoxContents::ContentKind(boxid, random);
    const BoxContents* contents = BoxContents::Of(type);
    if (!contents) return;
    cnt = random.Range(contents->minCnt, contents->maxCnt);
    OpenItem& progress = game_.myInfo.openItem;
    progress.maxcnt = cnt;
    opening_ = true;
    DrawItem(type, 1);
    progress.id = type;
    progress.curcnt = 0;
    itemImage->SetShown(true);
    nextBtn->SetShown(true);
    skipBtn->SetShown(cnt > 0);
    itemResult->countText->SetShown(true);
    boxBtn->SetShown(false);
}

AnimId BoxOpenPanel::PopItem() {
    Animator& animator = engine.animations;
    animator.KillAll(*flash);  // the swell of the shaking ends here
    flash->SetShown(true);
    itemImage->localScale = smallVec;
    animator.Scale(*itemImage, 1, 0.3f).SetEase(scaleEase);
    return animator.Fade(*flash, 0, 0.4f)
        .OnComplete([this] {
            flash->color = Color::White();
            flash->SetShown(false);
        })
        .Id();
}

void BoxOpenPanel::NextBtnClick() {
    PlayEffect("Button");
    itemResult->SetShown(false);
    PopItem();
    if (openCnt >= cnt) {
        ShowSummary();
        return;
    }
    ++openCnt;
    DrawItem(type, 1);
}

void BoxOpenPanel::ShowSummary() {
    PlayEffect("ItemResult");
    opening_ = false;
    LayOutTiles();
    for (ItemResultPanel* tile : resultList) {
        tile->localScale = smallVec;
        engine.animations.Scale(*tile, 1, 0.2f).SetEase(scaleEase);
    }
    resultView->SetShown(true);
    itemImage->SetShown(false);
    boxLight->SetShown(false);
    nextBtn->SetShown(false);
    skipBtn->SetShown(false);
    xBtn->SetShown(true);
    // OK sits where the last item's OK was: a tap too many must not close the summary.
    endBtn->interactable = false;
    engine.animations.Delay(*endBtn, 0.5f, [this] { endBtn->interactable = true; });
}

void BoxOpenPanel::XBtnClick() {
    PlayEffect("Button");
    Hide();
}

void BoxOpenPanel::EndBtnClick() { Hide(); }

void BoxOpenPanel::SkipBtnClick() {
    if (!opening_) return;
    PlayEffect("Button");
    if (revealing_) {
        engine.sequences.Stop(flow_);
        engine.animations.KillAll(*itemMaskObj);
        RevealLegend(1);
    }
    skipping_ = true;
    while (openCnt < cnt) {
        ++openCnt;
        DrawItem(type, 1);
    }
    skipping_ = false;
    itemResult->SetShown(false);
    PopItem();
    ShowSummary();
}

const std::array<int, 3>& BoxOpenPanel::CopiesOf(int kind) const {
    switch (kind) {
    case 1: return goldCnt;
    case 2: return diaCnt;
    case 3: return legendCnt;
    default: return normalCnt;
    }
}

void BoxOpenPanel::DrawItem(int kind, float legendVolume) {
    const BoxContents* contents = BoxContents::Of(kind);
    if (!contents) return;
    Random& random = engine.random;
    const BoxContents::Band& band = contents->Draw(openCnt, random);
    const auto amount = [&] { return band.step * random.Range(band.minAmount, band.maxAmount); };
    switch (band.type) {
    case ItemType::normal:
    case ItemType::rare:
    case ItemType::epic: {
        const auto rarity = static_cast<size_t>(band.type) - static_cast<size_t>(ItemType::normal);
        const std::array<const std::array<int, kElements>*, 3> lists{&normalCats, &rareCats,
                                                                     &epicCats};
        GetItem(std::to_string((*lists[rarity])[DrawElement()]), CopiesOf(kind)[rarity]);
        return;
    }
    case ItemType::legend: LegendProc(legendVolume); return;
    case ItemType::item: {
        // The amount is drawn before the card, in statements of their own: as arguments of
        // one call their order would be the compiler's choice.
        const int count = amount();
        const auto last = static_cast<int>(items.size()) - 1;
        GetItem(std::to_string(items[static_cast<size_t>(random.Range(0, last))]), count);
        return;
    }
    case ItemType::cash: {
        const std::int64_t cash = std::int64_t{game_.myInfo.makeCash} * band.step;
        GetItem("cash", static_cast<int>(std::clamp<std::int64_t>(cash, 0, INT_MAX)));
        return;
    }
    case ItemType::star: GetItem("star", amount()); return;
    case ItemType::dia: GetItem("dia", amount()); return;
    }
}

// Only the elements the player has unlocked drop.
size_t BoxOpenPanel::DrawElement() {
    // Held between 1 and 6, so a record with 0 unlocked still draws element 0 and the index stays
    // inside the card lists.
    const int elements = std::clamp(game_.myInfo.unlockedTypeCnt, 1, kElements);
    return static_cast<size_t>(engine.random.Range(0, elements - 1));
}

int BoxOpenPanel::LegendCard() {
    return legendCats[DrawElement()];
}

void BoxOpenPanel::LegendProc(float volume) {
    ++game_.myInfo.openItem.curcnt;
    if (silent_ || skipping_) {
        PlayEffect("GetLegend", volume);
        GetItem(std::to_string(LegendCard()), 1);
        return;
    }
    flow_ = engine.sequences.Start(CoveredLegend(volume), this);
}

// The cover spins for 2 s, pops off in a flash, and once the flash has faded the card is
// there; skipping or closing the screen ends it early.
Cor BoxOpenPanel::CoveredLegend(float volume) {
    revealing_ = true;
    itemMaskObj->SetShown(true);
    itemImage->SetShown(false);
    itemResult->nameText->SetShown(false);
    itemResult->countText->SetShown(false);
    nextBtn->interactable = false;
    nextBtn->color = kWaiting;
    Animator& animator = engine.animations;
    const AnimId spin =
        animator.Rotate(*itemMaskObj, rot, 2).SetRelative().SetEase(rotEase).Id();
    if (!co_await animator.Done(spin)) co_return;
    if (co_await animator.Done(PopItem())) RevealLegend(volume);
}

void BoxOpenPanel::RevealLegend(float volume) {
    // Cleared before the grant, so closing the screen afterwards cannot give the card again.
    revealing_ = false;
    PlayEffect("GetLegend", volume);
    nextBtn->interactable = true;
    nextBtn->color = Color::White();
    GetItem(std::to_string(LegendCard()), 1);
}

void BoxOpenPanel::GetItem(const std::string& itemid, int count) {
    MyInfo& record = game_.myInfo;
    ++record.openItem.curcnt;
    std::string picture;
    std::string name;
    int rarity = -1;  // cat cards show theirs
    bool isNew = false;
    if (itemid == "cash" || itemid == "star" || itemid == "dia") {
        const bool cash = itemid == "cash";
        const bool star = itemid == "star";
        Gain(cash ? record.cash : star ? record.star : record.diamond, count);
        picture = itemSprites[static_cast<size_t>(kCardCount + (cash ? 0 : star ? 1 : 2))];
        name = cash ? Text("other", kOtherCash) : Text("shop", star ? kShopStars : kShopDiamonds);
        game_.SetText();
        game_.SaveMyInfo();
    } else {
        int card = -1;
        const char* last = itemid.data() + itemid.size();
        const auto [end, error] = std::from_chars(itemid.data(), last, card);
        if (error != std::errc{} || end != last || card < 0 || card >= kCardCount) return;
        isNew = GiveCard(game_, card, count);
        picture = itemSprites[static_cast<size_t>(card)];
        if (!IsUpgradeCard(card)) {
            name = Text("cat", card);
            rarity = card % 4;
        } else {
            name = Text("upgrade", card - kFirstUpgradeCard);
        }
    }
    if (silent_) return;

    // Equal items share a tile that counts them all.
    const int at = TileFor(itemid);
    ItemResultPanel* tile = at >= 0 ? resultList[static_cast<size_t>(at)] : nullptr;
    int onTile = count;
    if (tile) {
        int& gathered = tileCounts_[static_cast<size_t>(at)];
        gathered = static_cast<int>(std::min<std::int64_t>(std::int64_t{gathered} + count, INT_MAX));
        onTile = gathered;
    }
    engine.animations.KillAll(*itemResult);
    itemMaskObj->SetShown(false);
    itemImage->picture = picture;
    itemImage->SetShown(true);
    for (ItemResultPanel* shown : {itemResult, tile}) {
        if (!shown) continue;
        // A tile keeps the mark of a copy that was new when it first came.
        const bool wasNew = shown == tile && shown->newObj->Shown();
        shown->SetItem(picture, name, shown == tile ? onTile : count);
        shown->nameText->SetShown(true);
        shown->countText->SetShown(true);
        shown->newObj->SetShown((isNew || wasNew) && rarity >= 0);
        if (rarity >= 0) {
            const auto r = static_cast<size_t>(rarity);
            shown->SetRarity(rarity, itemlightSprites[r],
                             Text("upgrade", kUpgradeFirstRarity + rarity),
                             kRarityColors[r]);
        }
        shown->SetShown(true);
    }
}

int BoxOpenPanel::TileFor(const std::string& itemid) {
    const auto same = std::find(tileItems_.begin(), tileItems_.end(), itemid);
    if (same != tileItems_.end()) return static_cast<int>(same - tileItems_.begin());
    if (tileItems_.size() >= resultList.size()) return -1;
    tileItems_.push_back(itemid);
    tileCounts_.push_back(0);
    resultcnt = static_cast<int>(tileItems_.size());
    return resultcnt - 1;
}

void BoxOpenPanel::FinishOpening() {
    const OpenItem progress = game_.myInfo.openItem;
    const int shownDraw = openCnt;
    const float legendVolume = progress.id == 3 ? 0.0f : 1.0f;
    silent_ = true;
    const int last = std::min(progress.maxcnt, kMostBoxDraws);
    for (int i = std::max(progress.curcnt, 0); i < last; ++i) {
        openCnt = i;
        DrawItem(progress.id, legendVolume);
    }
    silent_ = false;
    openCnt = shownDraw;
}

}  // namespace ww
