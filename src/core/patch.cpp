// Bringing a record written by another version up to date, and the values derived from it.
#include <array>

#include "core/game_manager.h"
#include "numbers/percent.h"

namespace ww {

namespace {

constexpr std::array kSlotCardCopies{2, 3, 4, 5, 6, 8, 10};  // card 25, by level 1-7
constexpr std::array kCatCopiesByRarity{5, 3, 2, 1};

}  // namespace

void GameManager::Patch() {
    const int slotLevel = myInfo.cardDatas[25].level;
    const int slotCopies = slotLevel >= 1 && slotLevel <= 7 ? kSlotCardCopies[slotLevel - 1] : 0;
    for (int id = 0; id < 24; ++id) {
        CardData& card = myInfo.cardDatas[id];
        if (card.rarity >= 0 && card.rarity < 4) card.maxCnt = kCatCopiesByRarity[card.rarity];
    }
    myInfo.cardDatas[24].maxCnt = 3;
    myInfo.cardDatas[25].maxCnt = slotCopies;
    myInfo.cardDatas[26].maxCnt = myInfo.cardDatas[26].level + 1;
    myInfo.cardDatas[27].maxCnt = myInfo.cardDatas[27].level + 1;
    // Bought backgrounds stay bought across versions; the first one is always owned.
    myInfo.bgs[0] = 1;
    myInfo.Version = engine.device.Version();
    SaveMyInfo();
}

void GameManager::GetPercent() {
    myInfo.makePercent = PercentFromLevel(myInfo.cardDatas[26].level);
    myInfo.unionPercent = PercentFromLevel(myInfo.cardDatas[27].level);
}

void GameManager::SetHitPoints() {
    // The rebirth factor is applied to the starting texts only: once a stage clear has
    // written live values back, they already carry it.
    const BigInteger storedEnemy = BigInteger::Parse(myInfo.enemyHpstr).value_or(20);
    const BigInteger storedBoss = BigInteger::Parse(myInfo.bossHpstr).value_or(200);
    const BigInteger rebirths = myInfo.rebirthCnt;
    stageFlow.enemyHp =
        myInfo.enemyHpstr == "20" ? storedEnemy + storedEnemy * (rebirths * 4) : storedEnemy;
    stageFlow.bossHp =
        myInfo.bossHpstr == "200" ? storedBoss + storedBoss * (rebirths * 5) : storedBoss;
}

}  // namespace ww
