/*
 * Supplies the values a new game begins with: counters, dates, board slots, shop offers and the
 * card collection. One routine writes them into a record in place, and both entry points share it.
 * Init also resets two stored settings, while StartingRecord returns a new record and leaves the
 * settings alone. Card positions matter, because the controller looks cards up by index.
 */
#include "core/player_record.h"

#include <utility>

#include "platform/settings.h"

namespace ww {

// The parameter order differs from the field order, and two swapped int arguments still compile.
// In the first card below, 1, 1, 5, 20 after the id are level, curCnt, maxCnt and damage.
CardData::CardData(std::string _name, int id, int lv, int curcnt, int maxcnt, int dmg,
                   float _attackSpeed, float _range, int _rarity, int _standardDamage,
                   float _skillvalue1, float _skillvalue2, int _increase, int updmg,
                   float upskill1, float upskill2, int _maxlevel)
    : cardID(id),
      level(lv),
      maxLevel(_maxlevel),
      curCnt(curcnt),
      maxCnt(maxcnt),
      rarity(_rarity),
      damage(dmg),
      standardDamage(_standardDamage),
      attackSpeed(_attackSpeed),
      range(_range),
      skillvalue1(_skillvalue1),
      skillvalue2(_skillvalue2),
      Name(std::move(_name)),
      increase(_increase),
      upDamage(updmg),
      upSkillvalue1(upskill1),
      upSkillvalue2(upskill2) {}

SlotData::SlotData(int slotid, int iscat, int catid, int catgrade)
    : slotID(slotid), isCat(iscat), catID(catid), catGrade(catgrade) {}

DayShopData::DayShopData(std::string itemid, int _cnt, int issell, int _price)
    : itemID(std::move(itemid)), cnt(_cnt), isSell(issell), price(_price) {}

namespace {

constexpr int kSlotCount = 27;

// The starting collection. Every card is built with the same cap; the upgrade cards that
// must stop early get theirs once the list is complete.
std::vector<CardData> StartingCards() {
    // Each id must equal its place in the list, since Patch and GetPercent index cardDatas
    // directly. The maxCnt column agrees with Patch: 5, 3, 2, 1 for rarity 0 to 3 on the cats, and
    // level + 1 = 2 for cards 26 and 27.
    constexpr int kMaxLv = 999;
    // Columns in constructor order: name, id, level, curCnt, maxCnt, damage, attackSpeed,
    // range, rarity, standardDamage, skillvalue1, skillvalue2, increase, upDamage,
    // upSkillvalue1, upSkillvalue2, maxLevel.
    std::vector<CardData> cards{
        {"불꽃냥", 0, 1, 1, 5, 20, 0.6f, 2.5f, 0, 20, 1.5f, 0, 3, 4, 0.01f, 0, kMaxLv},
        {"화염냥", 1, 1, 0, 3, 23, 0.75f, 3, 1, 23, 1.9f, 0, 2, 6, 0.02f, 0, kMaxLv},
        {"염화냥", 2, 1, 0, 2, 30, 0.9f, 3.5f, 2, 30, 2.3f, 0.3f, 1, 10, 0.03f, 0.01f, kMaxLv},
        {"청염냥", 3, 1, 0, 1, 40, 1.05f, 4, 3, 40, 2.7f, 0.6f, 1, 18, 0.04f, 0.01f, kMaxLv},
        {"독잇냥", 4, 1, 1, 5, 20, 0.7f, 2.3f, 0, 20, 0, 0, 3, 4, 0, 0, kMaxLv},
        {"맹독냥", 5, 1, 0, 3, 23, 0.85f, 2.8f, 1, 23, 0, 0, 2, 6, 0, 0, kMaxLv},
        {"극독냥", 6, 1, 0, 2, 30, 1, 3.3f, 2, 30, 2.3f, 0, 1, 10, 0.03f, 0, kMaxLv},
        {"용왕냥", 7, 1, 0, 1, 40, 1.15f, 3.8f, 3, 40, 2.7f, 0, 1, 18, 0.04f, 0, kMaxLv},
        {"얼음냥", 8, 1, 1, 5, 15, 0.65f, 2.5f, 0, 15, 0.5f, 0, 3, 3, 0.01f, 0, kMaxLv},
        {"빙하냥", 9, 1, 0, 3, 17, 0.8f, 3, 1, 17, 0.65f, 0, 2, 5, 0.012f, 0, kMaxLv},
        {"눈꽃냥", 10, 1, 0, 2, 20, 0.95f, 3.5f, 2, 20, 0.8f, 0.25f, 1, 8, 0.015f, 0.004f, kMaxLv},
        {"백설냥", 11, 1, 0, 1, 30, 1.1f, 4, 3, 30, 1, 0.4f, 1, 16, 0.02f, 0.005f, kMaxLv},
        {"바람냥", 12, 1, 1, 5, 15, 0.95f, 3.8f, 0, 15, 0.095f, 0, 3, 3, 0.005f, 0, kMaxLv},
        {"질풍냥", 13, 1, 0, 3, 17, 1.1f, 4.3f, 1, 17, 0.11f, 0, 2, 5, 0.006f, 0, kMaxLv},
        {"폭풍냥", 14, 1, 0, 2, 20, 1.25f, 4.8f, 2, 20, 0.125f, 100, 1, 8, 0.007f, 3, kMaxLv},
        {"태풍냥", 15, 1, 0, 1, 30, 1.4f, 5.3f, 3, 30, 0.14f, 200, 1, 16, 0.008f, 6, kMaxLv},
        {"전기냥", 16, 1, 0, 5, 24, 0.7f, 2, 0, 24, 2, 0, 3, 5, 0, 0, kMaxLv},
        {"번개냥", 17, 1, 0, 3, 28, 0.85f, 2.5f, 1, 28, 3, 0, 2, 7, 0, 0, kMaxLv},
        {"별빛냥", 18, 1, 0, 2, 35, 1, 3, 2, 35, 4, 0.6f, 1, 11, 0, 0.01f, kMaxLv},
        {"천사냥", 19, 1, 0, 1, 48, 1.15f, 3.5f, 3, 48, 5, 0.8f, 1, 20, 0, 0.02f, kMaxLv},
        {"어둠냥", 20, 1, 0, 5, 24, 0.7f, 2.5f, 0, 24, 70, 0, 3, 5, 2, 0, kMaxLv},
        {"광대냥", 21, 1, 0, 3, 28, 0.85f, 3, 1, 28, 90, 0, 2, 7, 3, 0, kMaxLv},
        {"암살냥", 22, 1, 0, 2, 35, 1, 3.5f, 2, 35, 120, 0.25f, 1, 11, 4.5f, 0.004f, kMaxLv},
        {"마법냥", 23, 1, 0, 1, 48, 1.15f, 4, 3, 48, 160, 0.4f, 1, 20, 6.5f, 0.005f, kMaxLv},
        {"소환 +1", 24, 1, 1, 3, 0, 1.5f, 2.5f, 0, 5, 0, 0, 0, 0, 0, 0, kMaxLv},
        {"슬롯 +1", 25, 1, 1, 2, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, kMaxLv},
        {"소환 강화", 26, 1, 1, 2, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, kMaxLv},
        {"합성 강화", 27, 1, 1, 2, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, kMaxLv},
    };
    // Patch has copy counts for levels 1 to 7 of this card and gives 0 outside them, so raising
    // this cap means extending that table too.
    cards[25].maxLevel = 7;
    cards[26].maxLevel = 20;
    cards[27].maxLevel = 20;
    return cards;
}

// Init's steps up to the settings, in their fixed order.
void WriteStartingValues(MyInfo& info) {
    info.chapter = 0;
    info.stage = 1;
    info.maxStage = 50;
    // Equal to makeCash below, so a new player can pay for exactly one summon.
    info.cash = 4;
    info.star = 0;
    info.diamond = 0;
    info.makeCash = 4;
    info.makeGrade = 1;
    // A cleared version differs from the one a device reports, so Awake goes on to Patch, which
    // stamps the record and saves it.
    info.Version.clear();
    info.dropCash = 1;
    info.bossDropCash = 30;
    info.rebirthCnt = 0;
    info.goldBoxCnt = 0;
    info.diaBoxCnt = 0;
    info.legendBoxCnt = 0;
    info.bossBoxCnt = 0;
    info.lastBossBoxCnt = 0;
    info.tutorial = 0;
    // SetHitPoints compares these two texts literally and applies the rebirth factor only on a
    // match, so change them in both places. With rebirthCnt 2, "20" gives 20 + 20 * 8 = 180 and
    // "200" gives 200 + 200 * 10 = 2200.
    info.enemyHpstr = "20";
    info.bossHpstr = "200";
    info.unlockedTypeCnt = 4;
    info.fieldSlotCnt = 1;
    info.makeSlotCnt = 9;
    info.autoMerge = 1;
    info.bossFail = 0;
    info.sfxVolume = 1.0f;
    info.bgmVolume = 1.0f;

    info.selectCats = {0};

    info.boostTimes = {0, 0, 0};
    // StartDatesFromNow replaces the shop, free box and log-out dates after a first start or a
    // full reset. Awake's early-stage start-over calls Init alone, so these fixed dates then
    // stand; returnPaidTimes keeps its date in either case.
    info.dayShopResetTime = {2020, 4, 12, 5, 27, 0};
    info.freeboxTime = {2020, 4, 12, 5, 27, 0};
    info.logOutTimes = {2080, 4, 12, 5, 27, 0};
    info.returnPaidTimes = {2020, 4, 12, 5, 27, 0};
    info.newCnt = std::vector<int>(7, 0);
    info.firstTutorial = std::vector<int>(9, 0);
    info.bgs = {1, 0, 0, 0, 0, 0};

    info.slotDatas = {};
    info.openItem = OpenItem{};

    info.dayShopDatas = {
        {"star", 100, 0, 0},
        {"0", 1, 0, 50},
        {"4", 1, 0, 50},
        {"9", 1, 0, 50},
        {"free", 1, 0, 0},
    };

    // Relies on slotDatas having been emptied above: a second Init on the same record would
    // otherwise leave 54 slots instead of 27. Ids run from 0 to 26 and match the positions.
    for (int id = 0; id < kSlotCount; ++id) info.slotDatas.emplace_back(id, 0, 0, 0);

    info.cardDatas = StartingCards();

    info.sfx = 1;
    info.bgm = 1;
    info.stageDescs = std::vector<int>(5, 0);
}

}  // namespace

// Works on the existing record, so fields not assigned above, such as makePercent, unionPercent
// and isRebirth, keep their values. The language choice is reset too, which is why it must be made
// after the record is loaded.
void MyInfo::Init(KeyValueSettings& settings) {
    WriteStartingValues(*this);
    settings.SetInt("review", 0);
    settings.SetInt("language", -1);
    settings.Flush();
}

MyInfo StartingRecord() {
    MyInfo info;
    WriteStartingValues(info);
    return info;
}

}  // namespace ww
