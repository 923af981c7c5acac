// Collision layer numbers the game gives names to.
#pragma once

namespace ww {

inline constexpr int kCatLayer = 8;  // cats on the board, picked up by the finger
inline constexpr int kEnemyLayer = 9;  // enemies on the path: the range and splash queries
inline constexpr int kBulletLayer = 10;  // cats' projectiles in flight

}  // namespace ww
