# The support tool end to end: a first launch writes a save, `save decode` shows its JSON
# with the record's 48 keys in order, and `save encode` turns that JSON back into the same file.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/launch.wws" "clock 2026-12-24 09:00:00\nstart\nquit\n")
execute_process(COMMAND "${SIM}" --data-dir "${WORK}/data" --script "${WORK}/launch.wws"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "first launch failed: ${rc}")
endif()

execute_process(COMMAND "${SIM}" save name OUTPUT_VARIABLE save OUTPUT_STRIP_TRAILING_WHITESPACE)
set(save "${WORK}/data/${save}")
execute_process(COMMAND "${SIM}" save decode "${save}"
                OUTPUT_VARIABLE json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "save decode failed: ${rc}")
endif()
string(JSON count LENGTH "${json}")
if(NOT count EQUAL 48)
    message(FATAL_ERROR "the record has ${count} keys, not 48")
endif()
set(expected Version chapter stage maxStage cash star diamond makeCash makeGrade makePercent
    unionPercent dropCash bossDropCash rebirthCnt adCnt tutorial enemyHpstr bossHpstr
    unlockedTypeCnt fieldSlotCnt makeSlotCnt autoMerge sfx bgm isRebirth isFailStage goldBoxCnt
    diaBoxCnt legendBoxCnt bossBoxCnt lastBossBoxCnt bossFail sfxVolume bgmVolume firstTutorial
    stageDescs boostTimes logOutTimes dayShopResetTime freeboxTime newCnt bgs selectCats
    dayShopDatas slotDatas cardDatas openItem returnPaidTimes)
# CMake's JSON reader sorts members, so the order is read off the indented text: the
# record's own keys are the lines indented by exactly two blanks.
string(REGEX MATCHALL "\n  \"[A-Za-z]+\":" lines "${json}")
set(keys)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n  \"([A-Za-z]+)\":$" "\\1" key "${line}")
    list(APPEND keys ${key})
endforeach()
if(NOT keys STREQUAL expected)
    message(FATAL_ERROR "the keys are in this order: ${keys}")
endif()
string(JSON name GET "${json}" cardDatas 0 Name)
if(NOT name STREQUAL "불꽃냥" OR NOT json MATCHES "\"attackSpeed\": 0\\.6,")
    message(FATAL_ERROR "card 0 does not read as it was saved: ${name}")
endif()

file(WRITE "${WORK}/record.json" "${json}")
execute_process(COMMAND "${SIM}" save encode "${WORK}/record.json" "${WORK}/again.txt"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "save encode failed: ${rc}")
endif()
file(READ "${save}" original)
file(READ "${WORK}/again.txt" again)
if(NOT original STREQUAL again)
    message(FATAL_ERROR "save encode did not give back the same file")
endif()

execute_process(COMMAND "${SIM}" save decode "${WORK}/record.json" RESULT_VARIABLE rc
                ERROR_VARIABLE why)
if(NOT rc EQUAL 1 OR NOT why MATCHES "record.json: ")
    message(FATAL_ERROR "decoding a file that is not a save gave ${rc}: ${why}")
endif()
