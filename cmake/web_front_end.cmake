# The browser front end: the game as a web page (index.html, whiskerwall.js, whiskerwall.wasm
# and whiskerwall.data, the packed assets) in WHISKERWALL_WEB_OUTPUT. Included by the
# top-level CMakeLists in an Emscripten build; scripts/web drives it.

set(WHISKERWALL_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH
    "Where the page is written")
set(WHISKERWALL_SOUND_FOLDER "" CACHE PATH
    "The synthesised clips (Sound/*.wav of a native build) packed with the page")
if(NOT IS_DIRECTORY "${WHISKERWALL_SOUND_FOLDER}")
    message(FATAL_ERROR "WHISKERWALL_SOUND_FOLDER must name the native build's assets/Sound")
endif()

# The page's own code; the screen fit, the pixel frames, the fill shapes and the node names
# by which the page's test finds buttons come with the engine.
whiskerwall_sources(WEB_SOURCES src/app/web)
add_executable(whiskerwall-web ${WEB_SOURCES})
target_link_libraries(whiskerwall-web PRIVATE whiskerwall_game)

# The assets as the page reads them from its packed file system: the game's files and the clips.
set(page_assets "${CMAKE_BINARY_DIR}/page-assets")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
file(GLOB sound_files CONFIGURE_DEPENDS "${WHISKERWALL_SOUND_FOLDER}/*.wav")
set(assets_stamp "${CMAKE_BINARY_DIR}/page-assets.stamp")
add_custom_command(
    OUTPUT "${assets_stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${page_assets}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/assets" "${page_assets}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${WHISKERWALL_SOUND_FOLDER}" "${page_assets}/Sound"
    COMMAND ${CMAKE_COMMAND} -E touch "${assets_stamp}"
    DEPENDS ${asset_files} ${sound_files}
    COMMENT "Gathering the page's assets")
add_custom_target(whiskerwall_page_assets DEPENDS "${assets_stamp}")
add_dependencies(whiskerwall-web whiskerwall_page_assets)

set(page_script "${CMAKE_SOURCE_DIR}/src/app/web/page/page.js")
set(page_html "${CMAKE_SOURCE_DIR}/src/app/web/page/index.html")
set_target_properties(whiskerwall-web PROPERTIES
    OUTPUT_NAME whiskerwall
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${WHISKERWALL_WEB_OUTPUT}"
    LINK_DEPENDS "${page_script};${page_html};${assets_stamp}")
target_link_options(whiskerwall-web PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=[FS,ccall,UTF8ToString]
    -lidbfs.js
    "SHELL:--pre-js ${page_script}"
    "SHELL:--preload-file ${page_assets}@/assets")
add_custom_command(TARGET whiskerwall-web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            "${page_html}" "${WHISKERWALL_WEB_OUTPUT}/index.html"
    COMMENT "Writing index.html")
