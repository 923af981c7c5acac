# Plants one include of each wrong kind, beside allowed ones, in a small tree of its own and
# checks that the layer check fails naming every planted one by file, line and rule, and
# nothing else.
#   cmake -DCHECK=path/to/layers_check -DWORK=dir -P expect_crossings.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
function(plant path text)
    file(WRITE "${WORK}/${path}" "${text}")
endfunction()

plant(src/platform/clock.h [=[// The engine's clock.
#include "platform/node.h"
#include "core/game_manager.h"
]=])
plant(src/platform/draw.cpp [=[// The engine draws.
#include <vector>
#include <SDL.h>
]=])
plant(src/board/drag.cpp [=[// The board's drag, with its folder's steps.
#include "board/board_steps.h"
]=])
plant(src/ui/hint.cpp [=[// A hint on the board, which ui may include but not its steps.
#include "board/board_steps.h"
]=])
plant(src/numbers/coins.cpp [=[// Coins.
#include "battle/cat.h"
]=])
plant(src/battle/cat.cpp [=[// A cat in its slot.
#include "board/cat_slot.h"
#include "numbers/big_integer.h"
#include "platform/node.h"
]=])
plant(src/ui/panel.cpp [=[// A panel.
#include "core/game_manager.h"
#include "app/sim/runner.h"
#include "goodies/bag.h"
]=])
plant(src/app/web/main.cpp [=[// The browser's front end.
#include <emscripten.h>
#include "app/web/shell.h"
#include "ui/panel.h"
#include "app/sdl/window.h"
]=])
plant(src/extras/bag.h [=[// In no layer.
#include "platform/node.h"
]=])
plant(tools/synth/wav.cpp [=[// A tool.
#include "synth/wav.h"
#include "platform/json.h"
#include "app/sdl/window.h"
]=])

set(expected
    [=[src/app/web/main.cpp:5: includes "app/sdl/window.h": a front end never includes another front end]=]
    [=[src/extras/bag.h:2: includes "platform/node.h": the file's folder is in no layer]=]
    [=[src/numbers/coins.cpp:2: includes "battle/cat.h": numbers -> battle is not in the table of game folder edges]=]
    [=[src/platform/clock.h:3: includes "core/game_manager.h": the engine includes nothing outside src/platform]=]
    [=[src/platform/draw.cpp:3: includes <SDL.h>: only a front end includes SDL or Emscripten]=]
    [=[src/ui/hint.cpp:2: includes "board/board_steps.h": a folder's own steps are included by that folder alone]=]
    [=[src/ui/panel.cpp:3: includes "app/sim/runner.h": only a front end includes src/app]=]
    [=[src/ui/panel.cpp:4: includes "goodies/bag.h": the included folder is in no layer]=]
    [=[tools/synth/wav.cpp:4: includes "app/sdl/window.h": only a front end includes src/app]=]
    [=[9 include(s) cross the layers the wrong way]=])

execute_process(COMMAND "${CHECK}" "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(REPLACE "\n" ";" reported "${out}")
list(REMOVE_ITEM reported "")
if(NOT rc EQUAL 1 OR NOT reported STREQUAL expected)
    string(REPLACE ";" "\n" wanted "${expected}")
    message(FATAL_ERROR "the layer check exited ${rc} and reported:\n${out}\nexpected:\n${wanted}")
endif()
message(STATUS "the layer check names every planted crossing and nothing else")
