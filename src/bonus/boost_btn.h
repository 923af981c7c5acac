// One boost's button in the top bar: tapping it opens the boost's offer, and while the boost
// runs a golden ring round it empties with the remaining time and a small clock counts down.
// Its countdown takes a second off the record's time each second and ends the boost at zero.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/engine.h"

namespace ww {

class GameManager;
class Image;
class Label;

class BoostBtn : public Button {
public:
    BoostBtn(std::string name, Engine& engine, GameManager& game, int id);
    ~BoostBtn() override;

    // At start-up: a boost the record still has time for resumes where it stopped.
    void Start();
    // Starts the countdown unless it runs already.
    void StartTimer();
    bool TimerRunning() const;

    // The countdown, and the ring shown exactly while time remains.
    Cor TimerCor();
    void CheckTime();
    // The remaining time from the record onto the ring and the clock.
    void SetTime();

    int id = 0;
    Image* fillImage = nullptr;
    Label* timerText = nullptr;
    float maxtime = 18000;  // the time that shows as a full ring: the cap
    float time = 0;
    CorHandle timerRoutine;

private:
    void BoostOn();
    void BoostOff();

    Engine& engine_;
    GameManager& game_;
};

}  // namespace ww
