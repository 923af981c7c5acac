// The grade damage rule: what one hit of a cat is worth, from its card's damage and its grade.
// Up to grade 100 it is worked out in single precision, as the balance was tuned; above, the
// float would overflow, so the same growth of 1.5 per grade is taken exactly.
#pragma once

#include "numbers/big_integer.h"

namespace ww {

// Grades above this count as this one: saves hold no higher grade, and the exact power of
// the rule stays a few thousand digits long however a grade was reached.
inline constexpr int kMaxGrade = 10000;

BigInteger GradeDamage(int standardDamage, int grade);

}  // namespace ww
