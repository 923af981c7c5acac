// The boosts' and gifts' screen parts, built with the main screen.
#pragma once

namespace ww {

class GameManager;
class Layer;
class Node;

// The boost buttons in the top bar's row, the boost and gift panels and the UFO.
void BuildBoostBtns(GameManager& gm, Node& bar, float rowY);
void BuildBonusPanels(GameManager& gm, Layer& layer);

}  // namespace ww
