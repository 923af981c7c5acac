// The board's own steps, shared by its files (the summon, the drag, the merge and the
// automatic merge); included only by src/board files.
#pragma once

#include "platform/coroutine.h"

namespace ww {

class Cat;
class GameManager;

// Starts the merge of `cat` with the first equal cat on a make slot, when automatic merging
// is on (board/auto_merge.cpp); the second form merges the two cats given.
void AutoMerge(GameManager& gm, Cat* cat);
void AutoMerge(GameManager& gm, Cat* cat1, Cat* cat2);

// The merge of two equal cats, cat1 going into cat2 (board/merge.cpp).
Cor UnionCor(GameManager& gm, Cat* cat1, Cat* cat2);

}  // namespace ww
