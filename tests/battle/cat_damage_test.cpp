/*
 * Checks how a card's values reach the cats and how much a hit takes off. Opening a game gives the
 * saved card's values to its template cat; a later card change is passed to the cats already in
 * play by ChangeStandarDamage, which sets each one's damage according to its grade.
 */
#include "battle/cat_damage.h"

#include "battle/support/cat_fixture.h"

namespace ww {
namespace {

using CatDamageTest = CatFightTest;

TEST_F(CatDamageTest, TemplatesTakeTheirCardsValues) {
    MyInfo info = Saved();
    CardData& card = info.cardDatas[5];
    card.level = 7;
    card.damage = 61;
    card.attackSpeed = 0.9f;
    card.range = 3.1f;
    card.curCnt = 4;
    card.maxCnt = 9;
    Open(info);
    const Cat& cat = *game->board.allCats[5];
    EXPECT_EQ(cat.id, 5);
    EXPECT_EQ(cat.level, 7);
    EXPECT_EQ(cat.damage, 61);
    // Rarity was not edited above; it is card 5's own, as is the type.
    EXPECT_EQ(cat.rarity, 1);
    EXPECT_EQ(cat.attackSpeed, 0.9f);
    EXPECT_EQ(cat.range, 3.1f);
    EXPECT_EQ(cat.curCnt, 4);
    EXPECT_EQ(cat.maxCnt, 9);
    EXPECT_EQ(cat.type, kPoison);
}

TEST_F(CatDamageTest, ALevelledCardReachesOnlyItsOwnCatsWhereverTheyStand) {
    MyInfo info = Saved();
    Put(info, 0, 0, 3);             // card 0 on a make slot
    Put(info, kFieldSlot, 0, 2);    // card 0 beside the path
    Put(info, 1, 1, 2);             // card 1 on a make slot
    Open(info);
    Cat& made = *CatOn(0);
    Cat& fielded = *CatOn(kFieldSlot);
    Cat& other = *CatOn(1);
    const BigInteger otherDamage = other.damage;
    ASSERT_EQ(made.standardDamage, 20);

    CardData& card = *game->GetCardData(0);
    card.damage = 50;
    card.attackSpeed = 0.8f;
    card.skillvalue1 = 1.6f;
    card.skillvalue2 = 0.1f;
    game->ChangeStandarDamage(card);

    for (Cat* cat : {&made, &fielded}) {
        // Grade 2 gives 50 × 1.5 = 75 and grade 3 gives 112, so the two cats differ though they
        // share a card.
        EXPECT_EQ(cat->damage, GradeDamage(50, cat->Grade()));
        EXPECT_EQ(cat->standardDamage, 20);  // left as it was
        EXPECT_EQ(cat->attackSpeed, 0.8f);
        EXPECT_EQ(cat->skillValue, 1.6f);
        EXPECT_EQ(cat->skillValue2, 0.1f);
    }
    EXPECT_EQ(made.damage, 112);  // 50 × 1.5², the fraction dropped
    EXPECT_EQ(other.damage, otherDamage);
    // Card 1's own speed, untouched by the change to card 0.
    EXPECT_EQ(other.attackSpeed, 0.75f);
}

TEST_F(CatDamageTest, AHitDealsTheCatsDamageAtTheMomentItLands) {
    Cat& cat = FieldCat(12, 20);
    EXPECT_EQ(cat.damage, GradeDamage(15, 20));
    Hold();
    // Far more hit points than the 10^200 hit, so the whole amount can be lost.
    Enemy& enemy = Standing(0, kCatAt + Vec3{3, 0, 0}, BigInteger::Pow(10, 240));
    cat.target = StayRef<Enemy>(&enemy);
    cat.Attack();
    // Changed with the shot already in flight.
    cat.damage = BigInteger::Pow(10, 200);
    Wait(0.5);
    EXPECT_EQ(Lost(enemy), BigInteger::Pow(10, 200));
}

}  // namespace
}  // namespace ww
