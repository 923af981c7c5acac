/*
 * Walks a loaded record field by field and overwrites what fails its check with the matching value
 * from a fresh starting record, collecting the path of each change. RepairRecord builds a
 * temporary Repairer around the caller's record, which is edited in place, and Run calls the
 * checks in the order their paths appear in the report. Slots and cards take two passes: ById
 * first brings the list to the starting length with each id at its own index, then a second loop
 * indexes the loaded and starting lists in step to judge single fields.
 */
#include "core/record_repair.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/date_array.h"

namespace ww {
namespace {

// An exclusive bound on ids: the deck and the slots accept 0 to 23, while the card list itself
// follows the length of the starting table.
constexpr int kCatCardCount = 24;
constexpr std::size_t kDeckSize = 4;
// Damage grows by half per grade, so grades beyond this only overflow the damage rule.
constexpr int kMaxGrade = 10000;

std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

class Repairer {
public:
    explicit Repairer(MyInfo& info) : info_(info), start_(StartingRecord()) {}

    RepairReport Run() {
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
        Deck();
        Offers();
        Slots();
        Cards();
        // The report is moved out, so a Repairer serves for one run.
        return std::move(report_);
    }

private:
    void Note(std::string path) { report_.repaired.push_back(std::move(path)); }

    void HitPoints(std::string& text, const std::string& start, const char* name) {
        // The empty test is needed because all_of is true for an empty range. "007" passes, while
        // "", "-5" and "000" take the starting text.
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (digits && text.find_first_not_of('0') != std::string::npos) return;
        text = start;
        Note(name);
    }

    void Volume(float& volume, float start, const char* name) {
        // Infinity and NaN take the starting volume instead of being clamped; 1.7 becomes 1. NaN
        // equals nothing, so it cannot slip through the comparison below as unchanged.
        const float held = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : start;
        if (held == volume) return;
        volume = held;
        Note(name);
    }

    void Length(std::vector<int>& array, const std::vector<int>& start, const char* name) {
        if (array.size() == start.size()) return;
        array = start;
        Note(name);
    }

    // A date array is sound when it reads back as the very moment it spells.
    void Date(std::vector<int>& array, const std::vector<int>& start, const char* name) {
        if (array.size() == 6 && DateTimeToArr(ArrToDateTime(array)) == array) return;
        array = start;
        Note(name);
    }

    void Deck() {
        std::vector<int> deck;
        for (const int id : info_.selectCats) {
            const bool cat = id >= 0 && id < kCatCardCount;
            // Repeats are judged against the deck built so far, so the first occurrence keeps its
            // place: {5, 5, 30, 2} becomes {5, 2}.
            const bool fresh = std::find(deck.begin(), deck.end(), id) == deck.end();
            if (cat && fresh && deck.size() < kDeckSize) deck.push_back(id);
        }
        if (deck.empty()) deck = start_.selectCats;
        if (deck == info_.selectCats) return;
        info_.selectCats = std::move(deck);
        Note("selectCats");
    }

    void Offers() {
        auto& offers = info_.dayShopDatas;
        const auto& startOffers = start_.dayShopDatas;
        if (offers.size() == startOffers.size()) return;
        if (offers.size() > startOffers.size()) offers.resize(startOffers.size());
        // Offers are completed by position, not by itemID: with 3 held out of 5, the starting
        // offers at indexes 3 and 4 are appended. After a cut this range is empty.
        offers.insert(offers.end(), startOffers.begin() + static_cast<long>(offers.size()),
                      startOffers.end());
        Note("dayShopDatas");
    }

    // Puts the first entry with each id at the index of that id; an id with no entry takes
    // the starting one. Entries are looked up by id, so a shifted or shuffled list keeps
    // every entry it has.
    template <class T>
    void ById(std::vector<T>& list, const std::vector<T>& start, int T::*id, const char* name) {
        std::vector<T> sorted;
        sorted.reserve(start.size());
        bool rearranged = list.size() != start.size();
        std::vector<std::string> restored;
        // The index doubles as the id, so start must hold id i at index i. With three starting
        // entries, a list with ids 0, 1, 1 has the right length and loses its second 1; only index
        // 2 is reported, since 0 and 1 were already in place.
        for (std::size_t i = 0; i < start.size(); ++i) {
            const auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) {
                return entry.*id == static_cast<int>(i);
            });
            if (found == list.end()) {
                sorted.push_back(start[i]);
                restored.push_back(Indexed(name, i));
            } else {
                sorted.push_back(*found);
                rearranged |= found - list.begin() != static_cast<long>(i);
            }
        }
        list = std::move(sorted);
        if (rearranged) Note(name);
        for (auto& path : restored) Note(std::move(path));
    }

    void Slots() {
        ById(info_.slotDatas, start_.slotDatas, &SlotData::slotID, "slotDatas");
        for (std::size_t i = 0; i < info_.slotDatas.size(); ++i) {
            const SlotData& slot = info_.slotDatas[i];
            const bool cat = slot.catID >= 0 && slot.catID < kCatCardCount &&
                             slot.catGrade >= 1 && slot.catGrade <= kMaxGrade;
            // An empty slot passes whatever its catID and catGrade hold.
            if (slot.isCat == 0 || (slot.isCat == 1 && cat)) continue;
            // ById has made both lists equally long, so the index is valid in each.
            info_.slotDatas[i] = start_.slotDatas[i];
            Note(Indexed("slotDatas", i));
        }
    }

    void Cards() {
        ById(info_.cardDatas, start_.cardDatas, &CardData::cardID, "cardDatas");
        for (std::size_t i = 0; i < info_.cardDatas.size(); ++i) {
            CardData& card = info_.cardDatas[i];
            const int startMax = start_.cardDatas[i].maxLevel;
            if (card.maxLevel < 1 || card.maxLevel > startMax) {
                card.maxLevel = startMax;
                Note(Indexed("cardDatas", i) + ".maxLevel");
            }
            // std::clamp needs a lower bound that is not above the upper one, so maxLevel has to
            // be settled first. Level 12 under a maxLevel of 10 becomes 10; level 0 becomes 1.
            const int level = std::clamp(card.level, 1, card.maxLevel);
            if (level != card.level) {
                card.level = level;
                Note(Indexed("cardDatas", i) + ".level");
            }
        }
    }

    MyInfo& info_;
    const MyInfo start_;
    RepairReport report_;
};

}  // namespace

RepairReport RepairRecord(MyInfo& info) { return Repairer(info).Run(); }

}  // namespace ww
