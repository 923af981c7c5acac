// The burst where two cats become one: three frames of sparkle that swell and fade, after
// which the effect gives itself back to its pool.
#pragma once

#include "platform/engine.h"
#include "platform/sprite.h"

namespace ww {

class UnionEffect : public Sprite {
public:
    explicit UnionEffect(Engine& engine);

protected:
    void OnShown() override;

private:
    Engine& engine_;
};

}  // namespace ww
