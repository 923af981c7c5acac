// What the main screen keeps while the game runs: its root, the top bar's counters and
// buttons, the summon button with its price and grade, and the panels reached from it on
// their layer. A panel whose screen is not in the game yet stays null and its button only
// plays its sound.
#pragma once

namespace ww {

class Button;
class ChapterPanel;
class GameClosePanel;
class Label;
class Layer;
class Node;
class ReviewPanel;
class SettingPanel;
class WarningPanel;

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
    Layer* panelLayer = nullptr;
    GameClosePanel* gameClosePanel = nullptr;
    ReviewPanel* reviewPanel = nullptr;
    SettingPanel* settingPanel = nullptr;
    ChapterPanel* chapterPanel = nullptr;
    WarningPanel* warningPanel = nullptr;
};

}  // namespace ww
