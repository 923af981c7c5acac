// The full reset in the middle of a fight: a wave on the path, cats on make and field slots,
// one in the finger, a chapter's map further on and cash on its way to the counter. It must
// leave exactly the starting record, stamped with the moment, a clean board on the first
// chapter's map, and, once the game has been to the title and back, a new player's record.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "battle/enemy_debug.h"
#include "board/cat_slot.h"
#include "board/map.h"
#include "board/map_layout.h"
#include "core/date_array.h"
#include "core/save_file.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "support/saved_game_fixture.h"

namespace ww {

// A record that differs shows as its save's JSON.
void PrintTo(const MyInfo& info, std::ostream* os) { *os << RecordToJson(info); }

namespace {

class ResetTest : public SavedGameTest {
protected:
    // `info` with the five fields the starting values leave alone taken from `kept`.
    static MyInfo WithKeptFields(MyInfo info, const MyInfo& kept) {
        info.makePercent = kept.makePercent;
        info.unionPercent = kept.unionPercent;
        info.adCnt = kept.adCnt;
        info.isRebirth = kept.isRebirth;
        info.isFailStage = kept.isFailStage;
        return info;
    }
    // The starting values, the kept fields of `kept`, the three dates of the reset's moment.
    MyInfo StartingRecordNow(const MyInfo& kept) const {
        MyInfo info = WithKeptFields(StartingRecord(), kept);
        const std::vector<int> now = DateTimeToArr(device.Now());
        info.dayShopResetTime = now;
        info.logOutTimes = now;
        info.freeboxTime = now;
        return info;
    }
    int CatsInPlay() const {
        int count = 0;
        for (const auto& cat : game->board.allCats)
            count += engine.pools.InUse(std::to_string(cat->id));
        return count;
    }
    int EnemiesInPlay() const {
        return static_cast<int>(std::count_if(game->battle.enemies.begin(),
                                              game->battle.enemies.end(),
                                              [](const auto& enemy) { return enemy->Active(); }));
    }
    int CatsOnSlots() const {
        return static_cast<int>(std::count_if(game->board.allSlots.begin(),
                                              game->board.allSlots.end(),
                                              [](const CatSlot* slot) { return slot->cat; }));
    }
};

TEST_F(ResetTest, AResetMidFightLeavesTheStartingRecordAndACleanBoard) {
    MyInfo info = Saved(230);
    info.chapter = 3;
    info.fieldSlotCnt = 3;
    info.cash = 50'000;
    info.rebirthCnt = 1;
    info.isFailStage = 1;
    info.adCnt = 3;
    info.cardDatas[26].level = 5;  // summons come out a grade higher one time in five
    Put(info, 0, 0, 3);
    Put(info, 1, 4, 2);
    Put(info, 15, 8, 5);
    Put(info, 16, 12, 4);
    Open(info);
    Wait(4);  // the banner, then the wave sets off
    DebugWave(*game, 5, BigInteger(1'000'000), 0);
    Wait(1.5);
    ASSERT_GT(EnemiesInPlay(), 0);
    ASSERT_EQ(CatsOnSlots(), 4);
    game->board.selectCat1 = game->board.allSlots.front()->cat;  // held by the finger
    // Cash that would reach the counter in the frame the reset leaves in.
    game->CashTextProc(100);
    Wait(0.24);

    const MyInfo before = game->myInfo;
    game->InitBtnClick();
    EXPECT_EQ(game->myInfo, StartingRecordNow(before));
    EXPECT_EQ(ReadSave(), StartingRecordNow(before));
    EXPECT_EQ(game->myInfo.adCnt, 3);
    EXPECT_EQ(game->myInfo.isFailStage, 1);
    EXPECT_EQ(EnemiesInPlay(), 0);
    EXPECT_TRUE(game->battle.aliveEnemies.empty());
    EXPECT_EQ(CatsInPlay(), 0);
    EXPECT_EQ(CatsOnSlots(), 0);
    EXPECT_TRUE(game->board.makeCats.empty());
    EXPECT_EQ(game->board.selectCat1, nullptr);
    std::string problem;
    const auto* ground = dynamic_cast<const Sprite*>(game->board.map->Find("ground"));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->picture, LoadMapLayout(engine.resources, 0, problem).ground);
    EXPECT_EQ(std::count_if(game->board.fieldSlots.begin(), game->board.fieldSlots.end(),
                            [](const CatSlot* slot) { return slot->IsOpen(); }),
              1);
    EXPECT_EQ(game->stageFlow.stageDescs[0].stage, 1);
    EXPECT_EQ(game->home.cashText->text, "4");

    // The last frame before the title writes nothing over it.
    Frames(1);
    EXPECT_EQ(scene.TakeSceneRequest(), "Title");
    EXPECT_FALSE(scene.IsOpen());
    EXPECT_EQ(ReadSave(), StartingRecordNow(before));

    // Back from the title: a new player on an empty board, with the record a first launch on
    // an empty data folder makes but for the fields the starting values keep.
    Open();
    const MyInfo reopened = game->myInfo;
    EXPECT_EQ(CatsInPlay(), 0);
    EXPECT_EQ(CatsOnSlots(), 0);
    EXPECT_EQ(EnemiesInPlay(), 0);
    scene.Quit();
    std::filesystem::remove(data.Path() / kSaveFileName);
    Open();
    EXPECT_EQ(reopened, WithKeptFields(game->myInfo, reopened));
    EXPECT_EQ(reopened.adCnt, 3);
    EXPECT_EQ(reopened.stage, 1);
}

}  // namespace
}  // namespace ww
