// The collection's panels, made once on the panel layer and wired to one another.
#pragma once

namespace ww {

class GameManager;
class Layer;

void BuildCollectionPanels(GameManager& gm, Layer& layer);

}  // namespace ww
