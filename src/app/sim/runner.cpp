/*
 * Plays a script against a real game scene by turning each line into touches, device changes,
 * record edits or queries. Execute picks the action by the command word and passes back an empty
 * string on success or the reason for failure, which Run turns into an exit code. Game time moves
 * through Frames; commands such as tap and drag call it themselves, while set, pause and focus run
 * no frame. Print and expect both read their values through Lookup. Commands that need a running
 * game report an error until start has opened the scene.
 */
#include "app/sim/runner.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/sim/json_path.h"
#include "bonus/ad_system.h"
#include "core/save_file.h"
#include "platform/file_io.h"
#include "platform/node_names.h"
#include "platform/screen_fit.h"
#include "platform/ui_events.h"

namespace ww::sim {
namespace {

constexpr double kStep = FrameClock::kFixedStep;

// The record as the save file holds it, as a document.
Json RecordDocument(const MyInfo& info) { return Json::parse(RecordToJson(info)); }

}  // namespace

// The order of the members in the class matters here: device_ is built from the member
// dataFolder_, since the parameter has been moved from by then, engine_ takes device_ and audio_,
// and scene_ takes the engine.
Runner::Runner(std::filesystem::path dataFolder, std::filesystem::path scriptFolder,
               std::ostream& out, std::ostream& err)
    : dataFolder_(std::move(dataFolder)),
      scriptFolder_(std::move(scriptFolder)),
      out_(out),
      err_(err),
      device_(dataFolder_),
      engine_(std::make_unique<Engine>(device_, audio_)),
      scene_(std::make_unique<GameScene>(*engine_)) {
    // These are the names by which a script's `ads` lines reach a network.
    for (const char* name : {"Kestrel", "Marlin", "Heron"})
        engine_->AddVideoNetwork(std::make_unique<SimulatedNetwork>(name));
}

// Members are destroyed in reverse order, so without this reset adRewards_ and lastScene_ would be
// gone before scene_. Callbacks handed to the game capture this runner and use its members, so the
// scene has to go first.
Runner::~Runner() { scene_.reset(); }

int Runner::Run(const ParsedScript& script) {
    // A script that failed to parse runs nothing at all.
    if (!script.error.empty()) {
        err_ << script.error << "\n";
        return kBadLine;
    }
    for (const ScriptLine& line : script.lines) {
        int status = 0;
        const std::string problem = Execute(line, status);
        if (!problem.empty()) {
            err_ << "line " << line.number << ": " << problem << "\n";
            // Expect sets the status to 1 for a comparison that came out false. Every other
            // failure here that leaves it at 0 is reported as kBadLine, 2.
            return status ? status : kBadLine;
        }
    }
    return 0;
}

void Runner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The device moves on before the engine runs, so the frame already sees the new time. The
        // afterFrame hook comes last and sees the finished frame, with its sounds and scene
        // request collected.
        device_.Advance(kStep);
        engine_->RunFrame(kStep);
        const std::string next = scene_->TakeSceneRequest();
        // An empty request means no change, so lastScene_ keeps the latest scene asked for.
        if (!next.empty()) lastScene_ = next;
        // Sounds pile up over all frames until Sounds() takes them.
        for (const auto& played : audio_.TakePlayed())
            soundsSincePrint_.push_back({{"name", played.name}, {"volume", played.volume}});
        if (afterFrame) afterFrame();
    }
}

// Arguments are indexed without a check, because ParseScript has already matched the word count to
// the command. A ScriptLine built by hand for RunLine must keep to the same counts.
std::string Runner::Execute(const ScriptLine& line, int& status) {
    const std::string& cmd = line.command;
    const auto& args = line.args;
    const auto whole = [](const std::string& word, long long& value) {
        char* end = nullptr;
        value = std::strtoll(word.c_str(), &end, 10);
        // The number has to use up the whole word: "12x" stops at the x and is refused. A value
        // too large for long long is clamped by strtoll, not refused here, so callers with a limit
        // check it themselves.
        return !word.empty() && *end == '\0';
    };
    if (cmd == "seed") {
        long long seed = 0;
        if (!whole(args[0], seed)) return "seed takes a whole number, got '" + args[0] + "'";
        // A negative seed is accepted and wraps round: -1 becomes the largest 64-bit value.
        engine_->random.Seed(static_cast<std::uint64_t>(seed));
    } else if (cmd == "clock") {
        // The blank between date and time splits them into two words, which are joined again for
        // the parser.
        const std::string text = args.size() == 2 ? args[0] + " " + args[1] : args[0];
        DateTime moment;
        if (!DateTime::Parse(text, moment))
            return "clock takes YYYY-MM-DD HH:MM:SS, got '" + text + "'";
        device_.SetClock(moment);
    } else if (cmd == "language") {
        bool known = false;
        for (std::string_view name : kLanguageNames) known = known || name == args[0];
        if (!known) return "unknown language '" + args[0] + "'";
        device_.SetLanguage(args[0]);
    } else if (cmd == "savefile") {
        std::filesystem::path source = scriptFolder_ / args[0];
        if (!std::filesystem::exists(source)) source = args[0];
        const auto bytes = ReadWholeFile(source);
        if (!bytes) return "cannot read save file '" + args[0] + "'";
        // Only the file on disk is replaced; a game that is already running keeps the record it
        // has in memory.
        if (!WriteFileAtomically(dataFolder_ / kSaveFileName, *bytes))
            return "cannot write the save file into " + dataFolder_.string();
    } else if (cmd == "start") {
        scene_->Open();
        lastScene_ = "Game";
        Frames(1);
    } else if (cmd == "restart") {
        // The scene is closed and opened again on the same engine and device, which are not
        // rebuilt.
        scene_->Quit();
        scene_->Open();
        lastScene_ = "Game";
        Frames(1);
    } else if (cmd == "frames") {
        long long count = 0;
        // The upper limit also keeps the cast to int below lossless.
        if (!whole(args[0], count) || count < 0 || count > 100'000'000)
            return "frames takes a whole number of frames, got '" + args[0] + "'";
        Frames(static_cast<int>(count));
    } else if (cmd == "wait") {
        char* end = nullptr;
        const double seconds = std::strtod(args[0].c_str(), &end);
        // strtod also reads "inf" and "nan", hence the isfinite test. The limit of 1e7 seconds
        // comes to 600 million frames, which still fits an int.
        if (*end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 1e7)
            return "wait takes seconds, got '" + args[0] + "'";
        // Part of a frame counts as a whole one: 0.01 s is 0.6 of a frame and runs 1. The small
        // subtraction stops rounding error from adding a frame, so 0.5 s stays at 30 even if the
        // division gives slightly more.
        Frames(static_cast<int>(std::ceil(seconds / kStep - 1e-9)));
    } else if (cmd == "tap") {
        return Tap(args[0]);
    } else if (cmd == "touch") {
        return Touch(args[0], args[1]);
    } else if (cmd == "screen") {
        int w = 0, h = 0;
        char tail = 0;
        // The extra %c catches trailing text: "1080x1920" fills two values and passes,
        // "1080x1920z" fills three and is refused.
        if (std::sscanf(args[0].c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 ||
            w > 100'000 || h > 100'000)
            return "screen takes WIDTHxHEIGHT in pixels, got '" + args[0] + "'";
        engine_->scene.SetScreen(ScreenFit(w, h).Screen());
    } else if (cmd == "drag") {
        return Drag(args[0], args[1]);
    } else if (cmd == "back") {
        engine_->input.Back();
        Frames(1);
    } else if (cmd == "ads") {
        return Ads(args[0], args[1]);
    } else if (cmd == "pause" || cmd == "resume") {
        scene_->Pause(cmd == "pause");
    } else if (cmd == "focus") {
        if (args[0] != "lost" && args[0] != "gained")
            return "focus takes lost or gained, got '" + args[0] + "'";
        scene_->Focus(args[0] == "gained");
    } else if (cmd == "quit") {
        scene_->Quit();
        lastScene_ = "none";
    } else if (cmd == "set") {
        return SetRecordValue(args[0], args[1]);
    } else if (cmd == "debug") {
        return Debug(args);
    } else if (cmd == "stage") {
        return Stage(args[0]);
    } else if (cmd == "gift") {
        return Gift(args[0]);
    } else if (cmd == "report") {
        if (args[0] != "saves") return "report takes saves, got '" + args[0] + "'";
        ReportSaves();
    } else if (cmd == "reset") {
        GameManager* game = scene_->Manager();
        if (!game) return "no game is running (use start first)";
        // As the debug button does; the next frame leaves for the title.
        game->InitBtnClick();
    } else if (cmd == "print") {
        return Print(args[0]);
    } else if (cmd == "expect") {
        return Expect(line, status);
    } else {
        // Parsed scripts do not get here as long as each entry of kCommands has a branch above,
        // but RunLine can be given a line that never went through the parser.
        return "command '" + cmd + "' cannot run here";
    }
    return {};
}

// The counter is a member and is not reset here, so a second `report saves` sets the callback
// again and goes on counting from where it stood.
void Runner::ReportSaves() {
    scene_->SetOnSaved([this](const MyInfo& record) {
        const Json line = {{"saved", ++savesReported_}, {"stage", record.stage},
                           {"cash", record.cash},       {"star", record.star},
                           {"diamond", record.diamond}, {"rebirthCnt", record.rebirthCnt}};
        // At once: the process may be killed right after.
        out_ << line.dump() << std::endl;
    });
}

std::string Runner::Tap(const std::string& name) {
    const Node* node = FindTappable(engine_->scene, name);
    if (!node) return "no shown, tappable node '" + name + "'";
    // The touch is sent to a point, not to the node, so the position is read right before it, with
    // no frame in between that could move the node. Down and up both arrive before the next frame.
    const Vec2 at = engine_->scene.CentreOf(*node);
    engine_->input.TouchDown(at);
    engine_->input.TouchUp(at);
    Frames(2);
    return {};
}

std::string Runner::Touch(const std::string& x, const std::string& y) {
    // The bounds are inclusive and come from the current screen, so the accepted range changes
    // after a `screen` line.
    const auto coordinate = [](const std::string& word, float low, float high, float& out) {
        char* end = nullptr;
        out = std::strtof(word.c_str(), &end);
        return !word.empty() && *end == '\0' && std::isfinite(out) && out >= low && out <= high;
    };
    const Rect screen = engine_->scene.Screen();
    Vec2 at;
    if (!coordinate(x, screen.min.x, screen.max.x, at.x) ||
        !coordinate(y, screen.min.y, screen.max.y, at.y))
        return "touch takes a point of the screen's canvas (1080x1920 at 9:16), got '" + x + " " +
               y + "'";
    engine_->input.TouchDown(at);
    engine_->input.TouchUp(at);
    Frames(2);
    return {};
}

std::string Runner::Ads(const std::string& what, const std::string& how) {
    // These two words are tested before network names, so a network called "show" or "sequence"
    // could not be reached.
    if (what == "show" || what == "sequence") {
        AdSystem* ads = AdSystem::Instance;
        if (!ads) return "no game is running (use start first)";
        if (what == "show") {
            // As a caller would ask; the label tells whose reward was paid.
            ads->ShowAd([this, how] { adRewards_.push_back(how); });
            return {};
        }
        // A name of the table, or a number: one outside the table makes requests do nothing.
        const std::optional<AdSequence> named = AdSystem::SequenceNamed(how);
        char* end = nullptr;
        const long number = std::strtol(how.c_str(), &end, 10);
        // The number is parsed even when the word is a known name, but the name wins. The range
        // keeps the cast to the enum small while still allowing values outside the table.
        const bool whole = !how.empty() && *end == '\0' && number >= -1000 && number <= 1000;
        if (!named && !whole)
            return "ads sequence takes a sequence name or number, got '" + how + "'";
        ads->adSequence = named ? *named : static_cast<AdSequence>(number);
        return {};
    }
    auto* network = dynamic_cast<SimulatedNetwork*>(engine_->VideoNetwork(what));
    if (!network) return "no advertisement network '" + what + "'";
    if (how == "ready" || how == "unready") {
        network->SetReady(how == "ready");
    } else if (how == "skip" || how == "watch") {
        network->SetSkip(how == "skip");
    } else if (how == "fail") {
        network->SetFailNextShow();
    } else {
        return "ads takes ready or unready, got '" + how +
               "' (or skip, watch, fail for how its videos end)";
    }
    return {};
}

// Both ends are resolved before the finger goes down, so a wrong name leaves no touch half done.
// The drag heads for where the end stood at that moment, even if it moves later. A full drag takes
// 10 frames: one after the press, eight moves and one after the release.
std::string Runner::Drag(const std::string& from, const std::string& to) {
    // The end may be hidden until the drag begins, as the recycle bin is.
    const auto where = [&](const std::string& name, bool shownOnly, Vec2& at) {
        // The test is for a prefix: "slot:12" looks up the slot "12". The shownOnly flag applies
        // to named nodes and is not passed on for slots.
        const Node* node = name.rfind("slot:", 0) == 0 ? FindSlot(name.substr(5))
                                                        : FindNamed(engine_->scene, name, shownOnly);
        if (node) at = engine_->scene.CentreOf(*node);
        return node != nullptr;
    };
    Vec2 start, end;
    if (!where(from, true, start)) return "no shown node or slot '" + from + "'";
    if (!where(to, false, end)) return "no node or slot '" + to + "'";
    engine_->input.TouchDown(start);
    // The press gets a frame of its own, so the game can react to it before the first move.
    Frames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Step 2 of 8 is a quarter of the way, and step 8 reaches the end before the release.
        engine_->input.TouchMove(start + (end - start) * (static_cast<float>(i) / kSteps));
        Frames(1);
    }
    engine_->input.TouchUp(end);
    Frames(1);
    return {};
}

// The change goes through the save format: the record is written as JSON, one value is replaced,
// and the result is decoded again. A value the decoder refuses is therefore reported here, and the
// game's record is assigned only after decoding succeeded, so a failure leaves it untouched.
std::string Runner::SetRecordValue(const std::string& rawPath, const std::string& value) {
    GameManager* game = scene_->Manager();
    if (!game) return "no game is running (use start first)";
    // "record.cash" and "cash" name the same field.
    const std::string path = rawPath.rfind("record.", 0) == 0 ? rawPath.substr(7) : rawPath;
    Json record = RecordDocument(game->myInfo);
    if (!SetJsonAt(record, path, ParseValueWord(value)))
        return "the record has no field '" + path + "'";
    DecodeResult decoded = RecordFromJson(record.dump());
    if (!decoded.record) return "cannot set " + path + " to " + value + ": " + decoded.error;
    game->myInfo = std::move(*decoded.record);
    return {};
}

// The part before the first dot picks the document; any other first word is taken as a field of
// the record. "star" and "record.star" give the same value, and "state" alone gives the whole
// state. A record field named like one of the documents can be reached only with the "record."
// prefix.
std::string Runner::Lookup(const std::string& path, Json& value) {
    const size_t dot = path.find('.');
    const std::string head = path.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
    Json doc;
    std::string inner = rest;
    if (head == "state") {
        doc = State();
    } else if (head == "board") {
        if (!scene_->Manager()) return "no game is running (use start first)";
        doc = Board();
    } else if (head == "nodes") {
        doc = Nodes();
    } else if (head == "sounds") {
        // Reading the sounds empties the list, even if the rest of the path then finds nothing.
        // Two `expect sounds` lines in a row do not see the same sounds.
        doc = Sounds();
    } else {
        if (!scene_->Manager()) return "no game is running (use start first)";
        doc = Record();
        inner = head == "record" ? rest : path;
    }
    std::optional<Json> found = JsonAt(doc, inner);
    if (!found) return "nothing at '" + path + "'";
    value = std::move(*found);
    return {};
}

std::string Runner::Print(const std::string& what) {
    Json value;
    const std::string problem = Lookup(what, value);
    if (!problem.empty()) return problem;
    out_ << value.dump() << "\n";
    return {};
}

std::string Runner::Expect(const ScriptLine& line, int& status) {
    const std::string& path = line.args[0];
    const std::string& op = line.args[1];
    Json actual;
    const std::string problem = Lookup(path, actual);
    if (!problem.empty()) return problem;
    const Json wanted = ParseValueWord(line.args[2]);
    const std::optional<bool> holds = CompareJson(actual, op, wanted);
    // No result means the two values cannot be compared with this operator. The status stays 0, so
    // Run ends with kBadLine and not with kExpectFailed.
    if (!holds) return "cannot compare " + actual.dump() + " " + op + " " + wanted.dump();
    if (*holds) return {};
    status = kExpectFailed;
    return "expected " + path + " " + op + " " + wanted.dump() + ", but it is " + actual.dump();
}

Json Runner::Record() const {
    const GameManager* game = scene_->Manager();
    return game ? RecordDocument(game->myInfo) : Json();
}

Json Runner::Nodes() const {
    Json names = Json::array();
    for (const Node* node : TappableNodes(engine_->scene)) names.push_back(RunnerName(*node));
    return names;
}

Json Runner::Sounds() {
    Json sounds = std::move(soundsSincePrint_);
    // A moved-from value cannot be relied on to be an empty array, and Frames appends to this one,
    // so it is set anew.
    soundsSincePrint_ = Json::array();
    return sounds;
}

}  // namespace ww::sim
