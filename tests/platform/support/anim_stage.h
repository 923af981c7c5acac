// A stage for animation tests: a clock, an animator and two nodes, ticked the way the
// headless runner does, with a log of callbacks noted by the frame they ran in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animator.h"

namespace ww {

struct AnimStage {
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.BeginFrame(FrameClock::kFixedStep);
            animator.Tick();
        }
    }
    int Frame() const { return static_cast<int>(clock.FrameCount()); }

    FrameClock clock;
    Animator animator{clock};
    Node root{"root"};
    Node& cat = root.Add<Node>("cat");
    Node& dog = root.Add<Node>("dog");
};

class AnimStageTest : public testing::Test, protected AnimStage {
protected:
    // Records "name@frame" when called.
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(Frame())); };
    }

    std::vector<std::string> log;
};

}  // namespace ww
