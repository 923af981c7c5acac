// Easing curves: how the share of an animation's time that has passed maps to the share of its
// change that is shown. The usual Penner set; Back overshoots by 1.70158 and Elastic rings with
// a period of 0.3 of the curve (0.45 for InOut).
#pragma once

namespace ww {

// After Linear the curves come in threes, In, Out and InOut of each family; easing.cpp relies
// on that order.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress at time share `t`, which is clamped into [0, 1]; 0 and 1 map exactly to 0
// and 1. Back and Elastic leave [0, 1] in between.
float Evaluate(Ease ease, float t);

}  // namespace ww
