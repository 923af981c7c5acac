// The player record: everything about a player that survives a restart, as plain data.
// `MyInfo` is saved whole; the four small records live inside it. Only the save-file code
// knows how these are written.
#pragma once

#include <string>
#include <vector>

namespace ww {

class KeyValueSettings;

// One card of the collection; its index in `MyInfo::cardDatas` equals `cardID`.
struct CardData {
    int cardID = 0;
    int level = 0;
    int maxLevel = 0;
    int curCnt = 0;
    int maxCnt = 0;
    int rarity = 0;
    int damage = 0;
    int standardDamage = 0;
    float attackSpeed = 0;
    float range = 0;
    float skillvalue1 = 0;
    float skillvalue2 = 0;
    std::string Name;
    int increase = 0;
    int upDamage = 0;
    float upSkillvalue1 = 0;
    float upSkillvalue2 = 0;

    CardData() = default;
    // The argument order is the one the card table is written in, not the field order.
    CardData(std::string _name, int id, int lv, int curcnt, int maxcnt, int dmg,
             float _attackSpeed, float _range, int _rarity, int _standardDamage,
             float _skillvalue1, float _skillvalue2, int _increase, int updmg, float upskill1,
             float upskill2, int _maxlevel);

    friend bool operator==(const CardData&, const CardData&) = default;
};

// What stands on one board slot.
struct SlotData {
    int slotID = 0;
    int isCat = 0;
    int catID = 0;
    int catGrade = 0;

    SlotData() = default;
    SlotData(int slotid, int iscat, int catid, int catgrade);

    friend bool operator==(const SlotData&, const SlotData&) = default;
};

// One offer of the daily shop.
struct DayShopData {
    std::string itemID;
    int cnt = 0;
    int isSell = 0;
    int price = 0;

    DayShopData() = default;
    DayShopData(std::string itemid, int _cnt, int issell, int _price);

    friend bool operator==(const DayShopData&, const DayShopData&) = default;
};

// Progress of the reward box being opened, so an interrupted opening finishes next start.
struct OpenItem {
    int id = 0;
    int curcnt = 0;
    int maxcnt = 0;

    friend bool operator==(const OpenItem&, const OpenItem&) = default;
};

// The whole saved state of a player; the field order is the order of keys in the save.
struct MyInfo {
    std::string Version;
    int chapter = 0;
    int stage = 0;
    int maxStage = 0;
    int cash = 0;
    int star = 0;
    int diamond = 0;
    int makeCash = 0;
    int makeGrade = 0;
    int makePercent = 0;
    int unionPercent = 0;
    int dropCash = 0;
    int bossDropCash = 0;
    int rebirthCnt = 0;
    int adCnt = 0;
    int tutorial = 0;
    std::string enemyHpstr;
    std::string bossHpstr;
    int unlockedTypeCnt = 0;
    int fieldSlotCnt = 0;
    int makeSlotCnt = 0;
    int autoMerge = 0;
    int sfx = 0;
    int bgm = 0;
    int isRebirth = 0;
    int isFailStage = 0;
    int goldBoxCnt = 0;
    int diaBoxCnt = 0;
    int legendBoxCnt = 0;
    int bossBoxCnt = 0;
    int lastBossBoxCnt = 0;
    int bossFail = 0;
    float sfxVolume = 0;
    float bgmVolume = 0;
    std::vector<int> firstTutorial;
    std::vector<int> stageDescs;
    std::vector<int> boostTimes;
    std::vector<int> logOutTimes;
    std::vector<int> dayShopResetTime;
    std::vector<int> freeboxTime;
    std::vector<int> newCnt;
    std::vector<int> bgs;
    std::vector<int> selectCats;
    std::vector<DayShopData> dayShopDatas;
    std::vector<SlotData> slotDatas;
    std::vector<CardData> cardDatas;
    OpenItem openItem;
    // The moment up to which the return gift has paid for absences, so that no stretch of
    // the clock pays twice however it is set back and forward. Saved after openItem; a save
    // from before it was kept reads the starting moment, which holds nothing back.
    std::vector<int> returnPaidTimes;

    // Writes every starting value (lists replaced whole), keeps makePercent, unionPercent,
    // adCnt, isRebirth and isFailStage, then resets "review" and "language" in `settings`
    // and flushes them.
    void Init(KeyValueSettings& settings);

    friend bool operator==(const MyInfo&, const MyInfo&) = default;
};

// A fresh record holding the starting values, as Init writes them, without touching the
// settings: the reference for reading a save with missing keys and for repairs.
MyInfo StartingRecord();

}  // namespace ww
