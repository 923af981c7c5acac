// The base of every pop-up screen: it springs open over a dimming mask, pauses the game
// while it is open, sits on the controller's panel stack for the back key, and closes with
// a short bounce and shrink. Derived panels extend WhenShown, EveryFrame and WhenHidden, calling
// the base step first.
#pragma once

#include <string>

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/node.h"

namespace ww {

class Button;
class MaskPanel;

class Panel : public Node {
public:
    Panel(std::string name, Engine& engine);
    ~Panel() override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetMaskPanel();
    // Plays the closing animation, then hides; ignored while a close is already running.
    void Close();
    // Makes `button` the panel's close button.
    void SetCloseButton(Button& button);

    bool isClick = false;
    Button* xBtn = nullptr;
    Ease openEase = Ease::OutBack;
    Ease closeEase = Ease::InSine;
    MaskPanel* maskPanel = nullptr;
    bool onlyBtnClose = false;

protected:
    virtual void WhenShown();
    virtual void EveryFrame();
    virtual void WhenHidden();

    Engine& engine;

private:
    void OnShown() final { WhenShown(); }
    void OnHidden() final { WhenHidden(); }
};

}  // namespace ww
