/*
 * Turns a player record into save text and back, and keeps that text on disk beside a backup. A
 * save goes from record to compact JSON to Base64 and is written atomically; a load undoes these
 * steps onto a starting record, so keys the save lacks keep starting values and are listed.
 * SaveFile::Write first turns a readable current file into the backup, while Load tries the file,
 * then the backup, and moves those it cannot load aside. Both share `knownGood_`, the text last
 * loaded from or written to the main file, which spares decoding it again.
 */
#include "core/save_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/record_repair.h"
#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/utf8.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// The field lists of the five records, in save order. Writing and reading both walk these,
// so a key can never be written under one name and read under another.
template <class T, class Record>
concept Either = std::same_as<std::remove_const_t<T>, Record>;

// Admits just the types that have a Fields list, const or not, so that numbers, strings and
// vectors go to their own overloads of ToJson, WriteCompact and Read.
template <class T>
concept SavedRecord = Either<T, CardData> || Either<T, SlotData> || Either<T, DayShopData> ||
                      Either<T, OpenItem> || Either<T, MyInfo>;

// T is deduced with its constness, so one list hands out const references for writing and mutable
// ones for reading. The quoted keys are the save format: a C++ field can be renamed freely, but
// with a changed key older saves would count as lacking it.
template <Either<CardData> T, class Visit>
void Fields(T& c, Visit&& visit) {
    visit("cardID", c.cardID);
    visit("level", c.level);
    visit("maxLevel", c.maxLevel);
    visit("curCnt", c.curCnt);
    visit("maxCnt", c.maxCnt);
    visit("rarity", c.rarity);
    visit("damage", c.damage);
    visit("standardDamage", c.standardDamage);
    visit("attackSpeed", c.attackSpeed);
    visit("range", c.range);
    visit("skillvalue1", c.skillvalue1);
    visit("skillvalue2", c.skillvalue2);
    visit("Name", c.Name);
    visit("increase", c.increase);
    visit("upDamage", c.upDamage);
    visit("upSkillvalue1", c.upSkillvalue1);
    visit("upSkillvalue2", c.upSkillvalue2);
}

template <Either<SlotData> T, class Visit>
void Fields(T& s, Visit&& visit) {
    visit("slotID", s.slotID);
    visit("isCat", s.isCat);
    visit("catID", s.catID);
    visit("catGrade", s.catGrade);
}

template <Either<DayShopData> T, class Visit>
void Fields(T& d, Visit&& visit) {
    visit("itemID", d.itemID);
    visit("cnt", d.cnt);
    visit("isSell", d.isSell);
    visit("price", d.price);
}

template <Either<OpenItem> T, class Visit>
void Fields(T& o, Visit&& visit) {
    visit("id", o.id);
    visit("curcnt", o.curcnt);
    visit("maxcnt", o.maxcnt);
}

// A new field needs its line here to be saved, loaded and listed when missing; without one it
// silently returns to its starting value on each load. The nested lists and openItem reach their
// own Fields through the overload that the visitor calls.
template <Either<MyInfo> T, class Visit>
void Fields(T& m, Visit&& visit) {
    visit("Version", m.Version);
    visit("chapter", m.chapter);
    visit("stage", m.stage);
    visit("maxStage", m.maxStage);
    visit("cash", m.cash);
    visit("star", m.star);
    visit("diamond", m.diamond);
    visit("makeCash", m.makeCash);
    visit("makeGrade", m.makeGrade);
    visit("makePercent", m.makePercent);
    visit("unionPercent", m.unionPercent);
    visit("dropCash", m.dropCash);
    visit("bossDropCash", m.bossDropCash);
    visit("rebirthCnt", m.rebirthCnt);
    visit("adCnt", m.adCnt);
    visit("tutorial", m.tutorial);
    visit("enemyHpstr", m.enemyHpstr);
    visit("bossHpstr", m.bossHpstr);
    visit("unlockedTypeCnt", m.unlockedTypeCnt);
    visit("fieldSlotCnt", m.fieldSlotCnt);
    visit("makeSlotCnt", m.makeSlotCnt);
    visit("autoMerge", m.autoMerge);
    visit("sfx", m.sfx);
    visit("bgm", m.bgm);
    visit("isRebirth", m.isRebirth);
    visit("isFailStage", m.isFailStage);
    visit("goldBoxCnt", m.goldBoxCnt);
    visit("diaBoxCnt", m.diaBoxCnt);
    visit("legendBoxCnt", m.legendBoxCnt);
    visit("bossBoxCnt", m.bossBoxCnt);
    visit("lastBossBoxCnt", m.lastBossBoxCnt);
    visit("bossFail", m.bossFail);
    visit("sfxVolume", m.sfxVolume);
    visit("bgmVolume", m.bgmVolume);
    visit("firstTutorial", m.firstTutorial);
    visit("stageDescs", m.stageDescs);
    visit("boostTimes", m.boostTimes);
    visit("logOutTimes", m.logOutTimes);
    visit("dayShopResetTime", m.dayShopResetTime);
    visit("freeboxTime", m.freeboxTime);
    visit("newCnt", m.newCnt);
    visit("bgs", m.bgs);
    visit("selectCats", m.selectCats);
    visit("dayShopDatas", m.dayShopDatas);
    visit("slotDatas", m.slotDatas);
    visit("cardDatas", m.cardDatas);
    visit("openItem", m.openItem);
    visit("returnPaidTimes", m.returnPaidTimes);
}

Json ToJson(int value) { return value; }
Json ToJson(float value) { return value; }
Json ToJson(const std::string& value) { return value; }

// Declared ahead because the record overload below calls it for lists. Argument-dependent lookup
// looks only in std for a vector of int and would not find it later.
template <class T>
Json ToJson(const std::vector<T>& list);

template <SavedRecord R>
Json ToJson(const R& record) {
    Json object = Json::object();
    Fields(record, [&object](const char* key, const auto& value) { object[key] = ToJson(value); });
    return object;
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}

// The compact text of the same document, written straight out: a save happens at every cat
// placement, and building the document first costs more than the disk write itself.
void WriteCompact(std::string& out, int value) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char digits[16];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Left to the JSON library so that a float is spelled as in the indented form.
void WriteCompact(std::string& out, float value) { out += Json(value).dump(); }

// Printable ASCII but quotes and backslashes is written as it is; anything else is left to
// the document's escaping and its replacement of bytes that are not UTF-8.
void WriteCompact(std::string& out, const std::string& value) {
    // Bytes from 0x80 up fail this test whether char is signed or not: they are either negative,
    // and so below the space, or above 0x7f.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= ' ' && c < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        // The handler matters: by default the library throws on bytes that are not UTF-8, and the
        // save would be lost with them.
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += value;
    out += '"';
}

template <class T>
void WriteCompact(std::string& out, const std::vector<T>& list);

// Must stay in step with the ToJson overload for records, since the two give the same document in
// different layouts. An OpenItem comes out as {"id":2,"curcnt":1,"maxcnt":3}.
template <SavedRecord R>
void WriteCompact(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    Fields(record, [&out, &first](const char* key, const auto& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += key;  // field names need no escaping
        out += "\":";
        WriteCompact(out, value);
    });
    out += '}';
}

template <class T>
void WriteCompact(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        WriteCompact(out, list[i]);
    }
    out += ']';
}

// Reads JSON values into fields of the types the records use. The first mismatch stops the
// reading and names the path of the value.
struct JsonReader {
    // Meaningful only after a Read has returned false.
    std::string error;

    // Returns false so that a reader can record the mismatch and give up in one statement.
    bool Fail(const std::string& path, const char* expected) {
        error = path + ": expected " + expected;
        return false;
    }

    // Gives "openItem.id" for a nested key and the bare key at the top, where the path is empty.
    static std::string Child(const std::string& path, const char* key) {
        return path.empty() ? key : path + "." + key;
    }

    // Out-of-range integers are held at the nearest int so that one bad value does not cost
    // the player the whole save; the repair step judges the values that matter.
    bool Read(const Json& j, int& out, const std::string& path) {
        // Asked first because the library counts unsigned numbers as integers too: read as signed,
        // the largest 64-bit value would turn into -1 instead of being held at INT_MAX.
        if (j.is_number_unsigned()) {
            out = static_cast<int>(std::min<std::uint64_t>(j.get<std::uint64_t>(), INT_MAX));
        } else if (j.is_number_integer()) {
            out = static_cast<int>(std::clamp<std::int64_t>(j.get<std::int64_t>(), INT_MIN,
                                                            INT_MAX));
        } else if (j.is_number_float() && j.get<float>() == std::trunc(j.get<float>())) {
            // A float without a fraction is taken as an integer, so 3.0 reads as 3 while 3.5 is a
            // mismatch.
            const double real = j.get<float>();
            // The limits are compared before the cast, since converting a double outside the range
            // of int is undefined.
            out = real >= INT_MAX ? INT_MAX : real <= INT_MIN ? INT_MIN : static_cast<int>(real);
        } else {
            return Fail(path, "an integer");
        }
        return true;
    }

    // The parser itself refuses numbers beyond float range, so every number fits.
    bool Read(const Json& j, float& out, const std::string& path) {
        // Whole numbers are accepted as well: a volume saved as 1 reads as 1.0.
        if (!j.is_number()) return Fail(path, "a float");
        out = j.get<float>();
        return true;
    }

    bool Read(const Json& j, std::string& out, const std::string& path) {
        if (!j.is_string()) return Fail(path, "a string");
        out = j.get_ref<const std::string&>();
        return true;
    }

    // An entry that lacks a key keeps the value of the entry already at its index.
    template <class T>
    bool Read(const Json& j, std::vector<T>& out, const std::string& path) {
        if (!j.is_array()) return Fail(path, "an array");
        // Built aside and moved in at the end, so a mismatch halfway leaves `out` as it was. On
        // success the list has the length of the JSON array, even when that is shorter than
        // before.
        std::vector<T> list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // {"level":5} at index 3 of cardDatas changes only the level of starting card 3; past
            // the end of the present list an entry begins with the defaults of its type.
            T item = i < out.size() ? out[i] : T{};
            if (!Read(j[i], item, path + "[" + std::to_string(i) + "]")) return false;
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    }

    template <SavedRecord R>
    bool Read(const Json& j, R& out, const std::string& path) {
        if (!j.is_object()) return Fail(path.empty() ? "record" : path, "an object");
        bool ok = true;
        Fields(out, [&](const char* key, auto& field) {
            const auto it = j.find(key);
            // Fields cannot be stopped midway, so after a mismatch the remaining visits do nothing
            // and the first error survives. A key that is absent leaves its field alone, and
            // unknown keys are ignored. Fields read before the mismatch stay changed, so the
            // caller has to discard the record on failure.
            if (ok && it != j.end()) ok = Read(*it, field, Child(path, key));
        });
        return ok;
    }
};

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strips the ends only: white space inside the text stays and makes DecodeBase64 refuse it. Text
// of nothing but white space becomes empty.
std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::string RecordToJson(const MyInfo& info, int indent) {
    if (indent < 0) {
        std::string out;
        // Only a first guess that spares regrowth; the text may become longer.
        out.reserve(16 * 1024);
        WriteCompact(out, info);
        return out;
    }
    return ToJson(info).dump(indent, ' ', false, Json::error_handler_t::replace);
}

DecodeResult RecordFromJson(std::string_view json) {
    std::string why;
    const std::optional<Json> document = ParseJson(json, &why);
    if (!document) return {std::nullopt, "not JSON: " + why};
    // Starting values go in first, as reading touches only the fields whose keys are present.
    MyInfo info = StartingRecord();
    JsonReader reader;
    if (!reader.Read(*document, info, "")) return {std::nullopt, reader.error, {}};
    std::vector<std::string> missing;
    // Checks top-level keys only. A key missing inside a card, slot or offer is filled in without
    // being listed.
    Fields(info, [&](const char* key, const auto&) {
        if (!document->contains(key)) missing.emplace_back(key);
    });
    return {std::move(info), {}, std::move(missing)};
}

std::string EncodeBase64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Positions past the end read as 0, which fills up the last group. The cast to unsigned char
    // keeps a byte from 0x80 up from spreading its sign over the rest of the group.
    const auto byte = [&bytes](std::size_t i) {
        return i < bytes.size() ? static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                                : 0u;
    };
    // Sized once and filled in place: a save encodes every few game seconds.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); i += 3, out += 4) {
        const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // n bytes need n + 1 letters, and the places after them keep the '=' they were created
        // with. The single byte 0x41 makes the group 0x410000, whose top two six-bit parts are
        // both 16, giving "QQ==".
        for (std::size_t k = 0; k <= n; ++k) out[k] = kAlphabet[(group >> (18 - 6 * k)) & 63];
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two '=' count as padding, so in "====" the first two are treated as data and
    // refused.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char c : text.substr(0, text.size() - padding)) {
        const int value = Base64Value(c);  // a '=' before the padding is refused here
        if (value < 0) return std::nullopt;
        pending = (pending << 6) | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        // For "QQ==" the second letter makes pending 1040 with 12 bits: 1040 >> 4 is the byte 65,
        // and 0 is left over. "QR==" yields the same byte but leaves 1, so it is refused at the
        // end. Masking off the used bits keeps pending within 12 bits.
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
            pending &= (1u << pendingBits) - 1;
        }
    }
    // Bits left over beside the padding must be zero: each byte string has one encoding.
    if (pending != 0) return std::nullopt;
    return bytes;
}

std::string EncodeSaveText(const MyInfo& info) { return EncodeBase64(RecordToJson(info)); }

// Peels off one layer at a time, so the error names the first layer that failed.
DecodeResult DecodeSaveText(std::string_view fileText) {
    const auto bytes = DecodeBase64(TrimWhiteSpace(fileText));
    if (!bytes) return {std::nullopt, "not Base64"};
    if (!IsValidUtf8(*bytes)) return {std::nullopt, "not UTF-8"};
    return RecordFromJson(*bytes);
}

// Progress is not checked here, so a save without its chapter can still be viewed. Keys it lacks
// appear with their starting values.
TextResult DecodeSaveTextToJson(std::string_view fileText) {
    const DecodeResult decoded = DecodeSaveText(fileText);
    if (!decoded.record) return {std::nullopt, decoded.error};
    return {RecordToJson(*decoded.record, 2), {}};
}

// Keys absent from the JSON are written out with their starting values, so the resulting save no
// longer shows that they were missing.
TextResult JsonToSaveText(std::string_view json) {
    const DecodeResult decoded = RecordFromJson(json);
    if (!decoded.record) return {std::nullopt, decoded.error};
    return {EncodeSaveText(*decoded.record), {}};
}

fs::path BackupPath(const fs::path& file) {
    fs::path backup = file;
    // Appends to the whole name without replacing the extension: save.dat gets save.dat.bak.
    backup += ".bak";
    return backup;
}

std::string KeptAsideName(const fs::path& saveFile, DateTime when, int copy) {
    // Large enough for the fixed text and six ints of 11 characters each.
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", when.year,
                  when.month, when.day, when.hour, when.minute, when.second);
    // The first copy has no number; the second of save.dat ends in "-2.dat".
    const std::string suffix = copy == 1 ? "" : "-" + std::to_string(copy);
    return saveFile.stem().string() + stamp + suffix + saveFile.extension().string();
}

namespace {

// A save the game can load: readable, and with the player's progress in it.
DecodeResult DecodeSave(std::string_view fileText) {
    DecodeResult decoded = DecodeSaveText(fileText);
    if (!decoded.record) return decoded;
    std::string damage = ProgressDamage(*decoded.record, decoded.missingKeys);
    if (damage.empty()) return decoded;
    // The record is dropped along with its starting values, so Load moves on to the backup and
    // Write does not let this file replace a good one.
    return {std::nullopt, std::move(damage), {}};
}

// Under the first kept-aside name not taken yet.
std::optional<fs::path> MoveAside(const fs::path& damaged, const fs::path& saveFile,
                                  DateTime now) {
    for (int n = 1; n < 1000; ++n) {
        // Named after the save file even when the backup is the damaged one. If both are damaged
        // in one load they share the moment, and the second gets the suffix "-2".
        const fs::path target = damaged.parent_path() / KeptAsideName(saveFile, now, n);
        std::error_code error;
        // A rename may replace an existing file, so taken names are skipped, and so is a name that
        // cannot be checked.
        if (fs::exists(target, error) || error) continue;
        fs::rename(damaged, target, error);
        if (error) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace

// The temporary SaveFile remembers nothing between calls, so a differing current file is decoded
// each time; a SaveFile kept by the caller avoids that.
bool WriteSaveFile(const fs::path& file, const MyInfo& info) { return SaveFile(file).Write(info); }

LoadOutcome LoadSaveFile(const fs::path& file, DateTime now) { return SaveFile(file).Load(now); }

bool SaveFile::Write(const MyInfo& info) {
    const std::string text = EncodeSaveText(info);
    const auto current = ReadWholeFile(file_, kMostSaveBytes);
    // Stopping here also protects the backup: going on would replace the previous save in it with
    // a copy of the present one.
    if (current == text) return true;
    // Only a readable save becomes the backup; what this game last read or wrote is known
    // to be one without decoding it again.
    if (current && (*current == knownGood_ || DecodeSave(*current).record)) KeepBackup(*current);
    // The write comes after the backup is made. If it fails, `knownGood_` keeps its former text.
    if (!WriteFileAtomically(file_, text)) return false;
    knownGood_ = text;
    return true;
}

void SaveFile::KeepBackup(const std::string& current) const {
    // A second name for the current file becomes the backup; the new save then arrives
    // under a new file, so the two never share their bytes afterwards.
    const fs::path backup = BackupPath(file_);
    fs::path linked = backup;
    linked += ".tmp";
    std::error_code error;
    // A link left over from an interrupted save would make create_hard_link fail. The error of the
    // removal itself does not matter, because the next call sets it anew.
    fs::remove(linked, error);
    fs::create_hard_link(file_, linked, error);
    // Renaming over the old backup avoids a moment in which there is none.
    if (!error) fs::rename(linked, backup, error);
    if (error) WriteFileAtomically(backup, current);  // a folder without hard links
}

LoadOutcome SaveFile::Load(DateTime now) {
    const fs::path& file = file_;
    LoadOutcome outcome;
    // Tells a new player, who has neither file, from one whose files exist but cannot be loaded.
    bool sawSave = false;
    for (const fs::path& candidate : {file, BackupPath(file)}) {
        const std::string name = candidate.filename().string();
        std::error_code error;
        if (!fs::exists(candidate, error)) {
            // Only the main file is reported as missing; the absence of a backup is no problem in
            // itself.
            if (candidate == file) outcome.problem = name + ": missing";
            continue;
        }
        sawSave = true;
        const FileRead read = ReadFile(candidate, kMostSaveBytes);
        const std::optional<std::string>& bytes = read.bytes;
        DecodeResult decoded =
            bytes ? DecodeSave(*bytes) : DecodeResult{std::nullopt, read.problem, {}};
        if (decoded.record) {
            outcome.source = candidate == file ? LoadSource::File : LoadSource::Backup;
            // Set for the main file only, because Write compares it with the contents of that
            // file.
            if (candidate == file) knownGood_ = *bytes;
            outcome.record = std::move(decoded.record);
            // `problem` and `keptAside` go along with a record from the backup and tell what was
            // wrong with the main file.
            return outcome;
        }
        // With both files damaged this reads, for instance, "save.dat: not Base64; save.dat.bak:
        // stage: missing".
        if (!outcome.problem.empty()) outcome.problem += "; ";
        outcome.problem += name + ": " + decoded.error;
        if (auto aside = MoveAside(candidate, file, now)) outcome.keptAside.push_back(*aside);
    }
    // With neither file present this is a first start, so the note about the missing main file is
    // withdrawn.
    if (!sawSave) outcome.problem.clear();
    outcome.source = sawSave ? LoadSource::Damaged : LoadSource::NoFile;
    return outcome;
}

}  // namespace ww
