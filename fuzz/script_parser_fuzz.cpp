// Feeds arbitrary text to the runner's script parser: it must accept or refuse each script
// with a line number, never crash; every accepted line has a known command.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/sim/json_path.h"
#include "app/sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ww::sim::ParsedScript script = ww::sim::ParseScript(text);
    if (!script.error.empty() && (!script.lines.empty() || script.error.rfind("line ", 0) != 0))
        std::abort();
    for (const ww::sim::ScriptLine& line : script.lines) {
        if (line.command.empty() || line.number < 1) std::abort();
        for (const std::string& word : line.args) {
            const ww::Json value = ww::sim::ParseValueWord(word);
            (void)ww::sim::JsonAt(value, word);
            (void)ww::sim::CompareJson(value, "<", value);
        }
    }
    return 0;
}
