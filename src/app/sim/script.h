// Scenario scripts for the headless runner: one command a line, '#' starts a comment, words
// split on blanks, a word in double quotes may hold blanks. Parsing checks every line's
// command and word count before anything runs, so a bad script stops at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww::sim {

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string command;
    std::vector<std::string> args;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    // Empty when the whole script parsed; otherwise "line N: reason".
    std::string error;
};

ParsedScript ParseScript(std::string_view text);

}  // namespace ww::sim
