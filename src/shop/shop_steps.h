// The shop folder's own steps of the controller, included only by the shop folder's files.
#pragma once

namespace ww {

class GameManager;
struct ShopState;

// A box's or an offer's card copies reaching the record; true when the card is new to the
// player, which counts on its collection page.
bool GiveCard(GameManager& gm, int cardId, int cnt);
// The pop-ups held back while boxes were being opened, in the order asked for, once the last
// pending box has closed.
void ShowHeldPopups(ShopState& shop);

}  // namespace ww
