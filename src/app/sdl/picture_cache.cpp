/*
 * Serves textures of SVG pictures from two layers of cache. Get finds the picture's source text
 * and natural size, loading them on first use, turns the drawn size into a bucket, and rasterises
 * only when that picture and bucket have no entry. Sources are kept for the cache's lifetime,
 * while textures are dropped to stay within the budget, so a returned pointer should not be held
 * across later calls to Get.
 */
#include "app/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ww::sdl {
namespace {

// A width of 0 gives the picture's own size; otherwise the height follows in proportion. The
// stream reads svg in place and the loader does not close it, hence the explicit close.
SurfaceHandle RasteriseSvg(const std::string& svg, int width) {
    SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!bytes) return nullptr;
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(bytes, width, 0));
    SDL_RWclose(bytes);
    return surface;
}

}  // namespace

// Key hashes through this too, so a lookup by view finds the entry stored under an owned string.
std::size_t PictureCache::Hash::operator()(const KeyView& k) const {
    return std::hash<std::string_view>{}(k.picture) * 31 + static_cast<std::size_t>(k.bucket);
}

PictureCache::PictureCache(SDL_Renderer& renderer, const Resources& resources,
                           std::size_t budgetBytes)
    : renderer_(renderer), resources_(resources), textures_(budgetBytes) {}

int PictureCache::Bucket(float scale) {
    // Written as a negation so that NaN also lands in bucket 0. For a scale of 1.2, the logarithms
    // give about 1.30, which rounds up to bucket 2, rasterised at 1.3225.
    if (!(scale > 0)) return 0;
    // A hair of slack so a size that sits on a step does not round up past it.
    return static_cast<int>(std::ceil(std::log(scale) / std::log(kBucketStep) - 1e-3));
}

float PictureCache::BucketScale(int bucket) { return std::pow(kBucketStep, bucket); }

SDL_Texture* PictureCache::Get(std::string_view picture, Vec2 drawnPx) {
    const Source& source = SourceOf(picture);
    if (source.svg.empty()) return nullptr;
    // The more enlarged side decides: a 100x200 picture drawn at 120x200 wants 1.2, not 1.
    const float wanted = std::max(std::abs(drawnPx.x) / source.width,
                                  std::abs(drawnPx.y) / source.height);
    const float largest = static_cast<float>(kMaxSidePx) / std::max(source.width, source.height);
    const int bucket = Bucket(std::min(wanted, largest));
    // A hit may hold a null texture: failures are stored as well, so they are not retried while
    // the entry lasts.
    if (TextureHandle* hit = textures_.Find(KeyView{picture, bucket})) return hit->get();
    TextureHandle texture = Rasterise(source, BucketScale(bucket));
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
    // Four bytes a pixel, plus 64 so that even an entry without a texture counts towards the
    // budget.
    const auto cost = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 + 64;
    return textures_.Insert({std::string(picture), bucket}, std::move(texture), cost).get();
}

const PictureCache::Source& PictureCache::SourceOf(std::string_view picture) {
    if (auto found = sources_.find(picture); found != sources_.end()) return found->second;
    const std::string name(picture);
    // A failed load is stored as an empty Source, which keeps its report from repeating.
    // References into the map survive later insertions.
    return sources_.emplace(name, Load(name)).first->second;
}

PictureCache::Source PictureCache::Load(const std::string& picture) const {
    // Only a dot after the last slash counts as an extension. With no slash, rfind's npos plus 1
    // wraps to 0 and the whole name is searched.
    const bool hasExtension = picture.find('.', picture.rfind('/') + 1) != std::string::npos;
    const std::string file = hasExtension ? picture : picture + ".svg";
    const FileRead read = resources_.Read(file);
    const std::optional<std::string>& svg = read.bytes;
    if (!svg) {
        resources_.Report(file, resources_.Unread(read));
        return {};
    }
    const SurfaceHandle natural = RasteriseSvg(*svg, 0);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        resources_.Report(file, std::string("is damaged: ") + IMG_GetError());
        return {};
    }
    return {*svg, natural->w, natural->h};
}

TextureHandle PictureCache::Rasterise(const Source& source, float scale) const {
    const int width = std::max(1, static_cast<int>(std::ceil(source.width * scale)));
    const SurfaceHandle surface = RasteriseSvg(source.svg, width);
    if (!surface) return nullptr;
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace ww::sdl
