/*
 * Pins down how damage grows with grade and where its base values come from. GradeDamage
 * multiplies by 1.5 for each grade above the first, in floats up to grade 100 and in BigInteger
 * beyond, and stops growing at kMaxGrade. SetStandardDamage fills a cat's base values from the
 * card with the cat's id.
 */
#include "battle/cat_damage.h"

#include <gtest/gtest.h>

#include "board/support/board_fixture.h"

namespace ww {
namespace {

TEST(GradeDamage, GrowsByHalfAGradeInSinglePrecision) {
    const struct {
        // The value is standardDamage × 1.5^(grade − 1) cut to a whole number: 40 at grade 5 is 40
        // × 5.0625 = 202.5, so 202.
        int standardDamage;
        int grade;
        const char* damage;
    } cases[] = {
        {20, 1, "20"}, {20, 2, "30"}, {20, 3, "45"}, {20, 4, "67"},  // 67.5 loses its fraction
        {20, 0, "20"}, {20, -7, "20"},                               // no grade below 1
        {40, 5, "202"},                                              // 202.5
        {23, 5, "116"},                                              // 116.4375
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeDamage(c.standardDamage, c.grade).ToString(), c.damage)
            << c.standardDamage << " at grade " << c.grade;
}

TEST(GradeDamage, AboveGradeOneHundredIsExactAndKeepsGrowingByHalf) {
    // The quotient is truncated before it is multiplied.
    const BigInteger quotient = BigInteger::Pow(15, 100) / BigInteger::Pow(10, 100);
    // Grade 101 means a power of 100. Multiplying by 20 before the division would keep part of the
    // fraction and could give a larger number.
    EXPECT_EQ(GradeDamage(20, 101), quotient * 20);
    EXPECT_EQ(GradeDamage(7, 101), quotient * 7);
    // Crossing from floats to exact numbers keeps the step of 1.5 per grade.
    const float step = GradeDamage(20, 101).ToFloat() / GradeDamage(20, 100).ToFloat();
    EXPECT_NEAR(step, 1.5f, 1e-5f);
    EXPECT_NEAR(GradeDamage(20, 150).ToFloat() / GradeDamage(20, 149).ToFloat(), 1.5f, 1e-5f);
}

TEST(GradeDamage, AbsurdGradesCountAsTheHighestSavedOne) {
    const BigInteger top = GradeDamage(20, kMaxGrade);
    EXPECT_EQ(GradeDamage(20, kMaxGrade + 1), top);
    EXPECT_EQ(GradeDamage(20, 2'000'000'000), top);
    // 20 × ⌊15^9999 ÷ 10^9999⌋ has 1763 digits.
    EXPECT_EQ(top.ToString().size(), 1763u);
}

using SetStandardDamageTest = BoardTest;

TEST_F(SetStandardDamageTest, CopiesTheCardsDamageSkillsAndSpeedIntoTheCat) {
    MyInfo info = Saved();
    // A reference into info, so the edits below reach the game when Open takes the record.
    CardData& card = info.cardDatas[13];
    card.damage = 77;
    card.skillvalue1 = 0.2f;
    card.skillvalue2 = 150;
    card.attackSpeed = 1.3f;
    Open(info);
    Cat* cat = game->AddCat(13);
    ASSERT_NE(cat, nullptr);
    game->SetStandardDamage(*cat);
    EXPECT_EQ(cat->standardDamage, 77);
    EXPECT_EQ(cat->skillValue, 0.2f);
    EXPECT_EQ(cat->skillValue2, 150);
    EXPECT_EQ(cat->attackSpeed, 1.3f);
}

TEST_F(SetStandardDamageTest, ACatWithoutACardKeepsItsValues) {
    Open(Saved());
    Cat* cat = game->AddCat(2);
    // No card has the id 99, so there is nothing to copy from.
    cat->id = 99;
    cat->standardDamage = 5;
    game->SetStandardDamage(*cat);
    EXPECT_EQ(cat->standardDamage, 5);
}

}  // namespace
}  // namespace ww
