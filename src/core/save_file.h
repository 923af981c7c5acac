// The save file (kSaveFileName): the player record as compact JSON, in UTF-8, in Base64, and
// the crash-safe way it is written and read back. A damaged save never crashes the game: it
// is kept aside, the previous good save is used, and the caller learns what happened.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_record.h"
#include "platform/date_time.h"

namespace ww {

// JSON of the record: keys in field order, reals in their shortest exact form (0.6, 1.0).
// indent < 0 gives the compact form the save holds; texts that are not UTF-8 get U+FFFD.
std::string RecordToJson(const MyInfo& info, int indent = -1);

// What reading a save produced: the record, or why there is none.
struct DecodeResult {
    std::optional<MyInfo> record;
    std::string error;
    std::vector<std::string> missingKeys = {};  // record keys the text does not hold
};

// Far more than any record takes (a save of a long game is some 20 KB); a larger file is
// damaged and is not read.
inline constexpr std::size_t kMostSaveBytes = std::size_t{1} << 20;

// Reads record JSON as the game writes it, and more leniently: white space, integers written
// as reals (1.0; exact up to 2^24), reals written as integers. Integers beyond 32 bits are
// held at the nearest 32-bit value (the repair then judges them). Unknown keys are ignored;
// a missing key keeps its starting value, and a list entry missing a key keeps that of the
// starting entry at its index. A value of the wrong type, a fraction where an integer
// belongs, any number beyond float range (about 3.4e38) or nesting deeper than a record's
// (a few levels) makes the whole text unreadable.
DecodeResult RecordFromJson(std::string_view json);

// RFC 4648 Base64 with the standard alphabet and "=" padding, on one line.
std::string EncodeBase64(std::string_view bytes);
// Nothing for a length that is not a multiple of four, a character outside the alphabet,
// misplaced padding or non-zero padding bits.
std::optional<std::string> DecodeBase64(std::string_view text);

// The content of a save file: Base64 of the compact JSON.
std::string EncodeSaveText(const MyInfo& info);
// The inverse; white space around the Base64 (an editor's final newline) is allowed.
DecodeResult DecodeSaveText(std::string_view fileText);

// For the support tool's `save decode` and `save encode`: either text or why not.
struct TextResult {
    std::optional<std::string> text;
    std::string error;
};
// The record a save text holds, as indented JSON.
TextResult DecodeSaveTextToJson(std::string_view fileText);
// A save text for record JSON, read as RecordFromJson reads it.
TextResult JsonToSaveText(std::string_view json);

// The save's name in the data folder; every part of the game and its tools finds it by this.
inline constexpr std::string_view kSaveFileName = "myinfo.txt";

// Where the previous good save is kept: "<file>.bak".
std::filesystem::path BackupPath(const std::filesystem::path& file);

// The name a damaged copy of `saveFile` is kept aside under, stamped with `when`:
// "myinfo.damaged-20240131-235959.txt" for the first copy of that second, then "...-2.txt" on.
std::string KeptAsideName(const std::filesystem::path& saveFile, DateTime when, int copy = 1);

// Replaces `file` atomically with the record, first copying the current file to the backup
// when it is a readable save (a damaged one never replaces a good backup). Saving what the
// file already holds writes nothing. False, with `file` untouched, when the write fails.
bool WriteSaveFile(const std::filesystem::path& file, const MyInfo& info);

enum class LoadSource {
    File,     // the save file was read
    Backup,   // the save file was damaged or missing; the backup was read
    NoFile,   // neither the file nor a backup exists: a first start
    Damaged,  // there was a save, but neither it nor its backup could be read
};

struct LoadOutcome {
    LoadSource source = LoadSource::NoFile;
    std::optional<MyInfo> record;  // set for File and Backup
    std::string problem;           // what was wrong with the file and the backup, if anything
    std::vector<std::filesystem::path> keptAside;  // damaged copies moved out of the way
};

// Reads the save, falling back to the backup. Every damaged file (the save or the backup) is
// moved aside as "<stem>.damaged-YYYYMMDD-HHMMSS<ext>" beside it, stamped with `now`, with a
// "-2", "-3", ... before the extension when that name is taken, so nothing is overwritten.
// Something that is not a regular file (a pipe, a link to a device) or is larger than
// kMostSaveBytes is damaged too, and moved aside unread. A leftover temporary file from an
// interrupted write is ignored.
LoadOutcome LoadSaveFile(const std::filesystem::path& file, DateTime now);

// One game's save file. It remembers the text it last read or wrote there, so keeping the
// previous save as the backup needs no decoding, and the backup is made by a second name for
// the old file rather than a copy: a save costs little more than writing the file once.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& Path() const { return file_; }

    // As LoadSaveFile and WriteSaveFile.
    LoadOutcome Load(DateTime now);
    bool Write(const MyInfo& info);

private:
    void KeepBackup(const std::string& current) const;

    std::filesystem::path file_;
    std::string knownGood_;
};

}  // namespace ww
