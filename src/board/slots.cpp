// The board's slots: building the board and loading a chapter's layout, opening slots,
// placing cats with the slot records kept in step, and bringing the saved board back.
#include <algorithm>
#include <vector>

#include "battle/cat.h"
#include "battle/cat_factory.h"
#include "board/board_steps.h"
#include "board/cat_slot.h"
#include "board/map.h"
#include "board/map_layout.h"
#include "board/slots.h"
#include "core/game_manager.h"
#include "platform/button.h"
#include "ui/audio_manager.h"
#include "ui/object_pool_manager.h"

namespace ww {

namespace {

// Gives null when no slot has the id, which RestoreSlotCats uses to go on from the make slots to
// the field slots.
CatSlot* FindSlot(const std::vector<CatSlot*>& slots, int id) {
    const auto it =
        std::find_if(slots.begin(), slots.end(), [id](CatSlot* s) { return s->id == id; });
    return it == slots.end() ? nullptr : *it;
}

// The count is clamped to the list: -1 opens nothing, and 20 with a list of 15 opens all 15. It
// only opens slots and never closes one, so it relies on a new map's slots starting closed.
void OpenFirst(const std::vector<CatSlot*>& slots, int count) {
    const int open = std::clamp(count, 0, static_cast<int>(slots.size()));
    for (int i = 0; i < open; ++i) slots[i]->Open();
}

// The pointer goes into the record's vector, so it must not be kept once slotDatas may grow or be
// replaced. Null means the id has no record, and the callers then leave the save as it is.
SlotData* FindSlotData(MyInfo& record, int slotId) {
    const auto it = std::find_if(record.slotDatas.begin(), record.slotDatas.end(),
                                 [slotId](const SlotData& data) { return data.slotID == slotId; });
    return it == record.slotDatas.end() ? nullptr : &*it;
}

// Runs for moves as well as new cats, hence the search that keeps a cat from being listed twice.
// It fills an existing record but never creates one.
void AddSlotData(GameManager& gm, Cat* cat, CatSlot* slot) {
    BoardState& board = gm.board;
    if (std::find(board.makeCats.begin(), board.makeCats.end(), cat) == board.makeCats.end())
        board.makeCats.push_back(cat);
    if (SlotData* data = FindSlotData(gm.myInfo, slot->id)) {
        data->catID = cat->id;
        data->isCat = 1;
        data->catGrade = cat->Grade();
    }
}

}  // namespace

// Must run before LoadMap and AddCat, which hang their nodes under boardView and catView. The
// templates are pushed in card order, so an index in allCats is the card number, and they must
// exist before the pools are built from them.
void BuildBoard(Engine& engine, BoardState& board) {
    board.boardView = &engine.scene.World().Add<Node>("Board");
    board.catView = &board.boardView->Add<Node>("catView");
    board.allCats.clear();
    for (int card = 0; card < kCatCardCount; ++card) board.allCats.push_back(MakeCat(engine, card));
    board.objectPoolManager = std::make_unique<ObjectPoolManager>(engine, board.allCats);
}

// Replaces the map and every list of plain slot pointers taken from it; a pointer to an old slot
// kept elsewhere must not be used afterwards. Clearing catSlot matters to CatSetSlot, which would
// otherwise write to the cat's former slot through RemoveSlotData. The new slots are closed until
// SetMakeSlot and SetFieldSlot open them.
void GameManager::LoadMap() {
    if (board.map) {
        board.map->Detach();
        // The old slots are gone; the cats are seated again by whoever changes the chapter.
        for (Cat* cat : board.makeCats) cat->catSlot = nullptr;
    }
    board.map = &board.boardView->Add<Map>(
        engine, LoadMapLayout(engine.resources, myInfo.chapter, board.mapProblem));
    board.moveList = board.map->moveList;
    board.makeSlots = board.map->makeSlots;
    board.fieldSlots = board.map->fieldSlots;
    board.allSlots = board.makeSlots;
    board.allSlots.insert(board.allSlots.end(), board.fieldSlots.begin(), board.fieldSlots.end());
}

void GameManager::SetMakeSlot() {
    OpenFirst(board.makeSlots, myInfo.makeSlotCnt);
    // Works one way only: free room hides the bin, while a full board leaves it as it was.
    if (IsMakeSlotEmpty()) ShowRecycleBin(false);
}

void GameManager::SetFieldSlot() { OpenFirst(board.fieldSlots, myInfo.fieldSlotCnt); }

// Raises the count and opens the first closed slot in list order, the same one OpenFirst would add
// for that count: with 3 open, the count becomes 4 and the fourth opens. At the limit the count
// stays put.
void GameManager::FieldSlotOpen() {
    myInfo.fieldSlotCnt = std::min(myInfo.fieldSlotCnt + 1, kFieldSlotCount);
    const auto closed = std::find_if(board.fieldSlots.begin(), board.fieldSlots.end(),
                                     [](CatSlot* slot) { return !slot->IsOpen(); });
    if (closed != board.fieldSlots.end()) (*closed)->Open();
}

// A closed slot doesn't count as empty.
bool GameManager::IsMakeSlotEmpty() const {
    return std::any_of(board.makeSlots.begin(), board.makeSlots.end(),
                       [](CatSlot* slot) { return slot->IsOpen() && !slot->cat; });
}

// The bin and the summon button take turns: showing one hides the other.
void GameManager::ShowRecycleBin(bool shown) {
    board.recycle->SetShown(shown);
    home.makeBtn->SetShown(!shown);
}

// Pools are addressed by the card number as text. The result is null when the pool gives nothing
// or something that is no Cat, so callers must test it; the cat has no slot yet.
Cat* GameManager::AddCat(int cardId) {
    auto* cat = dynamic_cast<Cat*>(board.objectPoolManager->AddObj(std::to_string(cardId)));
    if (cat) cat->SetParent(*board.catView);
    return cat;
}

// Both pointers must be set and the target slot free: another cat's link to it is not undone here.
// The cat's grade must be final too, because it is copied into the saved record.
void GameManager::CatSetSlot(Cat* cat, CatSlot* catSlot, bool isSound) {
    // The tutorial's placing steps, while their hint waits for the player (ui/tutorial.cpp).
    TutorialPlaced(*cat, *catSlot);
    cat->slotID = catSlot->id;
    if (catSlot->isField) cat->SetFieldSlot();
    else cat->SetMakeSlot();
    if (isSound) PlayEffect(catSlot->isField ? "SetSlot" : "CatReturn");
    // The old slot is cleared before the new one is filled, because they can be the same: UnionCor
    // puts a cat back on its own slot. The other way round, the record just written would be
    // wiped.
    if (cat->catSlot) RemoveSlotData(cat->catSlot);
    AddSlotData(*this, cat, catSlot);
    cat->catSlot = catSlot;
    cat->SetWorldPosition(catSlot->WorldPosition());
    catSlot->cat = cat;
    // Comes after the links are complete. A cat marked isUnion is passed over, which keeps a cat
    // that is still appearing out of merges.
    if (board.autoMerge && !cat->isUnion && !catSlot->isField) AutoMerge(*this, cat);
    SaveMyInfo();
}

// Clears the slot's side only; the cat's own catSlot still points here until the caller changes
// it. RestoreSlotCats skips a record whose isCat is 0.
void GameManager::RemoveSlotData(CatSlot* slot) {
    slot->cat = nullptr;
    if (SlotData* data = FindSlotData(myInfo, slot->id)) {
        data->isCat = 0;
        data->catID = -1;
        data->catGrade = -1;
    }
}

// For a cat that changes grade without moving. It doesn't save, so the caller has to.
void GameManager::ChangeSlotDataGrade(Cat* cat, CatSlot* slot) {
    if (SlotData* data = FindSlotData(myInfo, slot->id)) data->catGrade = cat->Grade();
}

std::vector<Cat*> GameManager::GetCats() const {
    std::vector<Cat*> cats;
    for (CatSlot* slot : board.allSlots)
        if (slot->cat) cats.push_back(slot->cat);
    return cats;
}

// Drops the links directly instead of through RemoveSlotData, so that step leaves the saved
// records alone. The selected cat is forgotten first, before it can go back to its pool.
void GameManager::EmptyBoard() {
    board.selectCat1 = nullptr;
    for (CatSlot* slot : board.allSlots) slot->cat = nullptr;
    // A cat leaving play leaves the list too, so the walk goes over a copy.
    for (Cat* cat : std::vector<Cat*>(board.makeCats)) board.objectPoolManager->Despawn(cat);
}

void RestoreSlotCats(GameManager& gm) {
    BoardState& board = gm.board;
    // Placing rewrites the records, so the saved ones are read from a copy.
    const std::vector<SlotData> saved = gm.myInfo.slotDatas;
    for (const SlotData& data : saved) {
        if (data.isCat != 1) continue;
        CatSlot* slot = FindSlot(board.makeSlots, data.slotID);
        if (!slot) slot = FindSlot(board.fieldSlots, data.slotID);
        // The record is passed over, not cleared, so it stays in the save.
        if (!slot) continue;
        Cat* cat = gm.AddCat(data.catID);
        if (!cat) continue;
        // The grade has to be set before CatSetSlot, which writes the cat's current grade over the
        // saved one.
        cat->SetGrade(data.catGrade);
        gm.SetStandardDamage(*cat);
        cat->ApplyGradeDamage();
        gm.CatSetSlot(cat, slot, false);
    }
}

}  // namespace ww
