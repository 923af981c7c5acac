// The test build's shortcuts to screens and progress that take long to reach in play: the
// review prompt, an interrupted legend opening, skipping the rebirth's boxes, every cat, a
// handful of stars, a jump far into the campaign, and the full reset back to a new player.
// A column of small buttons in debug builds, which the tests press too; nothing in the game
// calls them.
#pragma once

namespace ww {

class GameManager;
class Node;

// The folded column of shortcut buttons over `screen`, in debug builds only.
void BuildProgressDebug(GameManager& gm, Node& screen);
void ReviewTest(GameManager& gm);
// A legend box opening cut short, finished as after a restart.
void itemTest(GameManager& gm);
void boxSkipBtn(GameManager& gm);
void openAllCat(GameManager& gm);
void starTest(GameManager& gm);
void stage999(GameManager& gm);

}  // namespace ww
