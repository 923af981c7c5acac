// Small value types shared by the scene, animations and collisions: vectors and colours.
#pragma once

#include <cmath>

namespace ww {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 XY() const { return {x, y}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(Color, Color) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f,
                (hex & 0xff) / 255.0f, alpha};
    }
};

// Position, uniform-free scale and rotation (degrees about z) of a node in its parent's space.
struct Transform2D {
    Vec3 position;
    Vec2 scale{1, 1};
    float rotationDeg = 0;

    // Maps a point given in this transform's local space into the parent space.
    Vec3 Apply(Vec3 local) const {
        const float rad = rotationDeg * 3.14159265358979f / 180.0f;
        // Most nodes are not turned; cos(±0) is 1 and sin(±0) is ±0, so skipping them is exact.
        const float c = rad == 0 ? 1 : std::cos(rad), s = rad == 0 ? rad : std::sin(rad);
        const float lx = local.x * scale.x, ly = local.y * scale.y;
        return {position.x + lx * c - ly * s, position.y + lx * s + ly * c, position.z + local.z};
    }
};

}  // namespace ww
