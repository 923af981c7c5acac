/*
 * Turns script text into checked lines in a single pass. Each line is split into words with their
 * positions, its command is looked up in a table, and its word count is compared with that entry.
 * The first fault drops everything collected so far and leaves only the error. What the words
 * mean, such as whether a number is in range, is left to whoever runs the lines.
 */
#include "app/sim/script.h"

#include <algorithm>
#include <array>

namespace ww::sim {
namespace {

// A command's name and how many words may follow it. For `set` and `expect` the value is
// the rest of the line, so a JSON array may hold blanks: its words are joined again.
struct CommandShape {
    std::string_view name;
    int minArgs;
    // Word 0 is the command, so maxArgs is also the index of the last argument. For commands with
    // restIsValue that is where the value starts.
    int maxArgs;
    bool restIsValue = false;
};

// A new command needs an entry here and a branch in Runner::Execute; with only one of the two it
// is refused.
constexpr std::array kCommands{
    CommandShape{"seed", 1, 1},     CommandShape{"clock", 1, 2},    CommandShape{"language", 1, 1},
    CommandShape{"savefile", 1, 1}, CommandShape{"start", 0, 0},    CommandShape{"frames", 1, 1},
    CommandShape{"wait", 1, 1},     CommandShape{"tap", 1, 1},      CommandShape{"drag", 2, 2},
    CommandShape{"back", 0, 0},     CommandShape{"ads", 2, 2},      CommandShape{"pause", 0, 0},
    CommandShape{"resume", 0, 0},   CommandShape{"focus", 1, 1},    CommandShape{"quit", 0, 0},
    CommandShape{"restart", 0, 0},  CommandShape{"set", 2, 2, true},      CommandShape{"print", 1, 1},
    CommandShape{"debug", 3, 4},
    CommandShape{"expect", 3, 3, true}, CommandShape{"touch", 2, 2},
    CommandShape{"stage", 1, 1},
    CommandShape{"gift", 1, 1},     CommandShape{"report", 1, 1},
    CommandShape{"reset", 0, 0},    CommandShape{"screen", 1, 1},
};

// Splits a line into words, noting where each begins and ends; false with a reason on an
// unterminated quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words,
                std::vector<std::pair<size_t, size_t>>& spans, std::string& reason) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so files with Windows line ends parse the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There are no escapes: the next quote ends the word, even after a backslash. A '#'
            // between quotes is ordinary text.
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                reason = "unterminated quote";
                return false;
            }
            words.emplace_back(line.substr(i, end - i + 1));  // quotes kept: a JSON string
            spans.emplace_back(i, end + 1);
            i = end + 1;
        } else {
            // A quote inside a word that began without one has no special meaning, so a blank
            // still splits it. A '#' ends the word even with no blank before it: "a#b" gives "a".
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' &&
                   line[end] != '\r' && line[end] != '#')
                ++end;
            words.emplace_back(line.substr(i, end - i));
            spans.emplace_back(i, end);
            i = end;
        }
    }
    return true;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    int number = 0;
    size_t begin = 0;
    // At the end of the text, begin becomes size + 1 and the loop stops. Text that ends in a
    // newline gets one more, empty line, which is skipped as having no words.
    while (begin <= text.size()) {
        ++number;
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;

        const auto fail = [&](const std::string& reason) {
            result.error = "line " + std::to_string(number) + ": " + reason;
            // The good lines before the fault are dropped too, so a caller cannot run half a
            // script.
            result.lines.clear();
            return result;
        };
        std::vector<std::string> words;
        std::vector<std::pair<size_t, size_t>> spans;
        std::string reason;
        if (!SplitWords(line, words, spans, reason)) return fail(reason);
        if (words.empty()) continue;
        const auto shape = std::find_if(kCommands.begin(), kCommands.end(),
                                        [&](const CommandShape& s) { return s.name == words[0]; });
        if (shape == kCommands.end()) return fail("unknown command '" + words[0] + "'");
        const size_t lastWord = static_cast<size_t>(shape->maxArgs);
        // `set a [1, 2]` splits into four words where three are allowed. The value is cut from the
        // raw line, from the start of "[1," to the end of "2]", which keeps its blanks as written
        // and leaves out a trailing comment. The count checked below is then 2.
        if (shape->restIsValue && words.size() > lastWord + 1) {
            const size_t from = spans[lastWord].first, to = spans.back().second;
            words.resize(lastWord);
            words.emplace_back(line.substr(from, to - from));
        }
        const int argc = static_cast<int>(words.size()) - 1;
        if (argc < shape->minArgs || argc > shape->maxArgs) {
            const std::string wanted =
                shape->minArgs == shape->maxArgs
                    ? std::to_string(shape->minArgs)
                    : std::to_string(shape->minArgs) + " to " + std::to_string(shape->maxArgs);
            return fail("'" + words[0] + "' takes " + wanted + " word(s), got " +
                        std::to_string(argc));
        }
        result.lines.push_back({number, words[0], {words.begin() + 1, words.end()}});
    }
    return result;
}

}  // namespace ww::sim
