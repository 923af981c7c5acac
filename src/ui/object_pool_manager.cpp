/*
 * Registers the pooled cats, labels and merge effects with the engine's pools and places the
 * labels spawned from them on two canvas layers. The constructor makes both layers first, because
 * the label calls spawn onto them; the pools do the making and reusing, and this class keeps no
 * list of what it handed out. A damage number takes the longest path: the numbers already shown
 * are measured, a new one is spawned, its world point is turned into layer coordinates, and
 * SpreadNumber picks its spot.
 */
#include "ui/object_pool_manager.h"

#include <string>
#include <vector>

#include "battle/cat.h"
#include "battle/cat_factory.h"
#include "board/union_effect.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "ui/fade_text.h"
#include "ui/number_spread.h"

namespace ww {

ObjectPoolManager* ObjectPoolManager::Instance = nullptr;

namespace {

// Every pool starts with twenty copies and grows by five.
constexpr PoolSettings kPoolSettings{20, 5, 0};
constexpr int kNormalLabelOrder = 40;
constexpr int kUpperLabelOrder = 45;
constexpr Vec2 kBadgeSize{64, 64};
// The number sits on the badge's light disc, a little below the star's centre.
constexpr Vec3 kBadgeNumberAt{0, -4, 0};
constexpr Color kOutlineInk = Color::Rgb(0x2b2233);
constexpr float kSmallScale = 0.8f;
// Damage numbers stay under the boss bar and the top bar's buttons, and off the screen's sides.
constexpr float kNumberCeilingPx = 1460;
// In canvas pixels, like the ceiling; AddFadeText converts both into canvas250's own coordinates
// before using them.
constexpr float kNumberSidePx = 16;

std::unique_ptr<Node> MakeGradeText() {
    auto badge = std::make_unique<Image>("GradeText");
    badge->picture = "Sprite/grade_badge";
    badge->size = kBadgeSize;
    Label& text = badge->Add<Label>("text");
    text.localPosition = kBadgeNumberAt;
    text.size = kBadgeSize;
    text.fontSize = 24;
    text.bold = true;
    text.color = kOutlineInk;
    return badge;
}

std::unique_ptr<Node> MakeUnionText() {
    auto text = std::make_unique<Label>("UnionText");
    text->size = {220, 100};
    text->fontSize = 72;
    text->bold = true;
    text->localScale = {kSmallScale, kSmallScale};
    return text;
}

Layer& AddLabelLayer(Node& canvas, std::string name, int order) {
    Layer& layer = canvas.Add<Layer>(std::move(name));
    layer.sortingOrder = order;
    return layer;
}

}  // namespace

ObjectPoolManager::ObjectPoolManager(Engine& engine,
                                     const std::vector<std::unique_ptr<Cat>>& catTemplates)
    : engine_(engine) {
    // The first manager alive holds Instance; one made while it is set leaves it alone, and the
    // destructor clears it only when it points to the manager being destroyed.
    if (!Instance) Instance = this;
    canvas150 = &AddLabelLayer(engine.scene.Canvas(), "canvas150", kNormalLabelOrder);
    canvas250 = &AddLabelLayer(engine.scene.Canvas(), "canvas250", kUpperLabelOrder);
    RegisterTemplates(catTemplates);
}

ObjectPoolManager::~ObjectPoolManager() {
    // The layers are children of the scene's canvas, not of this object, so they have to be taken
    // off it by hand.
    canvas150->Detach();
    canvas250->Detach();
    if (Instance == this) Instance = nullptr;
}

// Registered anew by every game scene: pools outlive a scene, and their next copies must
// take this scene's templates.
void ObjectPoolManager::RegisterTemplates(const std::vector<std::unique_ptr<Cat>>& catTemplates) {
    for (std::size_t card = 0; card < catTemplates.size(); ++card) {
        const Cat& cardTemplate = *catTemplates[card];
        // The pool is named after the card's position in the list, while the cat itself is made
        // from the template's id. The lambda runs later, when the pool makes a copy, and holds the
        // template by reference, so the list must still be alive then.
        engine_.pools.RegisterTemplate(
            std::to_string(card),
            [this, &cardTemplate]() -> std::unique_ptr<Node> {
                std::unique_ptr<Cat> cat = MakeCat(engine_, cardTemplate.id);
                if (cat) cat->CopyValuesFrom(cardTemplate);
                return cat;
            },
            kPoolSettings);
    }
    engine_.pools.RegisterTemplate("GradeText", MakeGradeText, kPoolSettings);
    engine_.pools.RegisterTemplate("UnionText", MakeUnionText, kPoolSettings);
    engine_.pools.RegisterTemplate(
        "unionEffect", [this] { return std::make_unique<UnionEffect>(engine_); }, kPoolSettings);
}

Node* ObjectPoolManager::AddObj(std::string_view path) {
    // For "Prefab/3.prefab" the part after the last slash is "3.prefab", and cutting at its first
    // dot leaves "3". A name with neither slash nor dot passes through whole.
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return engine_.pools.Spawn(name);
}

Node* ObjectPoolManager::AddGradeText() { return engine_.pools.Spawn("GradeText", canvas150); }

Label* ObjectPoolManager::AddUnionText() {
    // The cast relies on MakeUnionText building a Label; a null from Spawn stays null.
    return static_cast<Label*>(engine_.pools.Spawn("UnionText", canvas250));
}

FadeText* ObjectPoolManager::AddFadeText(const std::string& str, Vec3 target, int type) {
    // The numbers already up, where they are now.
    std::vector<Rect> taken;
    // Gathered before the new number is spawned, so that it cannot count itself as an obstacle.
    // The current scale matters: three characters at font size 40 cover about 74 by 42 at full
    // scale, and half of each at scale 0.5.
    for (const auto& child : canvas250->Children())
        if (const auto* up = dynamic_cast<const FadeText*>(child.get()); up && up->Shown())
            taken.push_back(NumberBox(up->localPosition.XY(), static_cast<int>(up->text.size()),
                                      up->fontSize * up->localScale.y));
    auto* text = dynamic_cast<FadeText*>(engine_.pools.Spawn("FadeText", canvas250));
    if (!text) return nullptr;
    text->SetInfo(str, type);
    const Vec2 px = engine_.scene.camera.WorldToScreen(target + offSet);
    const Vec2 wanted = canvas250->WorldToLocal({px.x, px.y, 0}).XY();
    const Rect box = NumberBox(wanted, static_cast<int>(str.size()), text->fontSize);
    const Vec2 size = box.max - box.min;
    // It rises after it appears: its top must still stay under the ceiling then.
    const float rise = FadeText::kRiseUnits * kCanvasSize.y / 2 / engine_.scene.camera.halfHeight;
    const Vec2 low = canvas250->WorldToLocal({kNumberSidePx, 0, 0}).XY();
    const Vec2 high = canvas250->WorldToLocal({kCanvasSize.x - kNumberSidePx, kNumberCeilingPx, 0}).XY();
    // The range is for the number's centre, so half its size comes off each side, and the rise off
    // the top as well. One world unit is the canvas height over twice the camera's half height: a
    // tenth of the canvas at a half height of 5. If a number is too wide for the range,
    // SpreadNumber's clamp settles on the low end.
    const Rect allowed{{low.x + size.x / 2, low.y + size.y / 2},
                       {high.x - size.x / 2, high.y - size.y / 2 - rise}};
    const Vec2 at = SpreadNumber(wanted, size, taken, allowed);
    text->localPosition = {at.x, at.y, 0};
    return text;
}

void ObjectPoolManager::Despawn(Node* obj) { engine_.pools.Despawn(obj); }

// Finds the label by the name MakeGradeText gives it, so the two must change together; when no
// such label is found the call does nothing.
void ObjectPoolManager::SetGradeNumber(Node& gradeText, int grade) {
    if (auto* text = dynamic_cast<Label*>(gradeText.Find("text")))
        text->text = std::to_string(grade);
}

}  // namespace ww
