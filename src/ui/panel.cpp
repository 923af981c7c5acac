/*
 * Runs a pop-up from opening to hiding, together with the mask behind it. Showing a panel raises
 * it, starts its opening scale, takes a mask from the stack and then reports the panel as open.
 * Close plays the shrink first, and its last step hides the panel, which lets go of the mask and
 * tells the stack. The mask points back at its panel, so a tap on it can start that same Close.
 */
#include "ui/panel.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/canvas.h"
#include "ui/audio_manager.h"
#include "ui/mask_panel.h"
#include "ui/panel_stack.h"

namespace ww {

Panel::Panel(std::string name, Engine& engine_) : Node(std::move(name)), engine(engine_) {
    StartHidden();
    engine.updates.Add(*this, [this] { EveryFrame(); });
}

Panel::~Panel() {
    if (stack_) stack_->Closed(*this);
    engine.sequences.StopAll(this);
    // The closing sequence's callback captures this panel, so it must not be left running once the
    // panel is gone.
    engine.animations.KillAll(*this);
}

void Panel::SetCloseButton(Button& button) {
    xBtn = &button;
    button.onClick = [this] { Close(); };
}

void Panel::WhenShown() {
    // Above everything beside it, so that its mask covers the panel it opens over, that
    // panel's close button and badges included.
    SetAsLastSibling();
    localScale = {0.1f, 0.1f};
    engine.animations.Scale(*this, 1, 0.3f).SetEase(openEase);
    SetMaskPanel();
    if (stack_) stack_->Opened(*this);
}

void Panel::SetMaskPanel() {
    maskPanel = stack_ ? stack_->FreeMask() : nullptr;
    if (!maskPanel) return;
    maskPanel->SetShown(true);
    // Over another panel the mask all but hides it: one close button on screen, not several.
    const std::vector<Panel*>& open = stack_->Open();
    const bool stacked = std::any_of(open.begin(), open.end(),
                                     [this](const Panel* other) { return other != this; });
    maskPanel->color.a = stacked ? MaskPanel::kStackedAlpha : MaskPanel::kAlpha;
    maskPanel->SetOpenPanel(this);
    if (Parent() && maskPanel->Parent() != Parent()) maskPanel->SetParent(*Parent(), true);
    // Directly behind the panel among its siblings.
    const int mine = SiblingIndex();
    const int its = maskPanel->SiblingIndex();
    // Moving the mask up from below shifts the panel down one place: mask at 2 and panel at 5 give
    // 4, with the panel back at 5. A mask at 7 goes to 5 instead and pushes the panel to 6.
    maskPanel->SetSiblingIndex(its < mine ? mine - 1 : mine);
    maskPanel->localScale = {1, 1};
}

void Panel::WhenHidden() {
    if (maskPanel) {
        if (maskPanel->openPanel) maskPanel->SetOpenPanel(nullptr);
        maskPanel->SetShown(false);
    }
    if (stack_) stack_->Closed(*this);
}

void Panel::Close() {
    if (isClick) return;
    PlayEffect("Button");
    isClick = true;
    Animator& animator = engine.animations;
    AnimSequence& closing = animator.Sequence(*this);
    closing.Append(animator.Scale(*this, 1.1f, 0.1f));
    closing.Append(animator.Scale(*this, 0.2f, 0.3f).SetEase(closeEase));
    closing.AppendCallback([this] {
        // Cleared before hiding, so the panel can be closed again the next time it opens.
        isClick = false;
        Hide();
    });
}

MaskPanel::MaskPanel(std::string name) : Button(std::move(name)) {
    color = Color{0, 0, 0, kAlpha};
    size = kCanvasSize;
    localPosition = {kCanvasSize.x / 2, kCanvasSize.y / 2, 0};
    onClick = [this] { OpenPanelClose(); };
    StartHidden();
}

void MaskPanel::SetOpenPanel(Panel* panel) {
    openPanel = panel;
    openPanelLife_ = panel ? panel->LifeToken() : std::weak_ptr<const bool>{};
}

void MaskPanel::OpenPanelClose() {
    // The life token is checked before the panel is read, since the raw pointer may outlast it.
    if (openPanel && !openPanelLife_.expired() && !openPanel->onlyBtnClose) openPanel->Close();
}

}  // namespace ww
