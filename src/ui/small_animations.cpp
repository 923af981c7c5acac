/*
 * Starts small looping animations when a node is shown and kills them when it is hidden. The loops
 * have no end of their own, so the hide step is what stops them.
 */
#include "ui/small_animations.h"

#include "core/game_manager.h"

namespace ww {

void Bounce::OnShown(Node& node) {
    Animator& animator = animator_;
    // Shrinks to 0.9 once, then swings between 0.9 and 1.1, as the loop starts from where the
    // first step ended.
    animator.Scale(node, 0.9f, 0.3f).OnComplete([&animator, &node] {
        animator.Scale(node, 1.1f, 0.3f).SetLoops(-1, LoopType::Yoyo);
    });
}

void Bounce::OnHidden(Node& node) { animator_.KillAll(node); }

FadePingPong::FadePingPong(Animator& animator, Node& spriteRenderer) {
    animator.Fade(spriteRenderer, 0, 2).SetLoops(-1, LoopType::Yoyo);
}

void RotateObj::OnShown(Node& node) {
    // Each turn adds rotVec.z in 0.05 seconds, so a value of 5 makes 100 a second.
    animator_.Rotate(node, rotVec.z, 0.05f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void RotateObj::OnHidden(Node& node) { animator_.KillAll(node); }

void UpArrow::OnShown(Node& node) {
    node.localScale = {1, 1};
    // The move is relative, so it has to start from the original place each time.
    node.localPosition = originPos;
    animator_.MoveY(node, 50, 1).SetRelative().SetEase(ease).SetLoops(-1, LoopType::Restart);
    animator_.ScaleY(node, 0.6f, 1).SetLoops(-1, LoopType::Restart);
}

void UpArrow::OnHidden(Node& node) {
    animator_.KillAll(node);
    node.localScale = {1, 1};
    node.localPosition = originPos;
}

void FadeInOut(Animator& animator, Node& image) {
    // Clears earlier fades, so repeated calls do not stack loops on one image.
    animator.KillAll(image);
    image.color.a = 1;
    animator.Fade(image, 0, 1).OnComplete([&animator, &image] {
        animator.Fade(image, 1, 1).SetLoops(-1, LoopType::Yoyo);
    });
}

void GameManager::FadeInOutAnimation(Node& image) { FadeInOut(engine.animations, image); }

}  // namespace ww
