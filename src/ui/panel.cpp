#include "ui/panel.h"

#include <algorithm>
#include <iterator>

#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "ui/audio_manager.h"
#include "ui/mask_panel.h"

namespace ww {

Panel::Panel(std::string name, Engine& engine_) : Node(std::move(name)), engine(engine_) {
    StartHidden();
    engine.updates.Add(*this, [this] { EveryFrame(); });
}

Panel::~Panel() {
    engine.sequences.StopAll(this);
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
    if (GameManager* game = GameManager::Instance) game->panels.push_back(this);
}

void Panel::SetMaskPanel() {
    GameManager* game = GameManager::Instance;
    maskPanel = game ? game->GetMaskPanel() : nullptr;
    if (!maskPanel) return;
    maskPanel->SetShown(true);
    // Over another panel the mask all but hides it: one close button on screen, not several.
    const bool stacked = std::any_of(game->panels.begin(), game->panels.end(),
                                     [this](const Panel* open) { return open != this; });
    maskPanel->color.a = stacked ? MaskPanel::kStackedAlpha : MaskPanel::kAlpha;
    maskPanel->SetOpenPanel(this);
    if (Parent() && maskPanel->Parent() != Parent()) maskPanel->SetParent(*Parent(), true);
    // Directly behind the panel among its siblings.
    const int mine = SiblingIndex();
    const int its = maskPanel->SiblingIndex();
    maskPanel->SetSiblingIndex(its < mine ? mine - 1 : mine);
    maskPanel->localScale = {1, 1};
}

void Panel::EveryFrame() { GameManager::isStop = true; }

void Panel::WhenHidden() {
    GameManager::isStop = false;
    if (maskPanel) {
        if (maskPanel->openPanel) maskPanel->SetOpenPanel(nullptr);
        maskPanel->SetShown(false);
    }
    // Off the stack wherever it stands: a panel under others may close first (a dialog's
    // parent closing with it), and popping the top would drop the wrong panel.
    if (GameManager* game = GameManager::Instance) {
        const auto mine = std::find(game->panels.rbegin(), game->panels.rend(), this);
        if (mine != game->panels.rend()) game->panels.erase(std::next(mine).base());
    }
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
    if (openPanel && !openPanelLife_.expired() && !openPanel->onlyBtnClose) openPanel->Close();
}

}  // namespace ww
