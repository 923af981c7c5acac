// Boost's settings for clang in the browser build, less 128-bit integers: WebAssembly has
// 64-bit arithmetic but no 128-bit, so big integers work in 32-bit limbs there, and keep
// the alignment every other value of the game has.
#pragma once

#include <boost/config/compiler/clang.hpp>

#undef BOOST_HAS_INT128
