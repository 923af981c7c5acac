/*
 * Plays random input against the game and stops at the first broken rule. Run plays an opening,
 * then for each event draws script lines, sends them through the runner with Play, and checks
 * purchases and invariants. A hook on the runner also looks at the game after frames, catching
 * stray panels and wrapping ad rewards so that payments are counted. Each line is kept in the
 * order played, so a run can be written out as a script. The choices come from one seeded
 * generator, so adding, removing or reordering draws changes what a seed plays.
 */
#include "app/sim/monkey.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <set>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "board/cat_slot.h"
#include "collection/card_rules.h"
#include "core/game_manager.h"
#include "platform/canvas.h"
#include "platform/layer.h"
#include "platform/node_names.h"
#include "platform/ui_events.h"
#include "shop/buy_ok_panel.h"
#include "ui/panel.h"

namespace ww::sim {
namespace {

// The first panel on screen under `node` that is not on the panel stack.
const Panel* PanelOffTheStack(const Node& node, const std::vector<Panel*>& open) {
    for (const auto& child : node.Children()) {
        // Nothing under a hidden node is on screen, so its whole branch is skipped.
        if (!child->ShownInHierarchy()) continue;
        const auto* panel = dynamic_cast<const Panel*>(child.get());
        if (panel && std::find(open.begin(), open.end(), panel) == open.end()) return panel;
        // The search also goes on below panels that are on the stack, since a stray one may be
        // nested in them.
        if (const Panel* found = PanelOffTheStack(*child, open)) return found;
    }
    return nullptr;
}

// The ad service's reward step as the monkey hands it back: it counts every payment.
struct CountedReward {
    GiveReward inner;
    // Points at the Monkey's rewardsPaid_, so this step must not run after the Monkey is gone.
    long long* paid = nullptr;
    void operator()() const {
        ++*paid;
        if (inner) inner();
    }
};

// The same text goes into failure messages and into the written script.
std::string LineText(const ScriptLine& line) {
    std::string text = line.command;
    for (const std::string& arg : line.args) text += " " + arg;
    return text;
}

// The card an offer's item id names ("7"), or -1 for a currency or a box.
int CardOf(const std::string& itemID) {
    // The empty test matters because all_of is true for no characters; the two-digit limit keeps
    // stoi far from overflow. "star" gives -1.
    if (itemID.empty() || itemID.size() > 2 ||
        !std::all_of(itemID.begin(), itemID.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int card = std::stoi(itemID);
    return card < kCardCount ? card : -1;
}

// Accepts the -1 that CardOf returns for anything but a card, and gives 0 for it.
int CopiesOf(const MyInfo& info, int card) {
    return card >= 0 && card < static_cast<int>(info.cardDatas.size())
               ? info.cardDatas[static_cast<size_t>(card)].curCnt
               : 0;
}

// A touch where a node is, kept on the screen: a panel springing open pushes its corners past
// the edges for a moment.
ScriptLine TouchAt(Vec2 at) {
    // Clamped first, then rounded to a whole number: -12.4 becomes "0".
    const auto whole = [](float value, float limit) {
        return std::to_string(static_cast<int>(std::lround(std::clamp(value, 0.0f, limit))));
    };
    return {0, "touch", {whole(at.x, kCanvasSize.x), whole(at.y, kCanvasSize.y)}};
}

}  // namespace

Monkey::Monkey(Runner& runner, std::uint64_t seed, std::ostream& err, std::filesystem::path script)
    : runner_(runner), seed_(seed), err_(err), scriptPath_(std::move(script)), random_(seed) {
    // The hook holds `this`, so the Monkey must stay at one address while it is installed.
    runner_.afterFrame = [this] { AfterFrame(); };
}

// Takes the hook out so that later frames of the runner, which outlives the Monkey, do not call
// into a destroyed object.
Monkey::~Monkey() { runner_.afterFrame = nullptr; }

// Returns 0 when all events pass and kInvariantFailed at the first failure. The opening counts as
// event 0 in messages, and `events` of 0 plays nothing else.
int Monkey::Run(long long events) {
    const auto fail = [&](long long number, const Event& event, const std::string& why) {
        err_ << "monkey: seed " << seed_ << ", event " << number << " of " << events << ": "
             << Describe(event) << "\n  " << why << "\n";
        if (!scriptPath_.empty()) err_ << "  the events so far: " << scriptPath_.string() << "\n";
        // The script is written on failure too, ending with the line at which the run stopped.
        WriteScript();
        return kInvariantFailed;
    };
    std::string problem;
    const Event opening = Opening();
    if (!Play(opening, problem)) return fail(0, opening, problem);
    for (long long number = 1; number <= events; ++number) {
        Event event = NextEvent();
        // Read before the event is played: a confirmation changes the balances, and the panel may
        // be gone afterwards.
        const Purchase offer = PurchaseOnOffer();
        if (!Play(event, problem)) return fail(number, event, problem);
        if (const std::string paid = CheckPurchase(offer); !paid.empty())
            return fail(number, event, paid);
        // The player comes back after the game asked to quit or went back to the title.
        const int quits = runner_.Device().QuitRequests();
        // Quit requests are compared with the number already seen, so an old request does not
        // cause another restart. A closed scene needs `start`, an open one `restart`.
        if (quits != quitRequestsSeen_ || !runner_.Scene().IsOpen()) {
            quitRequestsSeen_ = quits;
            const Event back = Line(runner_.Scene().IsOpen() ? "restart" : "start");
            if (!Play(back, problem)) return fail(number, back, problem);
        }
        // Checked after any return to the game, so the rules are tested on the state the next
        // event will meet.
        const std::string broken = CheckInvariants();
        if (!broken.empty()) return fail(number, event, broken);
    }
    WriteScript();
    return 0;
}

Monkey::Event Monkey::Line(std::string command, std::vector<std::string> args) {
    Event event;
    event.lines.push_back({0, std::move(command), std::move(args)});
    return event;
}

Monkey::Event Monkey::Opening() {
    Event event;
    const auto add = [&event](std::string command, std::vector<std::string> args) {
        event.lines.push_back({0, std::move(command), std::move(args)});
    };
    // The seed goes ahead of `start` and is recorded like any other line, so a written script
    // carries it.
    add("seed", {std::to_string(seed_)});
    for (const char* network : {"Kestrel", "Marlin", "Heron"})
        add("ads", {network, random_.Range(0, 1) ? "ready" : "unready"});
    add("start", {});
    // Two runs in three start further on, where the top bar's screens are open.
    if (random_.Range(0, 2) > 0) {
        // One number serves both stage and maxStage, so the two agree.
        const std::string stage = std::to_string(random_.Range(4, 49));
        add("set", {"stage", stage});
        add("set", {"maxStage", stage});
        add("set", {"cash", std::to_string(random_.Range(0, 200'000))});
        add("set", {"star", std::to_string(random_.Range(0, 5'000))});
        add("set", {"diamond", std::to_string(random_.Range(0, 2'000))});
        // Comes after the `set` lines, so that the game starts again with those values already
        // given.
        add("restart", {});
    }
    return event;
}

// The limits are cumulative over a roll of 0 to 99, so each kind's chance is the gap to the limit
// before it: 68 still drags (52 to 68, 17 in 100), 69 goes back. Inserting a kind shifts those
// after it. A generator that finds nothing to act on returns a wait instead.
Monkey::Event Monkey::NextEvent() {
    const int roll = random_.Range(0, 99);
    if (roll < 40) return TapSomething();
    if (roll < 44) return DoubleTap();
    if (roll < 52) return TouchAnywhere();
    if (roll < 69) return DragOnBoard();
    if (roll < 76) return Line("back");
    if (roll < 88) return Wait();
    if (roll < 94) return AwayAndBack();
    if (roll < 98) return AdsChange();
    return SetCurrency();
}

Monkey::Event Monkey::TapSomething() {
    const std::vector<const Node*> nodes = TappableNodes(runner_.GetEngine().scene);
    // An empty list must leave here, or the range for the draw below would end at -1.
    if (nodes.empty()) return Wait();
    const int last = static_cast<int>(nodes.size()) - 1;
    const Node& node = *nodes[static_cast<size_t>(random_.Range(0, last))];
    const std::string name = RunnerName(node);
    // The count includes the node itself, so 1 means that no other tappable node shares its name
    // and a tap by name is unambiguous.
    const bool unique = std::count_if(nodes.begin(), nodes.end(), [&](const Node* other) {
                            return RunnerName(*other) == name;
                        }) == 1;
    if (unique) return Line("tap", {name});
    // One of several nodes of that name: touched where it is.
    Event event;
    event.lines.push_back(TouchAt(runner_.GetEngine().scene.CentreOf(node)));
    // The touch line holds only coordinates, so the name is kept for failure messages; it does not
    // reach the written script.
    event.note = name;
    return event;
}

Monkey::Event Monkey::DoubleTap() {
    Event event = TapSomething();
    const ScriptLine first = event.lines.front();  // a copy: more lines follow
    // TapSomething found nothing to tap and returned a wait, so there is nothing to repeat.
    if (first.command == "frames") return event;
    Vec2 at;
    if (first.command == "touch") {
        // Read back from the line's own text, so the second touch gets the clamped, rounded
        // position that the first one used.
        at = {std::stof(first.args[0]), std::stof(first.args[1])};
    } else if (const Node* node = FindTappable(runner_.GetEngine().scene, first.args[0])) {
        at = runner_.GetEngine().scene.CentreOf(*node);
    }
    // The second touch lands where the first did, whatever is there by then.
    event.lines.push_back(TouchAt(at));
    if (event.note.empty() && first.command == "tap") event.note = first.args[0] + " twice";
    return event;
}

Monkey::Event Monkey::TouchAnywhere() {
    return Line("touch", {std::to_string(random_.Range(0, static_cast<int>(kCanvasSize.x))),
                          std::to_string(random_.Range(0, static_cast<int>(kCanvasSize.y)))});
}

Monkey::Event Monkey::DragOnBoard() {
    const GameManager* game = runner_.Scene().Manager();
    // `pick` needs a list with at least one entry, which this guarantees for `all`.
    if (!game || game->board.allSlots.empty()) return Wait();
    std::vector<int> withCats, all;
    for (const CatSlot* slot : game->board.allSlots) {
        all.push_back(slot->id);
        if (slot->cat) withCats.push_back(slot->id);
    }
    const auto pick = [this](const std::vector<int>& ids) {
        return ids[static_cast<size_t>(random_.Range(0, static_cast<int>(ids.size()) - 1))];
    };
    // With cats on the board, eight drags in ten start from a slot that holds one; the rest start
    // from any slot, empty ones included. Without cats no number is drawn for this choice.
    const int from = !withCats.empty() && random_.Range(0, 9) < 8 ? pick(withCats) : pick(all);
    // One drag in five goes to `recycle`. Otherwise the target may be any slot, even the one the
    // drag starts from.
    const std::string to =
        random_.Range(0, 4) == 0 ? "recycle" : "slot:" + std::to_string(pick(all));
    return Line("drag", {"slot:" + std::to_string(from), to});
}

Monkey::Event Monkey::Wait() {
    // 75 waits in 100 last 1 to 30 frames, 22 last 30 to 300 and 3 last 300 to 1800; a roll of 96
    // is still in the middle group, 97 in the long one.
    const int roll = random_.Range(0, 99);
    // Mostly short; now and then long enough for a stage to play out.
    const int frames = roll < 75 ? random_.Range(1, 30)
                       : roll < 97 ? random_.Range(30, 300)
                                   : random_.Range(300, 1800);
    return Line("frames", {std::to_string(frames)});
}

Monkey::Event Monkey::AwayAndBack() {
    Event event;
    const auto add = [&event](std::string command, std::vector<std::string> args = {}) {
        event.lines.push_back({0, std::move(command), std::move(args)});
    };
    // Drawn before the switch even though some cases do not use it; moving it into the cases would
    // change the later draws of a seed.
    const std::string frames = std::to_string(random_.Range(1, 60));
    switch (random_.Range(0, 4)) {
        case 0:
            add("pause");
            add("frames", {frames});
            add("resume");
            break;
        case 1:
            add("focus", {"lost"});
            add("frames", {frames});
            add("focus", {"gained"});
            break;
        case 2: {
            // Away for minutes up to a few days (now and then the clock is set back instead).
            const int minutes = random_.Range(0, 19) == 0 ? -random_.Range(1, 600)
                                                           : random_.Range(1, 4 * 24 * 60);
            // The target is an absolute time worked out from the device's clock now, so the script
            // line names a fixed moment. 90 minutes become 5400 seconds; one time in twenty the
            // offset is negative, by up to 600 minutes.
            const DateTime back = runner_.Device().Now().AddSeconds(std::int64_t{minutes} * 60);
            const std::string text = back.ToString();
            add("pause");
            add("focus", {"lost"});
            // The first ten characters are the date; the separator at index 10 is dropped and the
            // rest is the time.
            add("clock", {text.substr(0, 10), text.substr(11)});
            // The clock moves between losing and regaining focus, so the game meets the new time
            // only as it comes back.
            add("focus", {"gained"});
            add("resume");
            break;
        }
        case 3:
            add("quit");
            add("start");
            break;
        default:
            add("restart");
            break;
    }
    return event;
}

Monkey::Event Monkey::AdsChange() {
    static constexpr const char* kNetworks[] = {"Kestrel", "Marlin", "Heron"};
    static constexpr const char* kHow[] = {"ready", "unready", "skip", "watch", "fail"};
    return Line("ads", {kNetworks[random_.Range(0, 2)], kHow[random_.Range(0, 4)]});
}

Monkey::Event Monkey::SetCurrency() {
    // Balances change between screens: a screen open now worked out its prices already.
    const GameManager* game = runner_.Scene().Manager();
    // Waits instead while a panel is open or no game is running.
    if (!game || !game->panels.Empty()) return Wait();
    static constexpr const char* kFields[] = {"cash", "star", "diamond"};
    // Empty, a little, a price's worth, plenty.
    static constexpr int kAmounts[] = {0, 1, 7, 30, 100, 250, 1'000, 50'000, 10'000'000};
    const char* field = kFields[random_.Range(0, 2)];
    return Line("set", {field, std::to_string(kAmounts[random_.Range(0, 8)])});
}

// Plays the event's lines in order and stops at the first that cannot run or that brings a frame
// problem; `problem` then holds the reason.
bool Monkey::Play(const Event& event, std::string& problem) {
    for (const ScriptLine& line : event.lines) {
        // Recorded before it runs, so that a failing line is in the script too.
        played_.push_back(line);
        int status = 0;
        problem = runner_.RunLine(line, status);
        if (!problem.empty()) {
            problem = "the line '" + LineText(line) + "' could not run: " + problem;
            return false;
        }
        // Also done here and not only in the frame hook, so a request is wrapped even when no
        // frame followed it.
        CountRewardRequests();
        if (!frameProblem_.empty()) {
            problem = frameProblem_;
            return false;
        }
    }
    return true;
}

void Monkey::AfterFrame() {
    // Comes ahead of the early return, so rewards go on being counted with no game running or
    // after a problem was found.
    CountRewardRequests();
    const GameManager* game = runner_.Scene().Manager();
    // The first problem found is kept; later frames do not replace it.
    if (!game || !frameProblem_.empty() || !game->home.panelLayer) return;
    // The game is paused while its panel stack holds a panel, so every panel on screen must be
    // on it (and every one on it on screen, CheckPanels): one off it lets the battle run on.
    if (const Panel* stray = PanelOffTheStack(*game->home.panelLayer, game->panels.Open()))
        frameProblem_ =
            RunnerName(*stray) + " is on screen but off the panel stack, and the game runs on";
}

void Monkey::CountRewardRequests() {
    // A new request replaces the service's reward step; the next payment must be counted.
    AdSystem* ads = AdSystem::Instance;
    // The target test recognises a step that is already wrapped. Without it each frame would add
    // another layer, and one payment would be counted many times.
    if (!ads || !ads->RewardCallBack || ads->RewardCallBack.target<CountedReward>()) return;
    ads->RewardCallBack = CountedReward{std::move(ads->RewardCallBack), &rewardsPaid_};
}

// Notes the offer of an open confirmation together with the balances and card copies before the
// event. If several confirmations are open, the last one in the stack's order is used.
Monkey::Purchase Monkey::PurchaseOnOffer() const {
    Purchase offer;
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return offer;
    for (const Panel* panel : game->panels.Open()) {
        const auto* confirmation = dynamic_cast<const BuyOkPanel*>(panel);
        if (!confirmation) continue;
        offer = {true, confirmation->itemID, confirmation->itemCnt, confirmation->priceType,
                 confirmation->price, game->myInfo.star, game->myInfo.diamond, 0};
        offer.cardCopies = CopiesOf(game->myInfo, CardOf(offer.itemID));
    }
    return offer;
}

// Compares the balances after one event with the noted offer, to catch a confirmation that charges
// or grants more than once. The tests are upper limits, because the event may not have confirmed
// anything. At a price of 30 stars, going from 100 to 70 passes, while going to 40 is reported as
// 60 taken.
std::string Monkey::CheckPurchase(const Purchase& before) const {
    const GameManager* game = runner_.Scene().Manager();
    if (!before.open || !game || before.price <= 0 || before.priceType < 0 || before.priceType > 1)
        return {};
    const MyInfo& info = game->myInfo;
    const bool paidInStars = before.priceType == 0;
    const int spent = paidInStars ? before.star - info.star : before.diamond - info.diamond;
    const std::string offer = std::to_string(before.itemCnt) + " " + before.itemID + " for " +
                              std::to_string(before.price) + (paidInStars ? " stars" : " diamonds");
    // Stars bought with diamonds and diamonds with stars: each balance moves one way.
    const bool currency = before.itemID == "star" || before.itemID == "dia";
    // Stars for stars, or diamonds for diamonds, mix price and grant in one balance, so neither
    // amount can be told apart and both limits are left out.
    const bool sameCurrency = currency && (before.itemID == "star") == paidInStars;
    if (!sameCurrency && spent > before.price)
        return "one confirmation of " + offer + " took " + std::to_string(spent);
    // Stays 0 for a box, whose contents are not compared. For 5 copies of card 7, going from 3 to
    // 13 copies gives 10 and is reported.
    int granted = 0;
    if (currency && !sameCurrency)
        granted = before.itemID == "star" ? info.star - before.star : info.diamond - before.diamond;
    else if (const int card = CardOf(before.itemID); card >= 0)
        granted = CopiesOf(info, card) - before.cardCopies;
    if (granted > before.itemCnt)
        return "one confirmation of " + offer + " granted " + std::to_string(granted);
    return {};
}

std::string Monkey::CheckInvariants() const {
    // All the checks run while this list is built; its order only decides which problem is named
    // when several are found.
    for (const std::string& problem :
         {frameProblem_, CheckSlots(), CheckCurrency(), CheckEnemies(), CheckPanels(),
          CheckAdRewards()})
        if (!problem.empty()) return problem;
    return {};
}

// Checks that the board and the slot records in myInfo tell the same story, and that each cat and
// its slot point at each other.
std::string Monkey::CheckSlots() const {
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return {};
    std::set<const Cat*> seated;
    for (const CatSlot* slot : game->board.allSlots) {
        const std::string where = "slot " + std::to_string(slot->id);
        // Matched by slot id, so the records need not be in the board's order.
        const auto data = std::find_if(game->myInfo.slotDatas.begin(), game->myInfo.slotDatas.end(),
                                       [slot](const SlotData& d) { return d.slotID == slot->id; });
        if (data == game->myInfo.slotDatas.end()) return where + " has no slot record";
        const std::string recorded =
            data->isCat == 1 ? "card " + std::to_string(data->catID) + " grade " +
                                   std::to_string(data->catGrade)
                             : "no cat";
        const Cat* cat = slot->cat;
        // An empty slot is settled first, as the lines below read through `cat`.
        if (!cat) {
            if (data->isCat == 1)
                return where + ": the record holds " + recorded + ", the board no cat";
            continue;
        }
        const std::string standing =
            "card " + std::to_string(cat->id) + " grade " + std::to_string(cat->Grade());
        if (data->isCat != 1 || data->catID != cat->id || data->catGrade != cat->Grade())
            return where + ": the record holds " + recorded + ", the board " + standing;
        if (cat->catSlot != slot)
            return where + ": its cat (" + standing + ") belongs to another slot";
        if (!seated.insert(cat).second)
            return where + ": its cat (" + standing + ") stands on two slots";
    }
    return {};
}

std::string Monkey::CheckCurrency() const {
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return {};
    const MyInfo& info = game->myInfo;
    for (const auto& [name, value] :
         {std::pair{"cash", info.cash}, {"star", info.star}, {"diamond", info.diamond}})
        if (value < 0) return std::string(name) + " is negative: " + std::to_string(value);
    return {};
}

// In play or back in the pool, no enemy's hit points are below zero: nothing lands on an
// enemy after its death.
std::string Monkey::CheckEnemies() const {
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return {};
    // Zero is allowed; the number in the message is the enemy's position in battle.enemies.
    for (std::size_t i = 0; i < game->battle.enemies.size(); ++i)
        if (game->battle.enemies[i]->curHp < 0)
            return "enemy " + std::to_string(i) + " has " +
                   game->battle.enemies[i]->curHp.ToString() + " hit points";
    return {};
}

// The other half of the rule in AfterFrame: that one finds panels shown but not stacked, this one
// panels stacked but hidden or stacked twice. It runs once per event, not per frame.
std::string Monkey::CheckPanels() const {
    const GameManager* game = runner_.Scene().Manager();
    if (!game) return {};
    std::set<const Panel*> seen;
    for (const Panel* panel : game->panels.Open()) {
        if (!panel->Shown()) return RunnerName(*panel) + " is on the panel stack but hidden";
        if (!seen.insert(panel).second) return RunnerName(*panel) + " is on the panel stack twice";
    }
    return {};
}

std::string Monkey::CheckAdRewards() const {
    // Kestrel and Heron pay when their video closes, skipped or not; Marlin only for a video
    // watched out. Each such video pays once at most.
    long long payable = 0;
    std::string videos;
    for (const auto& network : runner_.GetEngine().VideoNetworks()) {
        const auto* simulated = dynamic_cast<const SimulatedNetwork*>(network.get());
        if (!simulated) continue;
        const int count = network->Name() == "Marlin" ? simulated->EarnedVideos()
                                                      : simulated->EndedVideos();
        payable += count;
        videos += " " + network->Name() + " " + std::to_string(count);
    }
    // Totals over the whole run are compared, so a video that has not paid, or pays later, is no
    // failure. With Kestrel at 2, Marlin at 1 and Heron at 0, three payments pass and a fourth is
    // reported.
    if (rewardsPaid_ <= payable) return {};
    return std::to_string(rewardsPaid_) + " ad rewards paid for " + std::to_string(payable) +
           " paying videos (" + videos.substr(1) + ")";
}

// Gives, for example, "pause; frames 12; resume", with any note in brackets at the end.
std::string Monkey::Describe(const Event& event) {
    std::string text;
    for (const ScriptLine& line : event.lines) text += (text.empty() ? "" : "; ") + LineText(line);
    if (!event.note.empty()) text += " (" + event.note + ")";
    return text;
}

// Does nothing without a path; otherwise it replaces the file with the lines played so far, one to
// a line.
void Monkey::WriteScript() const {
    if (scriptPath_.empty()) return;
    std::ofstream out(scriptPath_);
    out << "# monkey seed " << seed_ << "\n";
    for (const ScriptLine& line : played_) out << LineText(line) << "\n";
    // The stream stays failed after an unsuccessful open or write, so one test covers both. The
    // failure is only reported and does not change the run's result.
    if (!out) err_ << "monkey: cannot write " << scriptPath_.string() << "\n";
}

}  // namespace ww::sim
