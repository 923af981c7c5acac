// The shop's panels, made once on the panel layer and wired to one another.
#pragma once

namespace ww {

class GameManager;
class Layer;

void BuildShopPanels(GameManager& gm, Layer& layer);

}  // namespace ww
