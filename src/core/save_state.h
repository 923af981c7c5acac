// The record's file while the game runs: where it lives, what start-up did about a save it
// could not read (told on the first screen), and how the last save went.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/save_file.h"

namespace ww {

struct SaveState {
    std::filesystem::path path;  // the data folder; empty until the record has been read
    SaveFile saveFile{{}};
    // "restored-backup", "started-fresh" or "repaired"; empty if start-up read the save.
    std::string saveNotice;
    std::string saveProblem;  // why the save or its backup could not be read, if one could not
    std::vector<std::string> repairedFields;
    bool lastSaveFailed = false;
    bool resetSaved = false;       // set by the reset: the scene's record is written for good
    bool saveFailureTold = false;  // the player hears of failing saves once until one works
    // Told of every save that reached the disk, with the record it holds (the headless
    // runner reports them to the crash test).
    std::function<void(const MyInfo&)> onSaved;
};

}  // namespace ww
