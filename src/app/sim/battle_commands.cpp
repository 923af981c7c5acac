// The runner's battle commands: debug sends of a wave or the boss, and the enemies in play
// as `print state` shows them.
#include "app/sim/runner.h"
#include "battle/enemy.h"
#include "battle/enemy_debug.h"

namespace ww::sim {
namespace {

// The refusal text in Debug spells this bound out as 1000, so change the two together.
constexpr long kMostDebugEnemies = 1000;

// Accepts a word only if strtol consumes it to the end: "12x" stops at the x and is refused. A
// number too big for long is clamped to the type's limit, which the range check then refuses for
// the bounds used here. `out` is written only on success.
bool WholeIn(const std::string& word, long low, long high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

// Returns an empty string on success, otherwise the problem. `args` must hold at least one word.
// Everything is parsed before anything is sent, so a refused command leaves the battle untouched.
std::string Runner::Debug(const std::vector<std::string>& args) {
    GameManager* game = scene_->Manager();
    if (!game) return "no game is running (use start first)";
    const bool wave = args[0] == "wave" && args.size() == 4;
    const bool boss = args[0] == "boss" && args.size() == 3;
    if (!wave && !boss) return "debug takes 'wave COUNT HP TYPE' or 'boss TYPE HP'";
    int count = 1, type = 0;
    if (wave && !WholeIn(args[1], 0, kMostDebugEnemies, count))
        return "debug wave takes a count from 0 to 1000, got '" + args[1] + "'";
    // The element's place differs but the hit points are third in both forms: "wave 5 300 2" and
    // "boss 2 300" both give element 2 and 300 hit points.
    const std::string& typeWord = wave ? args[3] : args[1];
    if (!WholeIn(typeWord, 0, 6, type))
        return "the element is a number from 0 to 6, got '" + typeWord + "'";
    const std::string& hpWord = args[2];
    const std::optional<BigInteger> hp = BigInteger::Parse(hpWord);
    if (!hp || !(*hp > 0)) return "hit points are a whole number above 0, got '" + hpWord + "'";
    if (wave) DebugWave(*game, count, *hp, type);
    else DebugBoss(*game, type, *hp);
    return {};
}

Json Runner::Enemies() const {
    Json list = Json::array();
    const GameManager* game = scene_->Manager();
    if (!game) return list;
    for (std::size_t i = 0; i < game->battle.enemies.size(); ++i) {
        const Enemy& enemy = *game->battle.enemies[i];
        if (!enemy.Active()) continue;
        // The index is the place in battle.enemies, not in this list: with only 0 and 2 active,
        // the entries carry 0 and 2.
        list.push_back({{"index", i},
                        {"boss", enemy.IsBoss()},
                        {"type", enemy.type},
                        {"hp", enemy.curHp.ToString()},
                        {"maxHp", enemy.maxHp.ToString()},
                        {"curPos", enemy.curPos},
                        {"moveSpeed", enemy.moveSpeed},
                        {"moveDistance", enemy.moveDistance},
                        {"moveflag", enemy.moveflag},
                        {"slowed", static_cast<bool>(enemy.slowRoutine)},
                        {"stunned", static_cast<bool>(enemy.stunRoutine)},
                        {"poisoned", static_cast<bool>(enemy.poisonRoutine)}});
    }
    return list;
}

}  // namespace ww::sim
