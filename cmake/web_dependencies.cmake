# The header-only libraries for the browser build. Emscripten looks for packages in its own
# sysroot, and the system's /usr/include cannot be put on its path (glibc's headers would
# shadow the sysroot's), so only the two libraries' folders are linked into the build tree.
set(WHISKERWALL_SYSTEM_INCLUDE "/usr/include" CACHE PATH
    "Where the system keeps nlohmann/json.hpp and boost/")
set(web_include "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${web_include}")
foreach(library nlohmann boost)
    if(NOT EXISTS "${WHISKERWALL_SYSTEM_INCLUDE}/${library}")
        message(FATAL_ERROR "${WHISKERWALL_SYSTEM_INCLUDE}/${library} is missing; run scripts/setup")
    endif()
    file(CREATE_LINK "${WHISKERWALL_SYSTEM_INCLUDE}/${library}" "${web_include}/${library}"
         SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_include}")
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE "${web_include}")

# The C++ library of this Emscripten (libc++ 13) keeps coroutines under std::experimental;
# a small header puts them where C++20 code looks for them. A coroutine that hands over to
# the next one does so by a tail call, which WebAssembly has as a feature to switch on
# (Chrome 112, Firefox 121, Safari 18.2 and later run it). Exceptions are caught (the game
# reads damaged files through nlohmann's exceptions), which Emscripten leaves off by default.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/src/app/web/compat")
add_compile_definitions(BOOST_COMPILER_CONFIG="boost_compiler.hpp")
