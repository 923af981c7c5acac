/*
 * Brings a loaded player record back within what play can reach, correcting it in place against a
 * fresh starting record. A Repairer serves one call: table-driven clamps handle counters and int
 * arrays, other checks handle texts, dates and lists, and whatever a check changes adds its path
 * to one shared report. Slots and cards are first put at the index of their id, because the loops
 * over them use that index into the starting lists. ProgressDamage changes nothing and has to be
 * asked before a repair, which would lift a stage of 0 to 1 and hide the damage.
 */
#include "core/record_repair.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bonus/boost_rules.h"
#include "core/date_array.h"
#include "core/record_bounds.h"

namespace ww {
namespace {

// Card ids 0-23 are cats; the ids above them belong to the collection but cannot stand in the deck
// or on a slot.
constexpr int kCatCardCount = 24;
constexpr std::size_t kDeckSize = 4;
constexpr int kElementCount = 6;
constexpr int kStartMakeSlots = 9;
constexpr int kOpenItemKinds = 4;
constexpr int kMostTutorialStep = 3;
constexpr int kMostOfferCount = 10'000;
constexpr int kMostOfferPrice = 1'000'000;
constexpr int kMostCopiesPerLevel = 1000;
constexpr int kMostNewPerTab = 28;

// The range each counter of the record can reach in play, in record order.
struct IntBound {
    // A pointer to member, so that one loop can reach each listed field through `info_.*field`.
    int MyInfo::*field;
    const char* name;
    int least, most;
};
// Both ends are inclusive, and `least` must not exceed `most`, or the clamp in Hold is undefined.
constexpr IntBound kIntBounds[] = {
    {&MyInfo::chapter, "chapter", 0, kMostChapter},
    {&MyInfo::stage, "stage", 1, kMostStage},
    {&MyInfo::cash, "cash", 0, INT_MAX},
    {&MyInfo::star, "star", 0, INT_MAX},
    {&MyInfo::diamond, "diamond", 0, INT_MAX},
    {&MyInfo::makeCash, "makeCash", kStartMakeCash, kMostMakeCash},
    {&MyInfo::makeGrade, "makeGrade", 1, kMostMakeGrade},
    {&MyInfo::makePercent, "makePercent", 0, 100},
    {&MyInfo::unionPercent, "unionPercent", 0, 100},
    {&MyInfo::dropCash, "dropCash", kStartDropCash, kMostDropCash},
    {&MyInfo::bossDropCash, "bossDropCash", kStartBossDropCash, kMostBossDropCash},
    {&MyInfo::rebirthCnt, "rebirthCnt", 0, kMostRebirths},
    {&MyInfo::adCnt, "adCnt", 0, kMostAds},
    {&MyInfo::tutorial, "tutorial", 0, kMostTutorialStep},
    {&MyInfo::unlockedTypeCnt, "unlockedTypeCnt", 4, kElementCount},
    {&MyInfo::fieldSlotCnt, "fieldSlotCnt", 1, kFieldSlotCount},
    {&MyInfo::makeSlotCnt, "makeSlotCnt", kStartMakeSlots, kMakeSlotCount},
    {&MyInfo::autoMerge, "autoMerge", 0, 1},
    {&MyInfo::sfx, "sfx", 0, 1},
    {&MyInfo::bgm, "bgm", 0, 1},
    {&MyInfo::isRebirth, "isRebirth", 0, 1},
    {&MyInfo::isFailStage, "isFailStage", 0, 1},
    {&MyInfo::goldBoxCnt, "goldBoxCnt", 0, kMostBoxes},
    {&MyInfo::diaBoxCnt, "diaBoxCnt", 0, kMostBoxes},
    {&MyInfo::legendBoxCnt, "legendBoxCnt", 0, kMostBoxes},
    {&MyInfo::bossBoxCnt, "bossBoxCnt", 0, kMostBoxes},
    {&MyInfo::lastBossBoxCnt, "lastBossBoxCnt", 0, kMostBoxes},
    {&MyInfo::bossFail, "bossFail", 0, 1},
};

// The same for the entries of the record's int arrays.
struct ArrayBound {
    std::vector<int> MyInfo::*field;
    const char* name;
    int least, most;
};
// The date arrays and selectCats are absent because their entries cannot be judged one by one:
// Date and Deck check them as a whole.
constexpr ArrayBound kArrayBounds[] = {
    {&MyInfo::firstTutorial, "firstTutorial", 0, 1},
    {&MyInfo::stageDescs, "stageDescs", 0, kElementCount},
    {&MyInfo::boostTimes, "boostTimes", 0, kBoostCapSeconds},
    {&MyInfo::newCnt, "newCnt", 0, kMostNewPerTab},
    {&MyInfo::bgs, "bgs", 0, 1},
};

// Builds the paths of the report: "cardDatas" and 5 give "cardDatas[5]".
std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

class Repairer {
public:
    explicit Repairer(MyInfo& info) : info_(info), start_(StartingRecord()) {}

    // Lengths are settled before the array loop, so a wrongly sized array is replaced and noted
    // once instead of having its doomed entries noted too.
    RepairReport Run() {
        for (const IntBound& bound : kIntBounds)
            Hold(info_.*bound.field, bound.least, bound.most, bound.name);
        HitPoints(info_.enemyHpstr, start_.enemyHpstr, "enemyHpstr");
        HitPoints(info_.bossHpstr, start_.bossHpstr, "bossHpstr");
        Volume(info_.sfxVolume, start_.sfxVolume, "sfxVolume");
        Volume(info_.bgmVolume, start_.bgmVolume, "bgmVolume");
        Length(info_.firstTutorial, start_.firstTutorial, "firstTutorial");
        Length(info_.stageDescs, start_.stageDescs, "stageDescs");
        Length(info_.boostTimes, start_.boostTimes, "boostTimes");
        Date(info_.logOutTimes, start_.logOutTimes, "logOutTimes");
        Date(info_.dayShopResetTime, start_.dayShopResetTime, "dayShopResetTime");
        Date(info_.freeboxTime, start_.freeboxTime, "freeboxTime");
        Length(info_.newCnt, start_.newCnt, "newCnt");
        Length(info_.bgs, start_.bgs, "bgs");
        for (const ArrayBound& bound : kArrayBounds) {
            std::vector<int>& array = info_.*bound.field;
            for (std::size_t i = 0; i < array.size(); ++i)
                Hold(array[i], bound.least, bound.most, Indexed(bound.name, i));
        }
        Deck();
        Offers();
        Slots();
        Cards();
        Opening();
        Date(info_.returnPaidTimes, start_.returnPaidTimes, "returnPaidTimes");
        // A member is not moved out by a plain return, so the move is spelled out. It empties the
        // report, which is why a Repairer is run once.
        return std::move(report_);
    }

private:
    void Note(std::string path) { report_.repaired.push_back(std::move(path)); }

    // Holds `value` at the nearer end of the range and notes the path only on a change: a cash of
    // -5 becomes 0 and adds "cash". The float overload below takes its limits in another order,
    // `most` then `start`, and the type of the first argument picks between them.
    void Hold(int& value, int least, int most, std::string path) {
        const int held = std::clamp(value, least, most);
        if (held == value) return;
        value = held;
        Note(std::move(path));
    }

    // A value that is not a number at all takes `start`.
    void Hold(float& value, float most, float start, std::string path) {
        // Infinity counts as no number here, so it takes the starting value and not the upper
        // limit; -2 becomes 0.
        const float held = std::isfinite(value) ? std::clamp(value, 0.0f, most) : start;
        if (held == value) return;
        value = held;
        Note(std::move(path));
    }

    // The text is judged by its characters and never converted, so its length is not limited.
    // "007" passes; an empty text, "-5" and "000" are replaced by the starting hit points.
    void HitPoints(std::string& text, const std::string& start, const char* name) {
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (digits && text.find_first_not_of('0') != std::string::npos) return;
        text = start;
        Note(name);
    }

    void Volume(float& volume, float start, const char* name) {
        const float held = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : start;
        if (held == volume) return;
        volume = held;
        Note(name);
    }

    // The starting array sets the right length. One entry too many or too few costs the whole
    // array, as nothing tells which entry is the odd one.
    void Length(std::vector<int>& array, const std::vector<int>& start, const char* name) {
        if (array.size() == start.size()) return;
        array = start;
        Note(name);
    }

    // A date array is sound when it reads back as the very moment it spells.
    void Date(std::vector<int>& array, const std::vector<int>& start, const char* name) {
        // The size is tested first, so only arrays of six entries reach the conversion.
        if (array.size() == 6 && DateTimeToArr(ArrToDateTime(array)) == array) return;
        array = start;
        Note(name);
    }

    // Rebuilds the deck in its loaded order and compares it with the original at the end, so a
    // sound deck is not reported. Loaded as {3, 30, 3, 7} it becomes {3, 7}: 30 is no cat and the
    // second 3 is a repeat.
    void Deck() {
        std::vector<int> deck;
        for (const int id : info_.selectCats) {
            const bool cat = id >= 0 && id < kCatCardCount;
            const bool fresh = std::find(deck.begin(), deck.end(), id) == deck.end();
            if (cat && fresh && deck.size() < kDeckSize) deck.push_back(id);
        }
        // An empty deck does not stay empty, whether it was saved so or lost all its ids above.
        if (deck.empty()) deck = start_.selectCats;
        if (deck == info_.selectCats) return;
        info_.selectCats = std::move(deck);
        Note("selectCats");
    }

    void Offers() {
        auto& offers = info_.dayShopDatas;
        const auto& startOffers = start_.dayShopDatas;
        if (offers.size() != startOffers.size()) {
            // Seven offers are cut to five, after which the insert below adds an empty range;
            // three offers are kept and the starting offers 3 and 4 follow them.
            if (offers.size() > startOffers.size()) offers.resize(startOffers.size());
            offers.insert(offers.end(), startOffers.begin() + static_cast<long>(offers.size()),
                          startOffers.end());
            Note("dayShopDatas");
        }
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const std::string path = Indexed("dayShopDatas", i);
            Hold(offers[i].cnt, 0, kMostOfferCount, path + ".cnt");
            Hold(offers[i].isSell, 0, 1, path + ".isSell");
            Hold(offers[i].price, 0, kMostOfferPrice, path + ".price");
        }
    }

    // Puts each id's entry at the index of that id: the entry already there when it carries
    // the id, else the first entry that does, so a shifted or shuffled list keeps every entry
    // it has. In a list of the right length that is otherwise in order, an id no entry
    // carries takes the entry at its index (only its id was garbled); else the starting one.
    template <class T>
    void ById(std::vector<T>& list, const std::vector<T>& start, int T::*id, const char* name) {
        const std::size_t count = start.size();
        // `chosen[i]` is the index in the loaded list of the entry for id i, or -1. Loaded ids {1,
        // 0, 2} give {1, 0, 2}, and {0, 99, 2} give {0, -1, 2}.
        std::vector<long> chosen(count, -1);
        std::vector<bool> claimed(list.size(), false);
        for (std::size_t i = 0; i < count; ++i) {
            long found = i < list.size() && list[i].*id == static_cast<int>(i)
                             ? static_cast<long>(i)
                             : -1;
            // Runs only when the entry at index i has another id. The first match wins over later
            // entries with the same id.
            for (std::size_t k = 0; found < 0 && k < list.size(); ++k)
                if (list[k].*id == static_cast<int>(i)) found = static_cast<long>(k);
            chosen[i] = found;
            if (found >= 0) claimed[static_cast<std::size_t>(found)] = true;
        }
        // Once the length is wrong or an entry has moved, an index no longer tells whose entry
        // stands there. With ids {0, 2} where three belong, id 1 therefore takes its starting
        // entry, not the values of 2.
        bool rearranged = list.size() != count;
        for (std::size_t i = 0; i < count; ++i)
            rearranged |= chosen[i] >= 0 && chosen[i] != static_cast<long>(i);
        std::vector<T> sorted;
        sorted.reserve(count);
        std::vector<std::string> restored;
        for (std::size_t i = 0; i < count; ++i) {
            if (chosen[i] >= 0) {
                sorted.push_back(list[static_cast<std::size_t>(chosen[i])]);
            } else if (!rearranged && !claimed[i]) {
                // With ids {0, 99, 2} the middle entry keeps its values and becomes id 1, reported
                // as "slotDatas[1].slotID" in the slot list. A repeated id in an otherwise ordered
                // list, as in {0, 0, 2}, ends the same way.
                sorted.push_back(list[i]);
                sorted.back().*id = static_cast<int>(i);
                restored.push_back(Indexed(name, i) + "." + IdName(id));
            } else {
                sorted.push_back(start[i]);
                restored.push_back(Indexed(name, i));
            }
        }
        list = std::move(sorted);
        if (rearranged) Note(name);
        for (auto& path : restored) Note(std::move(path));
    }

    // The overload is chosen by the type of the member pointer alone; its value is not used.
    static const char* IdName(int SlotData::*) { return "slotID"; }
    static const char* IdName(int CardData::*) { return "cardID"; }

    void Slots() {
        ById(info_.slotDatas, start_.slotDatas, &SlotData::slotID, "slotDatas");
        for (std::size_t i = 0; i < info_.slotDatas.size(); ++i) {
            const SlotData& slot = info_.slotDatas[i];
            const bool cat = slot.catID >= 0 && slot.catID < kCatCardCount &&
                             slot.catGrade >= 1 && slot.catGrade <= kMaxGrade;
            // An empty slot passes whatever its catID and catGrade hold. A slot marked as holding
            // card 24 or a cat of grade 0 goes back to its starting state as a whole.
            if (slot.isCat == 0 || (slot.isCat == 1 && cat)) continue;
            info_.slotDatas[i] = start_.slotDatas[i];
            Note(Indexed("slotDatas", i));
        }
    }

    void Cards() {
        ById(info_.cardDatas, start_.cardDatas, &CardData::cardID, "cardDatas");
        for (std::size_t i = 0; i < info_.cardDatas.size(); ++i) {
            CardData& card = info_.cardDatas[i];
            const CardData& first = start_.cardDatas[i];
            const std::string path = Indexed("cardDatas", i);
            const int startMax = first.maxLevel;
            // Out of range on either side, maxLevel takes the starting value and is not clamped:
            // holding a 0 at 1 would make the next step pull the card's level down to 1 as well.
            if (card.maxLevel < 1 || card.maxLevel > startMax) {
                card.maxLevel = startMax;
                Note(path + ".maxLevel");
            }
            // Needs the maxLevel settled above, as that is the upper end of this range.
            Hold(card.level, 1, card.maxLevel, path + ".level");
            Hold(card.curCnt, 0, kMostCopies, path + ".curCnt");
            Hold(card.maxCnt, 0, kMostCopiesPerLevel, path + ".maxCnt");
            Hold(card.rarity, 0, 3, path + ".rarity");
            // Only a negative damage is corrected here; standardDamage, increase and upDamage have
            // the tighter limit.
            Hold(card.damage, 0, INT_MAX, path + ".damage");
            Hold(card.standardDamage, 0, kMostCardDamage, path + ".standardDamage");
            Hold(card.attackSpeed, kMostCardValue, first.attackSpeed, path + ".attackSpeed");
            Hold(card.range, kMostCardValue, first.range, path + ".range");
            Hold(card.skillvalue1, kMostCardValue, first.skillvalue1, path + ".skillvalue1");
            Hold(card.skillvalue2, kMostCardValue, first.skillvalue2, path + ".skillvalue2");
            Hold(card.increase, 0, kMostCardDamage, path + ".increase");
            Hold(card.upDamage, 0, kMostCardDamage, path + ".upDamage");
            Hold(card.upSkillvalue1, kMostCardValue, first.upSkillvalue1, path + ".upSkillvalue1");
            Hold(card.upSkillvalue2, kMostCardValue, first.upSkillvalue2, path + ".upSkillvalue2");
        }
    }

    void Opening() {
        OpenItem& opening = info_.openItem;
        Hold(opening.id, 0, kOpenItemKinds - 1, "openItem.id");
        // Held before curcnt, whose upper end it is: a negative maxcnt there would cross the ends
        // of the clamp. A loaded maxcnt of 20 with curcnt 12 ends as 8 and 8.
        Hold(opening.maxcnt, 0, kMostBoxDraws, "openItem.maxcnt");
        Hold(opening.curcnt, 0, opening.maxcnt, "openItem.curcnt");
    }

    MyInfo& info_;
    // The source of right lengths and replacement values; const, so no check can alter what later
    // checks compare with.
    const MyInfo start_;
    RepairReport report_;
};

}  // namespace

RepairReport RepairRecord(MyInfo& info) { return Repairer(info).Run(); }

// The missing keys come as a list of their own because the record cannot show them: a field
// without a key already holds its starting value. Returns the first damage found. Values that are
// too high are no damage: a stage of 20,000,000 passes here and RepairRecord holds it at
// 10,000,000.
std::string ProgressDamage(const MyInfo& info, const std::vector<std::string>& missingKeys) {
    for (const char* key : {"chapter", "stage", "rebirthCnt"})
        if (std::find(missingKeys.begin(), missingKeys.end(), key) != missingKeys.end())
            return std::string(key) + ": missing";
    if (info.stage < 1) return "stage: " + std::to_string(info.stage) + " is before the first";
    if (info.chapter < 0) return "chapter: " + std::to_string(info.chapter) + " is negative";
    if (info.rebirthCnt < 0)
        return "rebirthCnt: " + std::to_string(info.rebirthCnt) + " is negative";
    return {};
}

}  // namespace ww
