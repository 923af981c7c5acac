// What the main screen keeps while the game runs: its root, the top bar's counters and
// buttons, and the summon button with its price and grade.
#pragma once

namespace ww {

class Button;
class Label;
class Node;

struct MainScreenState {
    Node* mainScreen = nullptr;
    Label* cashText = nullptr;
    Label* starText = nullptr;
    Label* diaText = nullptr;
    Button* catBtn = nullptr;
    Button* shopBtn = nullptr;
    Button* settingBtn = nullptr;
    Button* chapterBtn = nullptr;
    Button* bgBtn = nullptr;
    Label* makeCashText = nullptr;
    Label* makeGradeText = nullptr;
    Button* makeBtn = nullptr;
};

}  // namespace ww
