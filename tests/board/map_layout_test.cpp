/*
 * Checks the shipped chapter maps against the rules of the board, and the reader that turns their
 * text into layouts. The first half loads each chapter and measures it with small geometry
 * helpers: boxes for slots, tiles and the gate, and points sampled along the path for ranges and
 * walking times. The second half feeds the parser broken texts and compares its exact messages,
 * then follows the loader's fallback from a chapter to chapter 0 to the built-in board. A map
 * edited by hand has to pass the first half, so its limits act as the rules for designing one.
 */
#include "board/map_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "board/builtin_map.h"
#include "platform/camera.h"
#include "platform/json.h"
#include "battle/enemy.h"
#include "platform/resources.h"
#include "platform/support/temp_folder.h"

namespace ww {
namespace {

// The files are Map/0 to Map/20. A further chapter goes unchecked until this number is raised.
constexpr int kChapters = 21;

// The macro has to be a string literal, since it is joined to "/assets" at compile time.
Resources GameAssets() { return Resources(WHISKERWALL_SOURCE_DIR "/assets"); }

// A chapter that cannot be read is reported and comes back as an empty layout. EXPECT is used
// because googletest's ASSERT macros return without a value and so do not compile in a function
// that returns one.
MapLayout Chapter(int chapter) {
    const auto text = GameAssets().ReadText("Map/" + std::to_string(chapter));
    EXPECT_TRUE(text.has_value()) << "Map/" << chapter;
    MapParse parsed = ParseMapLayout(text.value_or(""));
    EXPECT_TRUE(parsed.layout.has_value()) << "Map/" << chapter << ": " << parsed.error;
    return parsed.layout.value_or(MapLayout{});
}

// An axis-aligned box in board units. The second field is half the size, so a slot of side 1 has
// half {0.5, 0.5}.
struct Box {
    Vec2 centre;
    Vec2 half;
};

bool Overlap(const Box& a, const Box& b) {
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

// Touching the border counts as inside, so a slot may sit flush against the edge of the area.
bool Inside(const Box& box, const Rect& area) {
    return box.centre.x - box.half.x >= area.min.x && box.centre.x + box.half.x <= area.max.x &&
           box.centre.y - box.half.y >= area.min.y && box.centre.y + box.half.y <= area.max.y;
}

// Distance from a box to a leg of the path, sampled finely along the leg.
float Distance(const Box& box, Vec2 from, Vec2 to) {
    float best = 1e9f;
    // The 401 samples include both ends; on a leg of 8 units they lie 0.02 apart. Sampling can
    // only overstate the true distance, by less than one such step.
    for (int i = 0; i <= 400; ++i) {
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / 400);
        // The gap on an axis is zero while the point is within the box's span there. For a box of
        // half 0.5 at the origin and the point (2, 0.3), dx is 1.5 and dy is 0, so the distance is
        // 1.5; a point inside gives 0.
        const float dx = std::max(std::abs(p.x - box.centre.x) - box.half.x, 0.0f);
        const float dy = std::max(std::abs(p.y - box.centre.y) - box.half.y, 0.0f);
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

std::vector<Box> Boxes(const std::vector<SlotLayout>& slots, float side) {
    std::vector<Box> boxes;
    for (const SlotLayout& slot : slots) boxes.push_back({slot.position, {side / 2, side / 2}});
    return boxes;
}

TEST(MapLayouts, EveryChapterHasFifteenMakeSlotsAndTwelveFieldSlotsByIdInOpeningOrder) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const MapLayout map = Chapter(chapter);
        // These two stop the test on a wrong count, because the loops below index 15 and 12
        // entries without looking.
        ASSERT_EQ(map.makeSlots.size(), 15u) << chapter;
        ASSERT_EQ(map.fieldSlots.size(), 12u) << chapter;
        // The tutorial points at list positions and names ids: the first field slot is 15.
        for (int i = 0; i < 15; ++i) EXPECT_EQ(map.makeSlots[i].id, i) << chapter;
        for (int i = 0; i < 12; ++i) EXPECT_EQ(map.fieldSlots[i].id, 15 + i) << chapter;
    }
}

TEST(MapLayouts, TheBoardFitsBetweenTheBarsAndNothingCoversAnythingElse) {
    const Rect screen{{-Camera::kWorldWidth / 2, -Camera::kWorldHeight / 2},
                      {Camera::kWorldWidth / 2, Camera::kWorldHeight / 2}};
    // Halves the picture and turns pixels into board units, giving the half size a Box holds.
    const Vec2 bossHalf = Enemy::kBossPicturePx * (0.5f / kPixelsPerUnit);
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const MapLayout map = Chapter(chapter);
        const std::vector<Box> make = Boxes(map.makeSlots, kMakeSlotSize);
        float highestMake = -1e9f;
        // Takes the top edge of the highest make slot, not its centre, so the tests against it
        // compare edge with edge.
        for (const Box& box : make) highestMake = std::max(highestMake, box.centre.y + box.half.y);
        for (Vec2 point : map.moveList) {
            // The legs are straight, so the waypoints bound what walks them.
            EXPECT_TRUE(Inside({point, bossHalf}, screen))
                << chapter << ": a boss walks off screen at " << point.x << ", " << point.y;
            const Box tile{point, {kPathWidth / 2, kPathWidth / 2}};
            EXPECT_TRUE(Inside(tile, kBoardArea))
                << chapter << ": path under a bar at " << point.x << ", " << point.y;
            EXPECT_GT(tile.centre.y - tile.half.y, highestMake)
                << chapter << ": path over the summoning board at " << point.x << ", " << point.y;
        }
        const std::vector<Box> field = Boxes(map.fieldSlots, kFieldSlotSize);
        std::vector<Box> slots = make;
        slots.insert(slots.end(), field.begin(), field.end());
        const Box gate{map.endPos, map.endSize * 0.5f};
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_TRUE(Inside(slots[i], kBoardArea)) << chapter << ": slot " << i;
            EXPECT_FALSE(Overlap(slots[i], gate)) << chapter << ": slot " << i << " on the gate";
            // Starting at i + 1 looks at each pair once and never sets a slot against itself. Make
            // and field slots share one list, so pairs across the two kinds are covered too.
            for (size_t j = i + 1; j < slots.size(); ++j)
                EXPECT_FALSE(Overlap(slots[i], slots[j]))
                    << chapter << ": slots " << i << ", " << j;
            // The waypoints mark the middle of the path, so a slot keeps clear when it is at least
            // half the path's width from each leg.
            for (size_t leg = 0; leg + 1 < map.moveList.size(); ++leg)
                EXPECT_GE(Distance(slots[i], map.moveList[leg], map.moveList[leg + 1]),
                          kPathWidth / 2)
                    << chapter << ": slot " << i << " on the path";
        }
        // The summoning board lies below the battlefield.
        float lowestField = 1e9f;
        for (const Box& box : field) lowestField = std::min(lowestField, box.centre.y - box.half.y);
        EXPECT_LT(highestMake, lowestField) << chapter;
    }
}

// Points every tenth of a unit along the path, in walking order.
std::vector<Vec2> PathPoints(const std::vector<Vec2>& path) {
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 leg = path[i + 1] - path[i];
        // The step count is rounded up, so points are at most 0.1 apart: a leg of 0.25 gets 3
        // steps of about 0.083. The minimum of 1 keeps a leg of no length from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(leg.Length() / 0.1f)));
        for (int t = 0; t < steps; ++t)
            points.push_back(path[i] + leg * (static_cast<float>(t) / static_cast<float>(steps)));
    }
    // Each leg leaves out its end, which is the next leg's start, so corners are not counted
    // twice. The last waypoint has no next leg and is added here; the path must not be empty.
    points.push_back(path.back());
    return points;
}

// The share of the path on which an ordinary enemy is inside a cat's range: the range counts
// an enemy whose shape reaches into the circle.
float Reach(Vec2 cat, float range, const std::vector<Vec2>& points) {
    const float reach = range + Enemy::kRadius;
    const auto inside = std::count_if(points.begin(), points.end(), [&](Vec2 p) {
        return Distance(p, cat) <= reach;
    });
    // The points are spaced almost evenly, so the share of points stands for the share of the
    // length. The list must hold at least one point.
    return static_cast<float>(inside) / static_cast<float>(points.size());
}

// How long a boss at 3 units a second takes to walk `units` when every `period` seconds it
// runs at `dashSpeed` for `dashSeconds`.
float SecondsToWalk(float units, float period, float dashSpeed, float dashSeconds) {
    constexpr float kFrame = 1.0f / 60;
    float walked = 0, seconds = 0;
    while (walked < units) {
        // This is the time since the last multiple of the period. With a period of 7 and a dash of
        // 0.2 s, second 7.1 gives 0.1 and dashes, while 7.3 gives 0.3 and walks.
        const float sinceSkill = seconds - period * std::floor(seconds / period);
        // The first dash waits for a full period; without that test the boss would also dash at
        // the very start, where the remainder is 0 as well.
        const bool dashing = seconds >= period && sinceSkill < dashSeconds;
        walked += (dashing ? dashSpeed : Enemy::kBaseSpeed) * kFrame;
        seconds += kFrame;
    }
    return seconds;
}

TEST(MapLayouts, EveryBossWalksLongEnoughToUseItsSkillAndEverySlotReachesPartOfThePath) {
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const MapLayout map = Chapter(chapter);
        float length = 0;
        for (size_t i = 0; i + 1 < map.moveList.size(); ++i)
            length += Distance(map.moveList[i], map.moveList[i + 1]);
        // These bound the whole path, the checks on the walk below the part before the gate. At 3
        // units a second, 12 to 20 s means a walk of 36 to 60 units, so the lower limit there is
        // the stricter one.
        EXPECT_GE(length, 36) << chapter;
        EXPECT_LE(length, 60) << chapter;
        // A boss is out once its shape touches the gate at the end.
        const float walk = length - map.endSize.x / 2 - Enemy::kBossRadius;
        EXPECT_GE(walk / Enemy::kBaseSpeed, 12) << chapter;
        EXPECT_LE(walk / Enemy::kBaseSpeed, 20) << chapter;
        // The light boss asks for more still: it covers 21 units in 7 s and 6 in its dash, then
        // 14.4 in the 4.8 s left of the 12. A walk shorter than about 41.4 units therefore fails
        // the check below.
        EXPECT_GE(walk / Enemy::kWindBossSpeed, 8.5f) << chapter << ": the wind boss's period";
        // The light boss dashes at 30 for 0.2 s every 7 s, and still stays 12 s.
        EXPECT_GE(SecondsToWalk(walk, 7, 30, 0.2f), 12) << chapter << ": the light boss";

        const std::vector<Vec2> points = PathPoints(map.moveList);
        for (const SlotLayout& slot : map.fieldSlots) {
            // The shortest range reaches part of the path, never more than about half of it:
            // which slot a cat stands on matters. The longest reaches more, not all of it from
            // every slot.
            const float near = Reach(slot.position, 2.5f, points);
            const float far = Reach(slot.position, 5.3f, points);
            EXPECT_GE(near, 0.1f) << chapter << ": slot " << slot.id;
            EXPECT_LE(near, 0.5f) << chapter << ": slot " << slot.id;
            // The two shares have to differ by more than 0.15, so that a longer range is worth
            // having on any slot: 0.3 up close calls for over 0.45.
            EXPECT_GT(far, near + 0.15f) << chapter << ": slot " << slot.id;
        }
        // Starts at the largest possible share. One slot below 0.9 is enough to pass, so other
        // slots may reach the whole path.
        float narrowest = 1;
        for (const SlotLayout& slot : map.fieldSlots)
            narrowest = std::min(narrowest, Reach(slot.position, 5.3f, points));
        EXPECT_LT(narrowest, 0.9f) << chapter << ": a long range covers all from every slot";
    }
}

TEST(MapLayouts, EachChapterHasItsOwnPathAndAGroundPictureThatExists) {
    const Resources assets = GameAssets();
    // Pairs of floats have the ordering a set needs. The comparison is exact, so paths differing
    // in a single coordinate count as two.
    std::set<std::vector<std::pair<float, float>>> paths;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const MapLayout map = Chapter(chapter);
        std::vector<std::pair<float, float>> path;
        for (Vec2 point : map.moveList) path.emplace_back(point.x, point.y);
        // The second part of insert's result is false when the same path is already in the set,
        // which is how a repeat shows.
        EXPECT_TRUE(paths.insert(path).second) << chapter << " repeats a path";
        EXPECT_TRUE(assets.Exists(map.ground + ".svg")) << chapter << ": " << map.ground;
        EXPECT_EQ(map.endPos, map.moveList.back()) << chapter << ": the gate ends the path";
        // Consecutive chapters look different.
        if (chapter > 0) {
            EXPECT_NE(map.ground, Chapter(chapter - 1).ground) << chapter;
        }
    }
}

TEST(MapLayouts, ALayoutThatCannotBeUsedSaysWhy) {
    const char* valid =
        R"({"ground": "Sprite/g", "moveList": [[0, 0], [1, 0]],
            "endPos": {"x": 1, "y": 0, "width": 0.5, "height": 0.5},
            "makeSlots": [{"id": 0, "x": 0, "y": -1}],
            "fieldSlots": [{"id": 15, "x": 0, "y": 1}]})";
    // The base text has to parse first; otherwise the cases below could fail for a reason that is
    // not their own.
    ASSERT_TRUE(ParseMapLayout(valid).layout.has_value()) << ParseMapLayout(valid).error;
    // Some numbers are picked for what careless arithmetic would do. 4294967296 cut to 32 bits is
    // 0, a valid make id; -3e38 and 3e38 each fit a float, but their difference does not. The
    // largest unsigned 64-bit id is reported as the largest signed one.
    const struct {
        std::string from, to;  // a change to the valid layout
        const char* reason;
    } cases[] = {
        {"{", "[", "not a JSON object"},
        {R"("ground": "Sprite/g")", R"("ground": 3)", "no ground picture"},
        {R"([[0, 0], [1, 0]])", "[[0, 0]]", "moveList needs two waypoints or more"},
        {R"([[0, 0], [1, 0]])", R"([[0, 0], [1]])", "moveList holds something other than [x, y]"},
        {R"("width": 0.5, )", "", "endPos needs x, y, width and height"},
        {R"({"id": 15, "x": 0, "y": 1})", R"({"id": 14, "x": 0, "y": 1})",
         "fieldSlots holds slot id 14, outside 15-26"},
        {R"([{"id": 0, "x": 0, "y": -1}])",
         R"([{"id": 0, "x": 0, "y": -1}, {"id": 0, "x": 1, "y": -1}])",
         "makeSlots holds slot id 0 twice"},
        {R"({"id": 0, "x": 0, "y": -1})", R"({"id": 0, "y": -1})",
         "makeSlots holds an entry without id, x and y"},
        // Positions far off the board, which the path's art and arithmetic cannot take.
        {R"([[0, 0], [1, 0]])", "[[0, 0], [1e7, 0]]", "moveList leaves the board at 1e+07, 0"},
        {R"([[0, 0], [1, 0]])", "[[0, 0], [2.3e19, 0]]",
         "moveList leaves the board at 2.3e+19, 0"},
        {R"([[0, 0], [1, 0]])", "[[-3e38, 0], [3e38, 0]]",
         "moveList leaves the board at -3e+38, 0"},
        // Past a float's range is infinity, which the reader refuses as a number it cannot hold.
        {R"([[0, 0], [1, 0]])", "[[0, 0], [1e39, 0]]", "not a JSON object"},
        {R"([[0, 0], [1, 0]])", "[[0, 0], [0, -1e400]]", "not a JSON object"},
        {R"("x": 1, "y": 0, "width")", R"("x": 1, "y": -9e9, "width")",
         "endPos is not a gate on the board"},
        {R"("width": 0.5)", R"("width": -0.5)", "endPos is not a gate on the board"},
        {R"("height": 0.5)", R"("height": 1e30)", "endPos is not a gate on the board"},
        {R"({"id": 15, "x": 0, "y": 1})", R"({"id": 15, "x": 0, "y": 1e7})",
         "fieldSlots holds slot id 15 off the board at 0, 1e+07"},
        // Ids past 32 bits are not wrapped into the range.
        {R"({"id": 0, "x": 0, "y": -1})", R"({"id": 4294967296, "x": 0, "y": -1})",
         "makeSlots holds slot id 4294967296, outside 0-14"},
        {R"({"id": 15, "x": 0, "y": 1})", R"({"id": 18446744073709551615, "x": 0, "y": 1})",
         "fieldSlots holds slot id 9223372036854775807, outside 15-26"},
        // Nesting no layout needs is refused before it is built, even under an unknown key.
        {R"("ground": "Sprite/g")",
         R"("ground": "Sprite/g", "deep": )" + std::string(kMostJsonDepth, '[') +
             std::string(kMostJsonDepth, ']'),
         "not a JSON object"},
    };
    for (const auto& c : cases) {
        std::string text = valid;
        // The first match is the one replaced, so a fragment has to be long enough to hit its own
        // place: "{" alone means the outermost brace.
        const size_t at = text.find(c.from);
        // A fragment no longer found in the valid text stops the test here, before replace()
        // throws on the position.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        const MapParse parsed = ParseMapLayout(text);
        EXPECT_FALSE(parsed.layout.has_value()) << c.reason;
        EXPECT_EQ(parsed.error, c.reason);
    }
}

TEST(MapLayouts, ALongPathIsRefusedAndTheBoundsFollowTheCamera) {
    std::string path = "[0, 0]";
    // With the point before the loop this makes kMostWaypoints + 1, one too many. The points
    // alternate between two places on the board, so that only their number can be at fault.
    for (std::size_t i = 1; i <= kMostWaypoints; ++i) path += i % 2 ? ", [1, 0]" : ", [0, 0]";
    const std::string text = R"({"ground": "Sprite/g", "moveList": [)" + path +
                             R"(], "endPos": {"x": 0, "y": 0, "width": 0.5, "height": 0.5},
                                "makeSlots": [], "fieldSlots": []})";
    EXPECT_EQ(ParseMapLayout(text).error,
              "moveList holds more than " + std::to_string(kMostWaypoints) + " waypoints");

    // The camera's view, with the margin beyond each edge.
    const Camera view;
    const Rect bounds = MapBounds();
    EXPECT_FLOAT_EQ(bounds.max.x, view.HalfWidth() * kMapMarginShare);
    EXPECT_FLOAT_EQ(bounds.min.y, -view.halfHeight * kMapMarginShare);
    // Both corners lie exactly on the bounds and count as on the map; one per cent beyond the top
    // no longer does.
    EXPECT_TRUE(OnMap(bounds, bounds.max) && OnMap(bounds, bounds.min));
    EXPECT_FALSE(OnMap(bounds, {0, bounds.max.y * 1.01f}));
}

TEST(MapLayouts, AMissingChapterFallsBackToTheFirstAndAMissingFirstToTheBuiltInBoard) {
    std::string problem;
    const MapLayout fallback = LoadMapLayout(GameAssets(), 57, problem);
    EXPECT_EQ(fallback.moveList.size(), Chapter(0).moveList.size());
    EXPECT_EQ(problem, "Map/57: missing");
    // The same string still holds the message from chapter 57, so this also shows that a
    // successful load clears it.
    LoadMapLayout(GameAssets(), 3, problem);
    EXPECT_EQ(problem, "");

    // With no usable map at all the game still has chapter 0's board, as the file has it.
    TempFolder empty;
    std::filesystem::create_directories(empty.Path() / "Map");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it. The file exists but is unusable and chapter 0 is absent, so both steps of
    // the fallback give their own reason.
    std::ofstream(empty.Path() / "Map" / "2.json") << "{\"ground\": 1}";
    const MapLayout builtIn = LoadMapLayout(Resources(empty.Path()), 2, problem);
    EXPECT_EQ(problem, "Map/2: no ground picture; Map/0: missing; the built-in board is used");
    const MapLayout first = Chapter(0);
    EXPECT_EQ(builtIn.ground, first.ground);
    EXPECT_EQ(builtIn.moveList, first.moveList);
    // Equal sizes are required before the loop indexes both layouts by the same number.
    ASSERT_EQ(builtIn.makeSlots.size(), first.makeSlots.size());
    ASSERT_EQ(builtIn.fieldSlots.size(), first.fieldSlots.size());
    for (std::size_t i = 0; i < first.fieldSlots.size(); ++i)
        EXPECT_EQ(builtIn.fieldSlots[i].position, first.fieldSlots[i].position) << i;
    // The built-in text has to equal the file character for character, so an edit to Map/0.json,
    // even to its spacing, needs the same edit there.
    EXPECT_EQ(BuiltInMapText(), GameAssets().ReadText("Map/0.json"));
}

}  // namespace
}  // namespace ww
