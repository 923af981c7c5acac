// The ui folder's own steps of the controller, included only by the ui folder's files.
#pragma once

namespace ww {

class GameManager;
class Layer;
class Node;

// The tutorial's finger and dimmer (ui/tutorial.cpp), and the chapter, hint and rebirth
// panels (ui/progress_panels.cpp).
void BuildTutorial(GameManager& gm, Node& screen);
void BuildProgressPanels(GameManager& gm, Layer& layer);

}  // namespace ww
