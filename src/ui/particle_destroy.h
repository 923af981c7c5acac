// A pooled effect of the battle (a hit, a death, the silence mark): three frames played in the
// interface layer over a point of the world, or over a moving target while it lasts. A one-shot
// effect gives itself back to its pool when its frames have played; an endless one stays until
// its holder gives it back.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/image.h"

namespace ww {

struct EffectLook {
    std::string frames;        // "Sprite/fx_fire_": frames 0 to 2 follow the prefix
    float sizeUnits = 1;       // world units across
    float frameSeconds = 0.08f;
    int cycles = 1;            // times the three frames play; -1 without end
};

class ParticleDestroy : public Image {
public:
    static constexpr int kFrames = 3;

    ParticleDestroy(Engine& engine, std::string name, EffectLook look);

    // The world point the effect is shown at. With `follow` the point is asked for every
    // frame; once it answers false (its target has gone) the effect ends.
    void PlaceAt(Vec3 world);
    std::function<bool(Vec3&)> follow;

    // Whether the frames are still playing (always, for an endless effect).
    bool Playing() const;

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void EveryFrame();
    void ShowFrame();
    // Back to the pool (or just hidden, for a copy no pool made).
    void End();

    Engine& engine_;
    EffectLook look_;
    Vec3 anchor_;
    float elapsed_ = 0;
};

}  // namespace ww
