// The base of every pop-up screen: it springs open over a dimming mask, sits on its panel
// stack while it is open (which pauses the game and hands it the back key), and closes with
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
class PanelStack;

class Panel : public Node {
public:
    Panel(std::string name, Engine& engine);
    ~Panel() override;

    // The stack the panel opens on, handed over once when it is made (PanelStack::Add); a
    // panel without one opens over no mask and pauses nothing.
    void SetStack(PanelStack& stack) { stack_ = &stack; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetMaskPanel();
    // Plays the closing animation, then hides; ignored while a close is already running.
    void Close();
    // Makes `button` the panel's close button.
    void SetCloseButton(Button& button);
    // What the back key does when it speaks to this panel: it closes it.
    virtual void OnBackKey() { Close(); }

    bool isClick = false;
    Button* xBtn = nullptr;
    Ease openEase = Ease::OutBack;
    Ease closeEase = Ease::InSine;
    MaskPanel* maskPanel = nullptr;
    bool onlyBtnClose = false;
    // While open, the back key speaks to this panel even with others above it.
    bool keepsBackKey = false;

protected:
    virtual void WhenShown();
    virtual void EveryFrame() {}
    virtual void WhenHidden();

    Engine& engine;

private:
    void OnShown() final { WhenShown(); }
    void OnHidden() final { WhenHidden(); }

    PanelStack* stack_ = nullptr;
};

}  // namespace ww
