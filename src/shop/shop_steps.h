// The shop folder's own steps of the controller, included only by the shop folder's files.
#pragma once

namespace ww {

class GameManager;

// A box's or an offer's card copies reaching the record; true when the card is new to the
// player, which counts on its collection page.
bool GiveCard(GameManager& gm, int cardId, int cnt);

}  // namespace ww
