// Reading and writing the player record's file (kSaveFileName) in the data folder.
#include <iostream>

#include "core/date_array.h"
#include "core/game_manager.h"
#include "core/notices.h"
#include "core/record_repair.h"

namespace ww {

void GameManager::SaveMyInfo() {
    if (saving.path.empty()) return;  // the record has not been loaded yet
    if (saving.resetSaved) return;    // leaving for the title with the reset's record
    Save(myInfo, saving.path / kSaveFileName);
}

void GameManager::SaveOnLeaving() {
    PayFlyingCash();
    SaveMyInfo();
}

bool GameManager::Save(const MyInfo& obj, const std::filesystem::path& _path) {
    const bool written = _path == saving.saveFile.Path() ? saving.saveFile.Write(obj)
                                                          : WriteSaveFile(_path, obj);
    saving.lastSaveFailed = !written;
    // A full disk or a read-only folder: the game plays on with the record in memory and the
    // last good file untouched; every later save moment tries again.
    if (saving.lastSaveFailed && !saving.saveFailureTold) notice.Show(kNoticeSaveFailed);
    saving.saveFailureTold = saving.lastSaveFailed;
    if (!saving.lastSaveFailed && saving.onSaved) saving.onSaved(obj);
    return !saving.lastSaveFailed;
}

void GameManager::Load() {
    const std::filesystem::path file = saving.path / kSaveFileName;
    saving.saveFile = SaveFile(file);
    LoadOutcome outcome = saving.saveFile.Load(GetGoogleDateTime());
    saving.saveProblem = outcome.problem;
    if (!saving.saveProblem.empty()) TellSaveProblem(outcome);
    if (outcome.record) {
        myInfo = std::move(*outcome.record);
        saving.repairedFields = RepairRecord(myInfo).repaired;
        if (outcome.source == LoadSource::Backup) saving.saveNotice = "restored-backup";
        else if (!saving.repairedFields.empty()) saving.saveNotice = "repaired";
        return;
    }
    if (outcome.source == LoadSource::Damaged) saving.saveNotice = "started-fresh";
    // A first start (or nothing readable): the starting record, stamped with today.
    myInfo.Init(engine.settings);
    StartDatesFromNow();
    SetDayShopNewItem();
    Save(myInfo, file);
}

void GameManager::StartDatesFromNow() {
    currentTime = GetGoogleDateTime();
    myInfo.dayShopResetTime = DateTimeToArr(currentTime);
    myInfo.logOutTimes = DateTimeToArr(currentTime);
    myInfo.freeboxTime = DateTimeToArr(currentTime);
    shop.dayShopResetTime = ArrToDateTime(myInfo.dayShopResetTime);
    shop.freeBoxTime = ArrToDateTime(myInfo.freeboxTime);
}

// One line on standard error, as for the game's own files: what was wrong, what was kept
// aside, and what the game plays with instead.
void GameManager::TellSaveProblem(const LoadOutcome& outcome) const {
    std::cerr << "whiskerwall: save " << saving.saveProblem;
    for (const std::filesystem::path& aside : outcome.keptAside)
        std::cerr << "; kept aside as " << aside.filename();
    std::cerr << (outcome.source == LoadSource::Backup ? "; the backup is played\n"
                                                        : "; a new game starts\n");
}

void GameManager::TellSaveNotice() {
    if (saving.saveNotice == "restored-backup") notice.Show(kNoticeRestoredBackup);
    else if (saving.saveNotice == "started-fresh") notice.Show(kNoticeStartedFresh);
    else if (saving.saveNotice == "repaired") notice.Show(kNoticeRepaired);
}

DateTime GameManager::GetGoogleDateTime() const { return engine.device.Now(); }

}  // namespace ww
