// The main screen's counters: cash, stars, diamonds, the summon price and the summon grade.
#include "core/game_manager.h"
#include "platform/label.h"

namespace ww {

void GameManager::SetText() {
    home.cashText->text = AddNumberSymbol(myInfo.cash, numberSymbol);
    home.starText->text = AddNumberSymbol(myInfo.star, numberSymbol);
    home.diaText->text = AddNumberSymbol(myInfo.diamond, numberSymbol);
    home.makeCashText->text = AddNumberSymbol(myInfo.makeCash, numberSymbol);
    home.makeGradeText->text = std::to_string(myInfo.makeGrade);
}

}  // namespace ww
