# The window front end: `whiskerwall` on SDL2, its window tests, and the render benchmark.
# Included by the top-level CMakeLists when src/app/sdl exists.

find_package(SDL2 2.26 REQUIRED CONFIG)
# Debian's SDL2_image config carries no real version, so the helpers are found by name.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(Fontconfig REQUIRED)

# Everything but main() is a library, so the tests and the benchmark draw with the same code.
whiskerwall_sources(SDL_FRONT_END_SOURCES src/app/sdl)
list(FILTER SDL_FRONT_END_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(whiskerwall_sdl STATIC ${SDL_FRONT_END_SOURCES})
target_link_libraries(whiskerwall_sdl PUBLIC whiskerwall_game SDL2::SDL2 SDL2_image::SDL2_image
                      SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer Fontconfig::Fontconfig)

add_executable(whiskerwall src/app/sdl/main.cpp)
target_link_libraries(whiskerwall PRIVATE whiskerwall_sdl)

if(WHISKERWALL_TESTS)
    enable_testing()
    # Checks that a screenshot is a real picture.
    add_executable(whiskerwall-png-check tests/window/png_check.cpp)
    target_link_libraries(whiskerwall-png-check PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
    set(WINDOW_TEST_WORK "${CMAKE_BINARY_DIR}/window-tests")
    # The game opens in a window on a virtual screen, is touched once (which passes a title
    # screen), plays 60 frames and writes a PNG that must show the main screen. Skipped (77)
    # where xvfb-run is missing.
    add_test(NAME window.main_screen_screenshot
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/screenshot_test.sh
                $<TARGET_FILE:whiskerwall> $<TARGET_FILE:whiskerwall-png-check>
                ${WINDOW_TEST_WORK}/main --size 540x960 --
                --frames 60 --tap-at 540,960@30)
    # A scripted tap and a resized, letterboxed window still give a full picture.
    add_test(NAME window.letterboxed_with_tap
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/screenshot_test.sh
                $<TARGET_FILE:whiskerwall> $<TARGET_FILE:whiskerwall-png-check>
                ${WINDOW_TEST_WORK}/wide --letterboxed --
                --frames 40 --window 800x600 --tap-at 540,960@20)
    # Phones from 9:16 to 9:21 and a 3:4 tablet: the game reaches every edge, no bar anywhere.
    set(FILLED_SHAPES 9x16:540x960 9x19.5:540x1170 9x21:540x1260 3x4:768x1024)
    set(FILLED_SHAPE_TESTS)
    foreach(shape IN LISTS FILLED_SHAPES)
        string(REPLACE ":" ";" parts ${shape})
        list(GET parts 0 name)
        list(GET parts 1 size)
        add_test(NAME window.fills_${name}
            COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/screenshot_test.sh
                    $<TARGET_FILE:whiskerwall> $<TARGET_FILE:whiskerwall-png-check>
                    ${WINDOW_TEST_WORK}/fills_${name} --size ${size} --filled --
                    --frames 40 --window ${size} --tap-at 540,960@20)
        list(APPEND FILLED_SHAPE_TESTS window.fills_${name})
    endforeach()
    # Sanitizer builds: the system's GL driver and D-Bus keep a few allocations to the end
    # and are unloaded before LeakSanitizer looks, so their leaks cannot be told apart or
    # suppressed; leak checking of the front end's own code is left to window_tests.
    # A picture and the music deleted: both named once on standard error, the rest drawn.
    add_test(NAME window.damaged_assets
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/assets/window_damaged_assets.sh
                $<TARGET_FILE:whiskerwall> $<TARGET_FILE:whiskerwall-png-check>
                ${CMAKE_BINARY_DIR}/assets ${WINDOW_TEST_WORK}/damaged-assets)
    # One save on a new day, opened three times: three different sets of daily offers.
    add_test(NAME window.daily_offers_differ_per_launch
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/daily_offers_test.sh
                $<TARGET_FILE:whiskerwall> $<TARGET_FILE:whiskerwall-sim>
                ${WINDOW_TEST_WORK}/daily-offers)
    set_tests_properties(window.main_screen_screenshot window.letterboxed_with_tap
                         window.damaged_assets window.daily_offers_differ_per_launch
                         ${FILLED_SHAPE_TESTS} PROPERTIES
        LABELS window SKIP_RETURN_CODE 77 TIMEOUT 120
        ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
endif()

if(WHISKERWALL_BENCH)
    add_executable(whiskerwall-render-bench bench/render_bench.cpp)
    target_link_libraries(whiskerwall-render-bench PRIVATE whiskerwall_sdl benchmark::benchmark)
endif()

# Runs once the whole top-level file is read, when the targets made after this file exist:
# the game finds its assets (with the generated sounds) beside it; the render benchmark has
# its own main and needs SDL, so it leaves the engine benchmark that globs bench/; the
# window unit tests (tests/window/*_test.cpp) test this front end's code, so they link it.
function(whiskerwall_sdl_wire_up)
    if(TARGET whiskerwall_assets)
        add_dependencies(whiskerwall whiskerwall_assets)
    endif()
    if(TARGET whiskerwall-bench)
        get_target_property(sources whiskerwall-bench SOURCES)
        list(FILTER sources EXCLUDE REGEX "/render_bench\\.cpp$")
        set_property(TARGET whiskerwall-bench PROPERTY SOURCES ${sources})
    endif()
    if(TARGET window_tests)
        target_link_libraries(window_tests PRIVATE whiskerwall_sdl)
    endif()
endfunction()
cmake_language(DEFER CALL whiskerwall_sdl_wire_up)
