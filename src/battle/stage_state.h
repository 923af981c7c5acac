// What the stage flow keeps while the game runs: the wave's size and progress, the stage's
// kind and its failure, the loop's phase and handle, the hit points the enemies come with,
// the balance values read from config/balance.json, and the stage screen's boxes, reward
// gauge, boss button and debug controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/stage_balance.h"
#include "battle/stage_desc.h"
#include "numbers/big_integer.h"
#include "platform/sequencer.h"

namespace ww {

class Button;
class Image;
class Label;
class Node;

struct StageState {
    int enemyCnt = 20;
    bool isFail = false;
    bool isBossStage = false;
    bool isHpBooster = false;
    int lastStage = 2001;  // the stage the final boss's clear reaches
    std::vector<int> chapterFirstStages;
    // The built-in growth until the stage screen loads the file.
    std::array<int, 4> hpIncrease = StageBalance{}.hpIncrease;
    std::string balanceProblem;  // what config/balance.json could not give, if anything
    std::array<StageDesc, 5> stageDescs{};
    std::array<std::string, 7> stageDescSprites{};
    std::array<std::string, 7> bossStageDescSprites{};
    Image* chapterRewardImage = nullptr;
    Image* rewardBackImage = nullptr;
    std::array<std::string, 3> rewardSprites{};
    std::array<std::string, 3> rewardFillSprites{};
    std::array<std::string, 3> rewardIconSprites{};
    Image* rewardIconImage = nullptr;  // the reward the gauge heads for, at its end
    Label* rewardText = nullptr;
    Image* stageFailImage = nullptr;
    Button* bossFightBtn = nullptr;
    Image* bosslightImage = nullptr;
    // Where the stage loop is: the set-up and the banner, sending the wave or the boss,
    // watching for the path to empty, the seconds before the next stage.
    enum class StagePhase { Opening, Sending, Watching, Ending };
    StagePhase stagePhase = StagePhase::Opening;
    // Ordinary enemies sent in by the running wave.
    int waveSent = 0;
    Node* stageDebug = nullptr;  // the debug controls, in debug builds
    CorHandle stageRoutine;

    // Hit points of the stage's ordinary enemies and of its boss, from the record's texts.
    BigInteger enemyHp;
    BigInteger bossHp;
};

}  // namespace ww
