// Feeds arbitrary bytes to the save-file reader and the record repair: whatever the file
// holds, reading it must neither crash nor hang, and a record it accepts must come out of the
// repair in a shape the game can trust and write back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/record_repair.h"
#include "core/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ww::DecodeResult decoded = ww::DecodeSaveText(bytes);
    if (!decoded.record) decoded = ww::RecordFromJson(bytes);  // the JSON layer on its own too
    if (!decoded.record) return 0;
    ww::MyInfo& record = *decoded.record;
    ww::RepairRecord(record);
    if (record.cardDatas.size() != 28 || record.slotDatas.size() != 27 ||
        record.dayShopDatas.size() != 5 || record.selectCats.empty() || record.selectCats.size() > 4)
        std::abort();
    // A repaired record needs no further repair and reads back as itself.
    if (!ww::RepairRecord(record).repaired.empty()) std::abort();
    const ww::DecodeResult again = ww::DecodeSaveText(ww::EncodeSaveText(record));
    if (!again.record || !(*again.record == record)) std::abort();
    return 0;
}
