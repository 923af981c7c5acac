// The game's SVG pictures as textures, rasterised by SDL_image at about the size they are
// drawn, so they stay sharp on any window. Sizes fall into buckets about 15% apart: a
// picture drawn a little larger or smaller reuses its texture, and one that grows or
// shrinks further is rasterised again. A missing picture is reported once and drawn as
// nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/sdl/lru_cache.h"
#include "app/sdl/sdl_handles.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace ww::sdl {

class PictureCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 128u << 20;
    static constexpr float kBucketStep = 1.15f;
    static constexpr int kMaxSidePx = 4096;

    PictureCache(SDL_Renderer& renderer, const Resources& resources,
                 std::size_t budgetBytes = kDefaultBudgetBytes);

    // A texture of `picture` ("Sprite/cat_0") for drawing it over `drawnPx` output pixels,
    // or null when the picture cannot be had.
    SDL_Texture* Get(std::string_view picture, Vec2 drawnPx);

    // The bucket for drawing a picture `scale` times its own size, and the scale a bucket
    // is rasterised at: the smallest step at or above the drawn size.
    static int Bucket(float scale);
    static float BucketScale(int bucket);

private:
    struct Source {
        std::string svg;  // empty when the picture is missing or unreadable
        int width = 0;    // its own size
        int height = 0;
    };
    struct KeyView {
        std::string_view picture;
        int bucket;
        friend bool operator==(const KeyView&, const KeyView&) = default;
    };
    struct Key {
        std::string picture;
        int bucket;
        KeyView View() const { return {picture, bucket}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.View()); }
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return View(a) == View(b); }
        static KeyView View(const KeyView& k) { return k; }
        static KeyView View(const Key& k) { return k.View(); }
        static std::string_view View(std::string_view s) { return s; }
        static std::string_view View(const std::string& s) { return s; }
    };

    const Source& SourceOf(std::string_view picture);
    Source Load(const std::string& picture) const;
    TextureHandle Rasterise(const Source& source, float scale) const;

    SDL_Renderer& renderer_;
    const Resources& resources_;
    std::unordered_map<std::string, Source, Hash, Equal> sources_;
    LruCache<Key, TextureHandle, Hash, Equal> textures_;
};

}  // namespace ww::sdl
