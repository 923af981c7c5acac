// Small behaviours that give interface elements a steady life: a bounce, a slow blink, a
// steady spin and a bobbing arrow. Each restarts when its element is shown again.
#pragma once

#include "platform/animator.h"
#include "platform/node.h"

namespace ww {

// Breathes between 0.9 and 1.1 of its size while shown.
class Bounce : public Behaviour {
public:
    explicit Bounce(Animator& animator) : animator_(animator) {}
    void OnShown(Node& node) override;
    void OnHidden(Node& node) override;

private:
    Animator& animator_;
};

// Fades to transparent and back, 2 s each way, from the moment it is attached.
class FadePingPong : public Behaviour {
public:
    FadePingPong(Animator& animator, Node& spriteRenderer);
};

// Turns by rotVec every 0.05 s while shown: a steady clockwise spin of 60 degrees a second.
class RotateObj : public Behaviour {
public:
    explicit RotateObj(Animator& animator) : animator_(animator) {}
    void OnShown(Node& node) override;
    void OnHidden(Node& node) override;

    Vec3 rotVec{0, 0, -3};

private:
    Animator& animator_;
};

// Rises 50 units over a second and squashes to 0.6 of its height, again and again.
class UpArrow : public Behaviour {
public:
    UpArrow(Animator& animator, Vec3 originPos, Ease ease = Ease::OutQuad)
        : ease(ease), originPos(originPos), animator_(animator) {}
    void OnShown(Node& node) override;
    void OnHidden(Node& node) override;

    Ease ease;
    Vec3 originPos;

private:
    Animator& animator_;
};

// Sets the picture opaque, fades it out over 1 s, then blinks in and out, 1 s each way.
void FadeInOut(Animator& animator, Node& image);

}  // namespace ww
