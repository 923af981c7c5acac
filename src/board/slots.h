// The board's start-up: its containers and cat pools, and the saved cats brought back.
#pragma once

namespace ww {

class Engine;
class GameManager;
struct BoardState;

// The board's containers, a template cat for every card and the pools they summon from.
void BuildBoard(Engine& engine, BoardState& board);
// Every saved cat back on its slot, at its saved grade; records of slots the map lacks are
// skipped.
void RestoreSlotCats(GameManager& gm);

}  // namespace ww
