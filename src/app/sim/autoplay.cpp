#include "app/sim/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ostream>

#include "app/sim/monkey.h"
#include "battle/cat.h"
#include "board/cat_slot.h"
#include "board/map_layout.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/node_names.h"
#include "platform/ui_events.h"
#include "ui/panel.h"

namespace ww::sim {
namespace {

constexpr double kFrameSeconds = FrameClock::kFixedStep;
// When nothing needs a hand the player watches for a quarter of a second.
constexpr int kWatchFrames = 15;
// Errands (boosts, boxes, the collection) are run about once a minute of play.
constexpr long long kErrandFrames = 60 * 60;
// A board move that changed nothing is not tried again for this long.
constexpr long long kRestFrames = 10 * 60;
// The soak takes its bounds after this many stages, once pools and caches have grown.
constexpr long long kWarmStages = 20;
constexpr long long kNodeSlack = 2'000;
constexpr long long kRssSlackKb = 24 * 1024;
// AddressSanitizer holds freed memory in its quarantine, so the resident size grows by itself
// there; it finds leaks at exit instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif
#else
constexpr bool kMeasuresMemory = true;
#endif
constexpr std::size_t kMaxSequences = 2'000;
constexpr int kMaxAnimations = 2'000;
constexpr float kSeatedUnits = 0.05f;
constexpr long long kCheckFrames = 60 * 60;
// A merge slides for 0.3 s of game time (which stands still while a screen pauses the game):
// a cat still away from its slot a game second later is stuck there.
constexpr double kStrayGraceSeconds = 1;
// A run that clears nothing for this long has stopped, whatever its limits say.
constexpr double kStuckHours = 4;
constexpr int kTutorialCard = 4;  // the card the last tutorial step brings
constexpr int kBoxesPerVisit = 5;
constexpr int kLevelsPerVisit = 20;
constexpr int kErrands = 3;  // boosts, the shop, the collection
// A panel's opening animation is let play before its buttons are pressed.
constexpr int kPanelFrames = 40;

double WallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// log10 of a positive amount, from its decimal text: good to many digits, never overflows.
double Log10(const BigInteger& value) {
    const std::string text = value.ToString();
    if (text.empty() || text[0] == '-' || text == "0") return 0;
    const std::size_t head = std::min<std::size_t>(text.size(), 15);
    return std::log10(std::stod(text.substr(0, head))) + static_cast<double>(text.size() - head);
}

// A cat's worth in combat: log10 of its damage per second.
double Strength(const Cat& cat) {
    return Log10(cat.damage) + std::log10(std::max(cat.attackSpeed, 0.01f));
}

long long CountNodes(const Node& node) {
    long long count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

long long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

std::string SlotName(const CatSlot& slot) { return "slot:" + std::to_string(slot.id); }

bool Equal(const Cat& a, const Cat& b) { return a.id == b.id && a.Grade() == b.Grade(); }

bool Free(const Cat* cat) { return cat && cat->InPlay() && !cat->isUnion; }

// Which cat stands where, to tell whether a move changed anything.
std::vector<int> BoardSignature(const GameManager& game) {
    std::vector<int> signature;
    signature.reserve(game.board.allSlots.size() * 2);
    for (const CatSlot* slot : game.board.allSlots) {
        signature.push_back(slot->cat ? slot->cat->id : -1);
        signature.push_back(slot->cat ? slot->cat->Grade() : 0);
    }
    return signature;
}

// The buttons a player presses on each screen, most wanted first; with advertisements
// the ones that pay for a video come first.
struct PanelChoice {
    const char* panel;
    std::vector<const char*> withAds;
    std::vector<const char*> withoutAds;
};

const std::vector<PanelChoice>& PanelChoices() {
    static const std::vector<PanelChoice> choices = {
        {"BoxOpenPanel", {"boxBtn", "nextBtn", "endBtn"}, {"boxBtn", "nextBtn", "endBtn"}},
        {"ItemResultPanel", {"okBtn"}, {"okBtn"}},
        {"ADGiftPanel", {"okBtn"}, {}},
        {"ADRewardPanel", {"getBtn"}, {"getBtn"}},
        {"BoostPanel", {"adBtn"}, {}},
        {"ReconnectionPanel", {"adBtn", "getBtn"}, {"getBtn"}},
        {"ADX2Panel", {"adBuyBtn", "buyBtn"}, {"buyBtn"}},
        {"NewCatPanel", {"okBtn"}, {"okBtn"}},
        {"TutorialPanel", {"okBtn"}, {"okBtn"}},
        {"LevelupResultPanel", {"okBtn"}, {"okBtn"}},
        {"RebirthPanel", {"okBtn"}, {"okBtn"}},
        {"BuyOkPanel", {"buyBtn"}, {"buyBtn"}},
    };
    return choices;
}

double Worth(const CardData& card) { return card.damage * card.attackSpeed; }

// The deck position of the weakest cat, -1 for an empty deck.
int WeakestDeckPosition(const MyInfo& info) {
    int weakestAt = -1;
    for (int i = 0; i < static_cast<int>(info.selectCats.size()); ++i) {
        const int card = info.selectCats[static_cast<std::size_t>(i)];
        if (card < 0 || IsUpgradeCard(card)) continue;
        if (weakestAt < 0 || Worth(info.cardDatas[static_cast<std::size_t>(card)]) <
                                 Worth(info.cardDatas[static_cast<std::size_t>(info.selectCats[static_cast<std::size_t>(weakestAt)])]))
            weakestAt = i;
    }
    return weakestAt;
}

// Of the owned cats outside the deck, the strongest when it beats the deck's weakest; -1 if none.
int Newcomer(const MyInfo& info, int weakestAt) {
    if (weakestAt < 0) return -1;
    int newcomer = -1;
    double best = Worth(info.cardDatas[static_cast<std::size_t>(info.selectCats[static_cast<std::size_t>(weakestAt)])]);
    for (int card = 0; card < kFirstUpgradeCard; ++card) {
        const CardData& data = info.cardDatas[static_cast<std::size_t>(card)];
        if (!IsOwned(data) || std::find(info.selectCats.begin(), info.selectCats.end(), card) != info.selectCats.end())
            continue;
        if (Worth(data) > best) {
            newcomer = card;
            best = Worth(data);
        }
    }
    return newcomer;
}

// Diamonds that the next level of the summon grade costs beyond the stars and copies held.
int SummonGradeReserve(const MyInfo& info) {
    const CardData& card = info.cardDatas[static_cast<std::size_t>(kSummonGradeCard)];
    return IsOwned(card) && !AtMaxLevel(card) ? CostOf(card, info.star).diaCost : 0;
}

// The next card to level: the upgrade cards first (the summon grade above all), paid with
// stars and copies or, for them, with diamonds; then any cat with its copies and stars ready.
int NextLevel(const MyInfo& info) {
    for (const int card : {kSummonGradeCard, kMakeSlotCard, kMergeChanceCard, kSummonChanceCard}) {
        const CardData& data = info.cardDatas[static_cast<std::size_t>(card)];
        if (!IsOwned(data) || AtMaxLevel(data)) continue;
        const LevelCost cost = CostOf(data, info.star);
        if ((cost.starX == 0 && cost.cardX == 0) || info.diamond >= cost.diaCost) return card;
    }
    for (const CardData& card : info.cardDatas)
        if (!IsUpgradeCard(card.cardID) && IsOwned(card) && CanLevel(card) && info.star >= StarCost(card))
            return card.cardID;
    return -1;
}
}  // namespace

Autoplay::Autoplay(Runner& runner, Options options, std::ostream& out, std::ostream& err)
    : runner_(runner), options_(options), out_(out), err_(err) {
    if (options_.checks) checks_ = std::make_unique<Monkey>(runner_, options_.seed, err_);
    // The monkey's own per-frame watch (panels off the stack, ad payments) runs first.
    auto inner = std::move(runner_.afterFrame);
    runner_.afterFrame = [this, inner = std::move(inner)] {
        if (inner) inner();
        AfterFrame();
    };
}

Autoplay::~Autoplay() { runner_.afterFrame = nullptr; }

double Autoplay::GameSeconds() const {
    return static_cast<double>(runner_.GetEngine().clock.FrameCount()) * kFrameSeconds;
}

double Autoplay::WallSeconds() const { return WallNow() - startWall_; }

bool Autoplay::Do(std::string command, std::vector<std::string> args) {
    int status = 0;
    problem_ = runner_.RunLine({0, std::move(command), std::move(args)}, status);
    return problem_.empty();
}

bool Autoplay::TapIfShown(const std::string& name) {
    if (!FindTappable(runner_.GetEngine().scene, name)) return false;
    return Do("tap", {name});
}

int Autoplay::Run() {
    startWall_ = WallNow();
    const std::string ready = options_.ads ? "ready" : "unready";
    if (!Do("seed", {std::to_string(options_.seed)})) return Runner::kBadLine;
    for (const char* network : {"Kestrel", "Marlin", "Heron"})
        if (!Do("ads", {network, ready})) return Runner::kBadLine;
    if (!Do("start")) return Runner::kBadLine;
    if (const GameManager* game = runner_.Scene().Manager()) {
        bestStage_ = game->myInfo.stage;
        rebirths_ = game->myInfo.rebirthCnt;
    }
    const double hourFrames = options_.hours * 3600 / kFrameSeconds;
    while ((options_.stages <= 0 || cleared_ < options_.stages) &&
           (options_.hours <= 0 || static_cast<double>(runner_.GetEngine().clock.FrameCount()) < hourFrames)) {
        if (options_.stopRequested && *options_.stopRequested) {
            if (options_.progressBar) out_ << "\n";
            err_ << "autoplay: seed " << options_.seed << ": stopped at stage " << bestStage_ << "\n";
            return kStopped;
        }
        if (GameSeconds() - lastClearSeconds_ > kStuckHours * 3600) {
            err_ << "autoplay: seed " << options_.seed << ": no stage cleared past stage "
                 << bestStage_ - 1 << " in " << kStuckHours << " game hours\n";
            return kStuck;
        }
        if (!Step()) {
            err_ << "autoplay: seed " << options_.seed << ", stage " << bestStage_ << ": "
                 << problem_ << "\n";
            return problem_.rfind("invariant", 0) == 0 ? kInvariantFailed : Runner::kBadLine;
        }
    }
    if (options_.progressBar) out_ << "\n";
    return 0;
}

bool Autoplay::Step() {
    if (!runner_.Scene().IsOpen() || !runner_.Scene().Manager()) {
        if (!Do(runner_.Scene().IsOpen() ? "restart" : "start")) return false;
    }
    problem_.clear();
    // Errands come when they are due, even while the board keeps the player busy.
    const bool acted = HandlePanel() || RunErrands() || PlayBoard() || BossRetryChoice();
    if (!problem_.empty()) return false;
    if (!acted) runner_.Frames(kWatchFrames);
    if (!Observe()) return false;
    // The soak also looks between clears, so that a board that stops a run is caught too.
    const long long frame = runner_.GetEngine().clock.FrameCount();
    if (options_.checks && frame >= nextCheckFrame_) {
        nextCheckFrame_ = frame + kCheckFrames;
        if (const std::string broken = CheckSoak(); !broken.empty()) {
            problem_ = "invariant broken at stage " + std::to_string(bestStage_) + ": " + broken;
            return false;
        }
    }
    return true;
}

bool Autoplay::HandlePanel() {
    GameManager& game = *runner_.Scene().Manager();
    if (game.panels.Empty()) return false;
    const Panel& top = *game.panels.Top();
    const std::string name = RunnerName(top);
    // A video plays out by itself and is closed once it has ended.
    if (name == "VideoPanel") {
        if (!TapIfShown("VideoPanel/xBtn")) runner_.Frames(kWatchFrames);
        return true;
    }
    for (const PanelChoice& choice : PanelChoices()) {
        if (name != choice.panel) continue;
        for (const char* button : options_.ads ? choice.withAds : choice.withoutAds)
            if (TapIfShown(name + "/" + button)) return true;
    }
    // A screen with nothing to press for this player is closed; give its animation a moment.
    const long long frame = runner_.GetEngine().clock.FrameCount();
    auto& since = resting_["panel:" + name];
    if (since == 0 || frame - since > 60 * 60) since = frame;
    if (frame - since < 30) {
        runner_.Frames(kWatchFrames);
        return true;
    }
    if (frame - since > 20 * 60) {
        // Back does not close it: the player waits it out rather than tapping blindly.
        runner_.Frames(kWatchFrames);
        return true;
    }
    return Do("back");
}

bool Autoplay::PlayBoard() {
    GameManager& game = *runner_.Scene().Manager();
    if (game.panels.Paused() || game.board.selectCat1) return false;
    const long long frame = runner_.GetEngine().clock.FrameCount();
    const auto resting = [&](const std::string& move) {
        const auto it = resting_.find(move);
        return it != resting_.end() && it->second > frame;
    };
    // A move is made once; when the board comes out the same, it rests for a while.
    const auto move = [&](const std::string& from, const std::string& to) {
        const std::string key = from + ">" + to;
        if (resting(key)) return false;
        const std::vector<int> before = BoardSignature(game);
        if (!Do("drag", {from, to})) return true;
        if (BoardSignature(game) == before) resting_[key] = frame + kRestFrames;
        return true;
    };

    // The last tutorial step wants the new cat swapped with the first field cat, as the
    // finger shows; the earlier steps are what the rules below do anyway.
    if (game.tutorial.isTutorial && game.myInfo.tutorial == 2) {
        for (const CatSlot* slot : game.board.allSlots)
            if (slot->id != kFirstFieldSlotId && Free(slot->cat) && slot->cat->id == kTutorialCard &&
                move(SlotName(*slot), "slot:" + std::to_string(kFirstFieldSlotId)))
                return true;
    }
    std::vector<CatSlot*> makeCats, fieldCats, emptyMake, emptyField;
    for (CatSlot* slot : game.board.allSlots) {
        if (!slot->IsOpen()) continue;
        if (Free(slot->cat)) (slot->isField ? fieldCats : makeCats).push_back(slot);
        else if (!slot->cat) (slot->isField ? emptyField : emptyMake).push_back(slot);
    }
    const auto stronger = [](const CatSlot* a, const CatSlot* b) {
        return Strength(*a->cat) > Strength(*b->cat);
    };
    std::sort(makeCats.begin(), makeCats.end(), stronger);
    std::sort(fieldCats.begin(), fieldCats.end(), stronger);

    // Merges: two waiting cats first, then a waiting cat onto its twin in the field, then
    // two twins in the field (the freed slot is filled next).
    const auto mergeWithin = [&](const std::vector<CatSlot*>& from, const std::vector<CatSlot*>& to) {
        for (const CatSlot* a : from)
            for (const CatSlot* b : to)
                if (a != b && Equal(*a->cat, *b->cat) && move(SlotName(*a), SlotName(*b)))
                    return true;
        return false;
    };
    if (mergeWithin(makeCats, makeCats) || mergeWithin(makeCats, fieldCats) ||
        mergeWithin(fieldCats, fieldCats))
        return true;
    // The field is kept full of the strongest cats.
    if (!makeCats.empty() && !emptyField.empty() &&
        move(SlotName(*makeCats.front()), SlotName(*emptyField.front())))
        return true;
    if (!makeCats.empty() && !fieldCats.empty() &&
        Strength(*makeCats.front()->cat) > Strength(*fieldCats.back()->cat) + 1e-6 &&
        move(SlotName(*makeCats.front()), SlotName(*fieldCats.back())))
        return true;
    // Summons while the cash lasts; a full board with nothing to merge gives up its weakest.
    const bool affordable = game.myInfo.cash >= game.myInfo.makeCash;
    if (affordable && !emptyMake.empty() && !resting("summon")) {
        const int cash = game.myInfo.cash;
        if (!TapIfShown("makeBtn")) return false;
        if (game.myInfo.cash == cash) resting_["summon"] = frame + 60;
        return true;
    }
    if (affordable && emptyMake.empty() && makeCats.size() >= 2) {
        // Cats of the summon grade are the ones the next summons can pair up with, so the
        // weakest cat above that grade goes first; selling the fresh summon every time would
        // turn the board over for ever without a merge.
        const CatSlot* sold = makeCats.back();
        for (auto it = makeCats.rbegin(); it != makeCats.rend(); ++it)
            if ((*it)->cat->Grade() > game.myInfo.makeGrade) {
                sold = *it;
                break;
            }
        if (move(SlotName(*sold), "recycle")) return true;
    }
    return false;
}

bool Autoplay::RunErrands() {
    GameManager& game = *runner_.Scene().Manager();
    const long long frame = runner_.GetEngine().clock.FrameCount();
    if (frame < nextErrandFrame_ || !game.TopBarOpen() || game.panels.Paused()) return false;
    nextErrandFrame_ = frame + kErrandFrames;
    // Each errand gets its turn; one that has nothing to do gives it to the next.
    for (int i = 0; i < kErrands; ++i) {
        const int errand = (nextErrand_ + i) % kErrands;
        const bool did = errand == 0 ? Boosts() : errand == 1 ? Shop() : Collection();
        if (did) {
            nextErrand_ = (errand + 1) % kErrands;
            return true;
        }
        if (!problem_.empty()) return true;
    }
    return false;
}

bool Autoplay::BossRetryChoice() {
    // In boss-fail mode the player takes the boss on again after one more round of the stage
    // before it, with the cats that round bought.
    GameManager& game = *runner_.Scene().Manager();
    if (!game.stageFlow.bossFightBtn || !game.stageFlow.bossFightBtn->ShownInHierarchy() ||
        game.panels.Paused())
        return false;
    const long long frame = runner_.GetEngine().clock.FrameCount();
    auto& since = resting_["bossFail"];
    if (since == 0 || frame - since > 10 * 60 * 60) since = frame;
    if (frame - since < 40 * 60) return false;
    since = 0;
    return TapIfShown("bossFightBtn");
}

bool Autoplay::Boosts() {
    if (!options_.ads) return false;
    const GameManager& game = *runner_.Scene().Manager();
    // A boost that has run out is bought again; its panel's video button is pressed there.
    const char* buttons[] = {"cashBoostBtn", "speedBoostBtn", "mergeBoostBtn"};
    const bool on[] = {game.bonus.cashBoost, game.bonus.speedBoost, game.board.autoMerge};
    for (int i = 0; i < 3; ++i)
        if (!on[i] && TapIfShown(buttons[i])) return true;
    return false;
}

bool Autoplay::Settle(const std::string& panel) {
    // The pop-ups a press opened are dealt with until `panel` is on top again.
    for (int guard = 0; guard < 60; ++guard) {
        const GameManager& game = *runner_.Scene().Manager();
        if (game.panels.Empty()) return false;
        if (RunnerName(*game.panels.Top()) == panel) return true;
        if (!HandlePanel()) return false;
        if (!problem_.empty()) return false;
    }
    return false;
}

bool Autoplay::Shop() {
    // The boxes page first for the free box, then the daily page: its advertised gift, the
    // offers there is money for and, with videos, a new set of offers.
    if (!TapIfShown("shopBtn")) return false;
    runner_.Frames(kPanelFrames);
    if (TapIfShown("ShopPanel/tab1")) {
        runner_.Frames(kWatchFrames);
        // Boxes bought with the stars and diamonds saved up bring the copies cards level with.
        // The diamonds the next summon grade needs are kept for it: a grade lifts every cat
        // to come, a box only some copies.
        for (const char* box : {"freeBoxPanel", "goldBoxPanel", "diamondBoxPanel"}) {
            // As many as the purse allows, a few at a time.
            for (int bought = 0; bought < kBoxesPerVisit && problem_.empty(); ++bought) {
                const GameManager& game = *runner_.Scene().Manager();
                if (std::string(box) != "freeBoxPanel" && game.myInfo.diamond <= SummonGradeReserve(game.myInfo))
                    break;
                const int purse = game.myInfo.star + game.myInfo.diamond;
                if (!TapIfShown(std::string(box) + "/buyBtn") || !Settle("ShopPanel")) break;
                if (game.myInfo.star + game.myInfo.diamond >= purse) break;
            }
        }
    }
    if (problem_.empty() && TapIfShown("ShopPanel/tab0")) {
        runner_.Frames(kWatchFrames);
        if (options_.ads && TapIfShown("ShopPanel/giftAdBtn")) Settle("ShopPanel");
        const auto buyOffers = [&] {
            for (int offer = 1; offer <= 3 && problem_.empty(); ++offer)
                if (TapIfShown("DayOffer" + std::to_string(offer) + "Panel/buyBtn")) Settle("ShopPanel");
        };
        buyOffers();
        // Once its cool-down is over, a video draws a new set of offers.
        if (options_.ads && problem_.empty() && TapIfShown("ShopPanel/resetBtn") && Settle("ShopPanel")) {
            runner_.Frames(kWatchFrames);
            buyOffers();
        }
    }
    if (problem_.empty()) Do("back");
    return true;
}

bool Autoplay::Collection() {
    const MyInfo& info = runner_.Scene().Manager()->myInfo;
    const int weakestAt = WeakestDeckPosition(info);
    const int newcomer = Newcomer(info, weakestAt);
    if (NextLevel(info) < 0 && newcomer < 0) return false;
    if (!TapIfShown("catBtn")) return false;
    runner_.Frames(kPanelFrames);
    // The card's page is opened (upgrade cards on the first, cats on their element's) and,
    // once it has slid into view, the card is pressed.
    const auto open = [&](int card) {
        if (!TapIfShown("CatPanel/tab" + std::to_string(CollectionPage(card)))) return false;
        runner_.Frames(kPanelFrames);
        if (!TapIfShown("CatPanel/card" + std::to_string(card))) return false;
        runner_.Frames(kPanelFrames);
        return true;
    };
    // Levels while the purse allows, the upgrade cards first; a level the diamonds pay for
    // goes through the diamond dialog.
    for (int guard = 0; guard < kLevelsPerVisit && problem_.empty(); ++guard) {
        const int card = NextLevel(runner_.Scene().Manager()->myInfo);
        if (card < 0) break;
        if (!open(card)) break;
        const std::string panel = IsUpgradeCard(card) ? "ItemDescPanel" : "CardDescPanel";
        const int level = runner_.Scene().Manager()->myInfo.cardDatas[static_cast<std::size_t>(card)].level;
        if (TapIfShown(panel + "/levelUpBtn")) runner_.Frames(kPanelFrames);
        if (TapIfShown("DiaLevelupPanel/diaBtn")) runner_.Frames(kPanelFrames);
        if (Settle(panel)) Do("back");
        Settle("CatPanel");
        if (runner_.Scene().Manager()->myInfo.cardDatas[static_cast<std::size_t>(card)].level == level) break;
    }
    if (newcomer >= 0 && problem_.empty() && open(newcomer)) {
        if (TapIfShown("CardDescPanel/useBtn")) {
            runner_.Frames(kPanelFrames);
            TapIfShown("CatChangePanel/changePos" + std::to_string(weakestAt));
            runner_.Frames(kPanelFrames);
        }
        Settle("CatPanel");
    }
    // Whatever is still open is closed on the way out.
    for (int guard = 0; guard < 8 && problem_.empty() && !runner_.Scene().Manager()->panels.Empty(); ++guard)
        Do("back");
    return true;
}

void Autoplay::AfterFrame() {
    // Nobody prints the sounds in a soak: dropped as they come, they cannot pile up for hours.
    runner_.Sounds();
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return;
    if (game->stageFlow.isFail && !failSeen_) ++failures_;
    failSeen_ = game->stageFlow.isFail;
}

bool Autoplay::Observe() {
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return true;
    if (game->myInfo.rebirthCnt != rebirths_) {
        rebirths_ = game->myInfo.rebirthCnt;
        bestStage_ = game->myInfo.stage;
    }
    while (game->myInfo.stage > bestStage_) {
        ++bestStage_;
        ++cleared_;
        lastClearSeconds_ = GameSeconds();
        Report();
        failures_ = 0;
        if (options_.checks) {
            const std::string broken = CheckSoak();
            if (!broken.empty()) {
                problem_ = "invariant broken after stage " + std::to_string(bestStage_ - 1) + ": " + broken;
                return false;
            }
        }
    }
    return true;
}

void Autoplay::Report() {
    const GameManager& game = *runner_.Scene().Manager();
    const MyInfo& info = game.myInfo;
    int bestGrade = 0;
    double fieldDps = 0;  // log10 of the field's summed damage per second
    double sum = 0;
    double top = 0;
    for (const CatSlot* slot : game.board.allSlots) {
        if (!slot->cat || !slot->cat->InPlay()) continue;
        bestGrade = std::max(bestGrade, slot->cat->Grade());
        if (slot->isField) {
            const double s = Strength(*slot->cat);
            // Summed in a scale relative to the strongest so far, so huge numbers stay finite.
            if (sum == 0 || s > top) {
                sum = sum * std::pow(10.0, top - s) + 1;
                top = s;
            } else {
                sum += std::pow(10.0, s - top);
            }
        }
    }
    if (sum > 0) fieldDps = top + std::log10(sum);
    if (options_.progressBar) {
        const double done = options_.stages > 0 ? static_cast<double>(cleared_) / options_.stages
                                                : GameSeconds() / (options_.hours * 3600);
        const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100);
        constexpr int kWidth = 40;
        std::string bar(static_cast<std::size_t>(percent * kWidth / 100), '#');
        bar.resize(kWidth, '.');
        out_ << "\r[" << bar << "] " << percent << "%  stage " << info.stage << "  chapter "
             << info.chapter << "  " << static_cast<int>(GameSeconds() / 360) / 10.0 << " h  x"
             << static_cast<long long>(GameSeconds() / std::max(WallSeconds(), 1e-3)) << "   "
             << std::flush;
        return;
    }
    Json line = {{"stage", bestStage_ - 1},
                 {"chapter", info.chapter},
                 {"rebirth", info.rebirthCnt},
                 {"gameHours", GameSeconds() / 3600},
                 {"wallSeconds", WallSeconds()},
                 {"cash", info.cash},
                 {"stars", info.star},
                 {"diamonds", info.diamond},
                 {"bestGrade", bestGrade},
                 {"failures", failures_},
                 {"enemyHpLog10", Log10(game.stageFlow.enemyHp)},
                 {"bossHpLog10", Log10(game.stageFlow.bossHp)},
                 {"fieldDpsLog10", fieldDps}};
    out_ << line.dump() << "\n";
}

std::string Autoplay::CheckSoak() {
    if (const std::string broken = checks_->CheckInvariants(); !broken.empty()) return broken;
    // A cat in play stands on its own slot; one in the middle of a move or a merge is given
    // until a check at least a game second later to get there (a clear's check may come
    // soon after the regular one).
    const GameManager& game = *runner_.Scene().Manager();
    const double now = runner_.GetEngine().clock.Time();
    std::vector<const Cat*> strays;
    for (const auto& child : game.board.catView->Children()) {
        const auto* cat = dynamic_cast<const Cat*>(child.get());
        if (!cat || !cat->InPlay() || cat == game.board.selectCat1) continue;
        const bool seated = cat->catSlot && cat->catSlot->cat == cat &&
                            Distance(cat->WorldPosition().XY(), cat->catSlot->WorldPosition().XY()) < kSeatedUnits;
        // One sliding into a merge is on its way; a merge whose slide is gone is what sticks.
        const bool sliding = runner_.GetEngine().animations.IsPlaying(cat->unionSlide);
        if (!seated && !sliding) strays.push_back(cat);
    }
    if (now - straysTime_ >= kStrayGraceSeconds) {
        for (const Cat* cat : strays) {
            if (std::find(strays_.begin(), strays_.end(), cat) == strays_.end()) continue;
            const std::string which = "a cat of card " + std::to_string(cat->id) + " grade " + std::to_string(cat->Grade());
            const std::string merging = cat->isUnion ? " (still marked as merging)" : "";
            if (!cat->catSlot || cat->catSlot->cat != cat) return which + " is in play on no slot" + merging;
            return which + " stays away from its slot " + std::to_string(cat->catSlot->id) + merging;
        }
        strays_ = std::move(strays);
        straysTime_ = now;
    }
    const Engine& engine = runner_.GetEngine();
    if (engine.sequences.RunningCount() > kMaxSequences)
        return std::to_string(engine.sequences.RunningCount()) + " sequences running";
    if (engine.animations.RunningCount() > kMaxAnimations)
        return std::to_string(engine.animations.RunningCount()) + " animations running";
    const long long nodes = CountNodes(engine.scene.Canvas()) + CountNodes(engine.scene.World());
    const long long rss = ResidentKb();
    if (cleared_ <= kWarmStages) {
        warmNodes_ = std::max(warmNodes_, nodes);
        warmRssKb_ = std::max(warmRssKb_, rss);
        return {};
    }
    if (nodes > warmNodes_ + kNodeSlack)
        return "the scene grew from " + std::to_string(warmNodes_) + " to " + std::to_string(nodes) + " nodes";
    if (kMeasuresMemory && rss > warmRssKb_ + kRssSlackKb)
        return "memory grew from " + std::to_string(warmRssKb_ / 1024) + " MB to " +
               std::to_string(rss / 1024) + " MB";
    return {};
}

}  // namespace ww::sim
