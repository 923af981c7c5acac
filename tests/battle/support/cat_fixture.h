// A cat fighting from a known point of the board, and enemies held where a test puts them:
// the battle fixture with the few helpers the cat and skill tests share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/support/enemy_fixture.h"

namespace ww {

class CatFightTest : public EnemyTest {
protected:
    // Clear of the path's end; whole numbers keep distances exact.
    static constexpr Vec3 kCatAt{-1, 2, 0};
    static constexpr int kFieldSlot = 15;

    // A cat of `card` at `grade` on a field slot, moved to kCatAt.
    Cat& FieldCat(int card, int grade = 1) {
        MyInfo info = Saved();
        Put(info, kFieldSlot, card, grade);
        Open(info);
        Cat* cat = CatOn(kFieldSlot);
        EXPECT_NE(cat, nullptr);
        cat->SetWorldPosition(kCatAt);
        return *cat;
    }

    // An ordinary enemy sent in and held at `at` (it does not walk).
    Enemy& Standing(int index, Vec3 at, const BigInteger& hp = 1'000'000, int type = 0) {
        Enemy& enemy = Send(index, type, hp);
        Place(enemy, at);
        enemy.moveflag = false;
        return enemy;
    }

    static int ActiveBullets(const Cat& cat) {
        return static_cast<int>(std::count_if(cat.bullets.begin(), cat.bullets.end(),
                                              [](const Bullet* b) { return b->Active(); }));
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    static BigInteger Lost(const Enemy& enemy) { return enemy.maxHp - enemy.curHp; }
};

}  // namespace ww
