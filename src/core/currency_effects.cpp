// How cash, stars and diamonds reach the record on screen: a floating amount that pays when
// it has risen, bursts of icons that fly to their counter, and the headline in mid-screen.
#include "core/currency_effects.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/audio_manager.h"
#include "ui/panel_layout.h"
#include "ui/text_manager.h"

namespace ww {

namespace {

constexpr Vec3 kRise{0, 50, 0};
// Floating cash rises in the strip under the cash counter and ends clear of its digits.
constexpr Vec3 kCashTextRest{0, -115, 0};
constexpr float kCashTextFontSize = 40;
// The counter's tick as cash lands: a small swell the widest amount makes inside its bar,
// and a golden flash that carries the news instead of size.
constexpr float kCashSwell = 1.08f;
constexpr Color kCashFlash = Color::Rgb(0xffd93b);
// Headlines sit on a ribbon, so they read on the lightest ground.
constexpr Vec2 kHeadlineRibbonSize{980, 200};
constexpr Vec3 kHeadlineRibbonAt{0, -14, 0};  // the ribbon's band sits a little low
constexpr int kFlyIconCount = 10;
constexpr int kStarIconCount = 10;
constexpr Vec3 kStarBurstCentre{300, 1150, 0};
constexpr Vec3 kHeadlineCentre{540, 1150, 0};
// Above the cats' grade badges and merge numbers, which would cut into a headline; below the
// tutorial's finger and the panels.
constexpr int kEffectsSortingOrder = 50;

// Where the icons of a burst scatter to (whole pixels, both ends included) and how long
// they then take to fly home.
struct Burst {
    int minX, maxX, minY, maxY;
    float minSeconds, maxSeconds;
};
constexpr Burst kFlyBurst{-300, 299, -300, 299, 0.4f, 1.3f};
constexpr Burst kStarBurst{0, 499, -400, 0, 0.7f, 1.2f};

// Balances are 32-bit; a sum past the end stays at the end.
void Add(int& balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    balance = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

void PayCash(GameManager& game, int cash) {
    Add(game.myInfo.cash, cash);
    if (game.home.cashText)
        game.home.cashText->text = AddNumberSymbol(game.myInfo.cash, game.numberSymbol);
}


// Where `target` is, in the space of `node`'s parent.
Vec3 PlaceOf(const Node& node, const Node& target) {
    return node.Parent()->WorldToLocal(target.WorldPosition());
}

// A time from `min` to `max` seconds with both ends reachable.
float Seconds(Random& random, float min, float max) {
    constexpr int kSteps = 1 << 20;
    return min + (max - min) * static_cast<float>(random.Range(0, kSteps)) / kSteps;
}

void PlayShopValue() {
    PlayEffect("ShopValue");
}

// One icon of a burst: it spins for 1.5 s while it scatters for 0.4 s, then flies to
// `target`; `arrived` runs when it gets there. Draws: the spin, the scatter, the flight time.
void Fly(GameManager& game, Image& icon, const Burst& burst, Node& target,
         std::function<void()> arrived) {
    Animator& animator = game.engine.animations;
    Random& random = game.engine.random;
    const float spin = static_cast<float>(random.Range(-400, 399));
    animator.Rotate(icon, spin, 1.5f).SetRelative().SetEase(game.currency.flyEase);
    const float x = static_cast<float>(random.Range(burst.minX, burst.maxX));
    const float y = static_cast<float>(random.Range(burst.minY, burst.maxY));
    animator.Move(icon, {x, y, 0}, 0.4f)
        .SetRelative()
        .SetEase(game.currency.flyEase)
        .OnComplete([&game, &icon, &burst, &target, arrived = std::move(arrived)] {
            const float seconds = Seconds(game.engine.random, burst.minSeconds, burst.maxSeconds);
            game.engine.animations.Move(icon, PlaceOf(icon, target), seconds)
                .SetEase(game.currency.flyEase2)
                .OnComplete(arrived);
        });
}

// The target of a finished burst pops and settles.
void Swell(Animator& animator, Node& target) {
    target.localScale = {1.3f, 1.3f};
    animator.Scale(target, 1, 0.2f);
}

// "+value" rises from 50 px above the shop button, then waits hidden at the button. A new
// amount replaces one still rising.
void FloatValue(GameManager& game, Label& text, int value) {
    Animator& animator = game.engine.animations;
    animator.KillAll(text);
    const Vec3 rest = PlaceOf(text, *game.home.shopBtn);
    text.localPosition = rest + kRise;
    text.text = "+" + AddNumberSymbol(value, game.numberSymbol);
    text.SetShown(true);
    animator.Move(text, kRise, 0.5f)
        .SetRelative()
        .SetEase(game.currency.plusCashEase)
        .OnComplete([&text, rest] {
            text.SetShown(false);
            text.localPosition = rest;
        });
}

std::unique_ptr<Node> MakeCashText() {
    auto text = std::make_unique<Label>("plusCashText");
    text->size = {300, 60};
    text->fontSize = kCashTextFontSize;
    text->bold = true;
    text->color = Color::Rgb(0xffd93b);
    return text;
}

Label& AddValueText(Node& effects, std::string name, const std::string& icon, Image** iconOut) {
    Label& text = effects.Add<Label>(std::move(name));
    text.size = {240, 70};
    text.fontSize = 46;
    text.bold = true;
    text.SetShown(false);
    Image& picture = text.Add<Image>("icon");
    picture.picture = icon;
    picture.localPosition = {-150, 0, 0};
    picture.size = {64, 64};
    if (iconOut) *iconOut = &picture;
    return text;
}

Label& AddHeadline(Node& effects, std::string name, float fontSize) {
    // The ribbon comes first, so the words draw over it; it swells and fades with them.
    Image& ribbon = effects.Add<Image>(name + "Ribbon");
    ribbon.picture = kRibbonPicture;
    ribbon.localPosition = kHeadlineCentre + kHeadlineRibbonAt;
    ribbon.size = kHeadlineRibbonSize;
    ribbon.SetShown(false);
    const RibbonBand band = RibbonBandOf(ribbon.size);
    Label& text = effects.Add<Label>(std::move(name));
    text.localPosition = ribbon.localPosition + Vec3{0, band.rise, 0};
    text.size = band.size;
    text.fontSize = fontSize;
    text.bold = true;
    text.SetShown(false);
    return text;
}

}  // namespace

void BuildCurrencyEffects(GameManager& gm, Node& screen) {
    CurrencyEffectsState& currency = gm.currency;
    Layer& effects = screen.Add<Layer>("currencyEffects");
    effects.sortingOrder = kEffectsSortingOrder;
    currency.currencyEffects = &effects;
    currency.cashPos = gm.home.cashText->Parent()->Find("cashTextIcon");
    gm.engine.pools.RegisterTemplate(std::string(kCashTextTemplate), MakeCashText, kCashTextPool);

    for (int i = 0; i < kFlyIconCount; ++i) {
        Image& icon = effects.Add<Image>("flyObj" + std::to_string(i));
        icon.size = {90, 90};
        icon.SetShown(false);
        currency.flyObjs.push_back(&icon);
    }
    Node& stars = effects.Add<Node>("starObjs");
    stars.localPosition = kStarBurstCentre;
    for (int i = 0; i < kStarIconCount; ++i) {
        Image& star = stars.Add<Image>("starObj" + std::to_string(i));
        star.picture = currency.moneySprites[1];
        star.size = {80, 80};
        star.SetShown(false);
        currency.starObjs.push_back(&star);
    }
    const std::string& starIcon = currency.moneySprites[1];
    currency.shopValueText =
        &AddValueText(effects, "shopValueText", starIcon, &currency.shopValueIcon);
    currency.starValueText = &AddValueText(effects, "starValueText", starIcon, nullptr);
    currency.shopValueText->localPosition = PlaceOf(*currency.shopValueText, *gm.home.shopBtn);
    currency.starValueText->localPosition = currency.shopValueText->localPosition;
    // Latin and Hangul headlines fit a larger size than the longer words of the others.
    currency.bigText = &AddHeadline(effects, "bigText", 110);
    currency.bigText2 = &AddHeadline(effects, "bigText2", 84);
}

void GameManager::CashTextProc(int cash) {
    Node* copy = engine.pools.Spawn(kCashTextTemplate, currency.currencyEffects);
    if (!copy) {
        // Every floating text is busy: paid at once, so fast kills lose nothing.
        PayCash(*this, cash);
        return;
    }
    auto& text = static_cast<Label&>(*copy);  // the template makes labels
    text.text = AddNumberSymbol(cash, numberSymbol);
    text.localPosition = PlaceOf(text, *home.cashText) + kCashTextRest;
    const unsigned flight = currency.cashInFlight.Send(cash);
    engine.animations.Move(text, kRise, 0.15f)
        .SetRelative()
        .SetEase(currency.plusCashEase)
        .OnComplete([this, &text, cash, flight] {
            home.cashText->color = kCashFlash;
            engine.animations.Scale(*home.cashText, kCashSwell, 0.1f)
                .SetEase(currency.CashEase)
                .OnComplete([this, &text, cash, flight] {
                    if (currency.cashInFlight.Land(flight)) PayCash(*this, cash);
                    engine.animations.Scale(*home.cashText, 1, 0.1f).SetEase(currency.CashEase);
                    engine.animations.ColorTo(*home.cashText, Color::White(), 0.1f);
                    engine.pools.Despawn(&text);
                });
        });
}

void GameManager::FlyProc(int value, int id, Vec3 startPos) {
    // Any id but cash and stars is diamonds.
    const int kind = id == 0 ? 0 : (id == 1 ? 1 : 2);
    Node& target = kind == 0 ? *currency.cashPos : *home.shopBtn;
    if (kind != 0) {
        Add(kind == 1 ? myInfo.star : myInfo.diamond, value);
        SetText();
        PlayShopValue();
        currency.shopValueIcon->picture = currency.moneySprites[kind];
    }
    // Flying cash is paid when its floating amount has risen, or at once if the game may end
    // before.
    const unsigned flight = kind == 0 ? currency.cashInFlight.Send(value) : 0;
    auto left = std::make_shared<int>(static_cast<int>(currency.flyObjs.size()));
    for (Image* icon : currency.flyObjs) {
        icon->picture = currency.moneySprites[kind];
        icon->SetWorldPosition(startPos);
        icon->SetShown(true);
        Fly(*this, *icon, kFlyBurst, target, [this, icon, &target, left, kind, value, flight] {
            icon->SetShown(false);
            if (--*left > 0) return;
            Swell(engine.animations, target);
            if (kind != 0) FloatValue(*this, *currency.shopValueText, value);
            else if (currency.cashInFlight.Land(flight)) CashTextProc(value);
        });
    }
}

void GameManager::PayFlyingCash() {
    for (const int cash : currency.cashInFlight.TakeAll()) PayCash(*this, cash);
}

void GameManager::StarProc(int value) {
    PlayShopValue();
    auto left = std::make_shared<int>(static_cast<int>(currency.starObjs.size()));
    Add(myInfo.star, value);
    SetText();
    for (Image* star : currency.starObjs) {
        star->SetShown(true);
        Fly(*this, *star, kStarBurst, *home.shopBtn, [this, star, left, value] {
            engine.animations.KillAll(*star);
            star->SetShown(false);
            star->localPosition = {};
            if (--*left > 0) return;
            Swell(engine.animations, *home.shopBtn);
            FloatValue(*this, *currency.starValueText, value);
        });
    }
}

void GameManager::BigTextProc(const std::string& str) {
    const TextManager* texts = TextManager::Instance;
    const Language language = texts ? texts->m_language : Language::None;
    Label& text =
        language == Language::English || language == Language::Korean ? *currency.bigText
                                                                       : *currency.bigText2;
    Node& ribbon = *text.Parent()->Find(text.Name() + "Ribbon");
    Animator& animator = engine.animations;
    // A new headline replaces one still on screen.
    for (Node* part : {static_cast<Node*>(&text), &ribbon}) {
        animator.KillAll(*part);
        part->color = Color::White();
        part->localScale = {0.2f, 0.2f};
        part->SetShown(true);
    }
    text.text = str;
    animator.Scale(ribbon, 1, 0.2f);
    animator.Delay(ribbon, 1.2f, [&animator, &ribbon] { animator.Fade(ribbon, 0, 1); });
    AnimSequence& headline = animator.Sequence(text);
    headline.Append(animator.Scale(text, 1, 0.2f));
    headline.AppendInterval(1);
    headline.Append(animator.Fade(text, 0, 1));
    headline.AppendCallback([&text, &ribbon] {
        for (Node* part : {static_cast<Node*>(&text), &ribbon}) {
            part->color = Color::White();
            part->SetShown(false);
        }
    });
}

}  // namespace ww
