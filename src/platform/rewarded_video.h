// One rewarded-video advertisement network as the game's ad service drives it: load a video,
// ask whether one is ready, show it, and hear back through callbacks. SimulatedNetwork stands
// in for a real network in the headless runner and the tests.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ww {

class RewardedVideoNetwork {
public:
    virtual ~RewardedVideoNetwork() = default;

    virtual std::string Name() const = 0;
    // Fetches a video; answers with onLoaded or onFailedToLoad.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Plays the video: onOpened, then onEarnedReward if it was watched to the end, then
    // onClosed; or onFailedToShow alone.
    virtual void Show() = 0;
    // Called once a frame with the real time that passed; networks that report through their
    // own callbacks need nothing here.
    virtual void Update(double realDt) { (void)realDt; }

    // Callbacks; any may be left empty.
    std::function<void()> onLoaded;
    std::function<void()> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onEarnedReward;
    std::function<void()> onClosed;
    std::function<void()> onFailedToShow;

protected:
    // Calls a copy, so a callback may safely replace itself.
    static void Fire(const std::function<void()>& callback) {
        if (std::function<void()> call = callback) call();
    }
};

// A network whose availability the runner sets (`ads NETWORK ready|unready`) and whose
// videos play in simulated real time, advanced by Update once a frame. Showing does not use
// up the readiness: it stays as set from outside.
class SimulatedNetwork : public RewardedVideoNetwork {
public:
    explicit SimulatedNetwork(std::string name) : name_(std::move(name)) {}

    std::string Name() const override { return name_; }
    void Load() override;
    bool IsReady() const override { return ready_; }
    // Fails (onFailedToShow) when not ready, when told to fail, or while a video is playing.
    void Show() override;

    // The next Update after Show opens the video; once `VideoSeconds` of real time have
    // passed after that, it ends with the reward (unless skipped) and the close.
    void Update(double realDt) override;

    void SetReady(bool ready) { ready_ = ready; }
    // Makes the next call of Show fail even if a video is ready; that call clears it.
    void SetFailNextShow(bool fail = true) { failNextShow_ = fail; }
    // The player skips the videos: each closes at its usual time, without onEarnedReward.
    void SetSkip(bool skip) { skip_ = skip; }
    void SetVideoSeconds(double seconds) { videoSeconds_ = seconds; }
    double VideoSeconds() const { return videoSeconds_; }
    // Between Show and the close.
    bool Showing() const { return state_ != State::Idle; }
    // Videos played to their close so far, and those of them watched out (not skipped).
    int EndedVideos() const { return endedVideos_; }
    int EarnedVideos() const { return earnedVideos_; }

private:
    enum class State { Idle, Opening, Playing };

    std::string name_;
    bool ready_ = false;
    bool failNextShow_ = false;
    bool skip_ = false;
    double videoSeconds_ = 0.5;
    State state_ = State::Idle;
    double watchedSeconds_ = 0;
    int endedVideos_ = 0;
    int earnedVideos_ = 0;
};

}  // namespace ww
