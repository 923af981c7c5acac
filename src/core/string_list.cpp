// Lists of whole numbers written as "1_2_3".
#include <charconv>

#include "core/game_manager.h"

namespace ww {

std::vector<int> GameManager::StringToList(const std::string& str) {
    std::vector<int> list;
    size_t begin = 0;
    while (begin <= str.size()) {
        size_t end = str.find('_', begin);
        if (end == std::string::npos) end = str.size();
        int value = 0;
        const auto [ptr, ec] = std::from_chars(str.data() + begin, str.data() + end, value);
        // A part that is not a whole number counts as 0 rather than stopping the list.
        list.push_back(ec == std::errc{} && ptr == str.data() + end ? value : 0);
        begin = end + 1;
    }
    return list;
}

std::string GameManager::ListToString(const std::vector<int>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(list[i]);
    }
    return text;
}

}  // namespace ww
