// The main screen's counters: cash, the summon price and the summon grade.
#include "core/game_manager.h"
#include "platform/button.h"
#include "platform/label.h"

namespace ww {

void GameManager::BuildMainScreen() {
    Node& screen = engine.scene.Canvas().Add<Node>("MainScreen");
    mainScreen = &screen;

    cashText = &screen.Add<Label>("cashText");
    cashText->localPosition = {250, 1840, 0};
    cashText->size = {300, 70};
    cashText->fontSize = 52;
    cashText->bold = true;

    makeBtn = &screen.Add<Button>("makeBtn");
    makeBtn->picture = "Sprite/make_button";
    makeBtn->localPosition = {540, 150, 0};
    makeBtn->size = {360, 180};
    // Until the first stage is behind the player the tutorial decides when it reacts.
    makeBtn->interactable = false;

    makeCashText = &makeBtn->Add<Label>("makeCashText");
    makeCashText->localPosition = {30, -35, 0};
    makeCashText->size = {220, 60};
    makeCashText->fontSize = 44;

    makeGradeText = &makeBtn->Add<Label>("makeGradeText");
    makeGradeText->localPosition = {-130, 50, 0};
    makeGradeText->size = {80, 60};
    makeGradeText->fontSize = 40;
}

void GameManager::SetText() {
    cashText->text = AddNumberSymbol(myInfo.cash, numberSymbol);
    makeCashText->text = AddNumberSymbol(myInfo.makeCash, numberSymbol);
    makeGradeText->text = std::to_string(myInfo.makeGrade);
}

}  // namespace ww
