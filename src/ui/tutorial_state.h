// What the first run's tutorial keeps while the game runs: whether a step waits for the
// player and holds the summon button back, the finger with its caption and its running hint,
// the dimmer around the summon button, the summon taps of the merge step, and the one-time
// hint panel.
#pragma once

#include "platform/sequencer.h"

namespace ww {

class Image;
class Label;
class Node;
class TutorialPanel;

struct TutorialState {
    // Read and written by the board's flows too: a step waits for the player, and the summon
    // button is held back.
    bool isTutorial = false;
    bool isTutorialMake = false;
    Node* finger = nullptr;
    Image* fingerCaption = nullptr;  // the bubble with the step's caption beside the finger
    Label* fingerCaptionText = nullptr;
    CorHandle fingerRoutine;  // the running hint, replaced by the next
    Image* makeBtnMask = nullptr;
    int pushCnt = 0;
    TutorialPanel* tutorialPanel = nullptr;
};

}  // namespace ww
