// A game started headless on a saved record with its stage flow held back, so that a test
// sends, places and hits enemies itself. Time runs in whole frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cat.h"
#include "battle/enemy.h"
#include "board/cat_slot.h"
#include "platform/label.h"
#include "platform/layer.h"
#include "support/saved_game_fixture.h"
#include "ui/fade_text.h"
#include "ui/object_pool_manager.h"

namespace ww {

class EnemyTest : public SavedGameTest {
protected:
    // A record at `stage`, past the first run's start-over, with field slots open.
    MyInfo Saved(int stage = 10) const {
        MyInfo info = SavedGameTest::Saved(stage);
        info.fieldSlotCnt = 3;
        return info;
    }

    GameManager& Open(const MyInfo& info) {
        SavedGameTest::Open(info);
        HoldStageFlow();
        audio.TakePlayed();
        return *game;
    }
    GameManager& Open() { return Open(Saved()); }

    // The stage sequence starts at the end of the first frame; the tests send their own.
    void HoldStageFlow() {
        Frames(1);
        game->engine.sequences.Stop(game->stageFlow.stageRoutine);
        for (const auto& enemy : game->battle.enemies) enemy->Leave();
        game->battle.aliveEnemies.clear();
    }

    // Pool entry `index` sent in as the stage flow does, with element `type` and `hp`.
    Enemy& Send(int index, int type, const BigInteger& hp) {
        Enemy& enemy = *game->battle.enemies[static_cast<std::size_t>(index)];
        game->battle.enemyType = type;
        enemy.maxHp = hp;
        game->battle.aliveEnemies.push_back(&enemy);
        enemy.Appear();
        return enemy;
    }
    Enemy& SendBoss(int type, const BigInteger& hp) {
        Enemy& boss = Send(20, type, hp);
        boss.moveflag = false;  // stands at the start, far from the end of the path
        return boss;
    }
    static void Place(Enemy& enemy, Vec3 at) { enemy.SetWorldPosition(at); }

    Cat* CatOn(int slotId) const {
        for (CatSlot* slot : game->board.allSlots)
            if (slot->id == slotId) return slot->cat;
        return nullptr;
    }
    // A cat of `card` from its pool, off the board, for hits by hand.
    Cat& LooseCat(int card) {
        Cat* cat = game->AddCat(card);
        EXPECT_NE(cat, nullptr);
        return *cat;
    }

    // The damage numbers on screen, oldest first.
    std::vector<FadeText*> Numbers() const {
        std::vector<FadeText*> found;
        for (const auto& child : game->board.objectPoolManager->canvas250->Children())
            if (auto* text = dynamic_cast<FadeText*>(child.get()); text && text->Shown())
                found.push_back(text);
        return found;
    }
};

}  // namespace ww
