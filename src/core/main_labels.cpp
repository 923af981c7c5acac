// The main screen's counters: cash, stars, diamonds, the summon price and the summon grade.
#include "core/game_manager.h"
#include "platform/label.h"

namespace ww {

void GameManager::SetText() {
    cashText->text = AddNumberSymbol(myInfo.cash, numberSymbol);
    starText->text = AddNumberSymbol(myInfo.star, numberSymbol);
    diaText->text = AddNumberSymbol(myInfo.diamond, numberSymbol);
    makeCashText->text = AddNumberSymbol(myInfo.makeCash, numberSymbol);
    makeGradeText->text = std::to_string(myInfo.makeGrade);
}

}  // namespace ww
