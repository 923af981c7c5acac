// The grade number that pops up over a cat when its grade changes: it swells in the colour
// of the cat's element, fades, and goes back to its pool.
#pragma once

#include <functional>

#include "platform/engine.h"

namespace ww {

class Cat;
class Label;

// Shows `grade` at the cat. `whenGrown` runs once the number has swollen, before it fades,
// and may rewrite it.
void FloatGradeText(Engine& engine, const Cat& cat, int grade,
                    std::function<void(Label&)> whenGrown = {});

}  // namespace ww
