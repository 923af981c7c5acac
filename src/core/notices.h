// The "other" texts of the notices the game shows about the player's save and its files.
#pragma once

namespace ww {

inline constexpr int kNoticeSaveFailed = 40;      // a save could not be written
inline constexpr int kNoticeRestoredBackup = 41;  // the save was damaged; its backup loaded
inline constexpr int kNoticeStartedFresh = 42;    // nothing readable: a new game
inline constexpr int kNoticeRepaired = 43;        // damaged parts of the save put right
inline constexpr int kNoticeGameFiles = 44;       // game files missing or damaged (named after it)

}  // namespace ww
