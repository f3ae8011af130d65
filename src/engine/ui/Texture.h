// A picture in memory (an SDL surface, 32-bit RGBA) with its uploaded copy for the
// renderer made on first draw. Loaded from PNG bytes or files; duplicated and saved.
// A picture decoded from bytes and drawn through a renderer that keeps textures of its own
// (a GPU's) lets its decoded pixels go once uploaded and keeps the compressed bytes, which
// are decoded again only if the pixels are asked for: the pixels are not held twice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
union pixman_image;

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Texture {
public:
    // nullptr when the bytes are not a picture SDL_image reads.
    static std::unique_ptr<Texture> FromImageBytes(std::span<const uint8_t> bytes,
                                                   std::string name = {});
    static std::unique_ptr<Texture> FromFile(const std::filesystem::path& path);
    static std::unique_ptr<Texture> Solid(int width, int height, Color color,
                                          std::string name = {});
    // Takes ownership; converts to the common pixel format.
    static std::unique_ptr<Texture> FromSurface(SurfacePtr surface, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::unique_ptr<Texture> Duplicate() const;
    // Copies pixels between textures of the same size (false when the sizes differ).
    static bool CopyPixels(const Texture& from, Texture& to);
    bool SavePng(const std::filesystem::path& path) const;

    int Width() const;
    int Height() const;
    const std::string& Name() const { return name_; }
    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // The pixels to write into (decoded again if they were let go); from then on they are the
    // picture's own and are kept.
    SDL_Surface* Surface() const;
    // Call after writing to Surface() so the next draw uploads again.
    void MarkDirty() { Changed(); }

    // The renderer's copy, uploaded on first use and after MarkDirty.
    SDL_Texture* GpuTexture(SDL_Renderer* renderer);
    // The renderer is going away and takes its textures with it: forget those copies.
    static void ForgetRenderer(SDL_Renderer* renderer);
    // The premultiplied-alpha copy the headless compositor samples (pixman's pixel
    // convention), made on first use and after a change; owned by the texture.
    pixman_image* SoftwareImage() { return SoftwareImage(0, height_); }
    // The same copy with only texel rows [rowFrom, rowTo) sure to be premultiplied: a draw
    // reads just its rows, so an atlas whose one sprite is drawn converts the bands under it
    // rather than the whole sheet on that sprite's first draw.
    pixman_image* SoftwareImage(int rowFrom, int rowTo);
    // The same texels as a picture with no alpha when none is translucent, else null:
    // pixman copies it where it would blend the other, but blends it through a fading
    // alpha only on its slow general path.
    pixman_image* OpaqueImage();
    // For a picture of white and alpha only (glyph pages), its alpha as an 8-bit mask the
    // compositor lays a solid colour through; null when the picture has any other colour.
    pixman_image* CoverageMask();
    // Drops the decoded pixels when they can be decoded again from the bytes they came from
    // (not after a write, nor while the compositor samples them); false when they stay.
    bool LetPixelsGo();
    // Whether the decoded pixels are in memory now.
    bool HoldsPixels() const { return surface_ != nullptr; }
    // Different for every texture and after every change of its pixels, so a copy made from
    // them can tell it is stale (and a new texture at a freed one's address is never taken
    // for it).
    uint64_t Version() const { return version_; }

    // The bytes this picture holds now: decoded pixels, the compositor's copies and the
    // compressed bytes it may decode again from (shared ones counted in full).
    size_t MemoryBytes() const;
    // Every texture alive, for the memory reports of benchmarks and tests.
    static void ForEachLive(const std::function<void(const Texture&)>& visit);

private:
    Texture(SurfacePtr surface, std::string name);
    void ReleaseGpu();
    // The compositor's images made anew after a change, their bands not yet filled.
    void MakeSoftwareImages();
    // The pixels for reading, decoded again from the kept bytes when they were let go.
    SDL_Surface* Pixels() const;
    static uint64_t NextVersion();
    void Changed() {
        version_ = NextVersion();
        dirty_ = true;
        softwareStale_ = true;
        coverageStale_ = true;
    }

    mutable SurfacePtr surface_;
    int width_ = 0;
    int height_ = 0;
    // The compressed bytes the pixels came from, while the pixels are still theirs; shared
    // with duplicates.
    mutable std::shared_ptr<const std::vector<uint8_t>> encoded_;
    std::string name_;
    uint64_t version_ = NextVersion();
    SDL_Renderer* gpuOwner_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    bool dirty_ = true;
    // Left unwritten when made: each band is filled before a draw reads it.
    std::unique_ptr<uint32_t[]> premultiplied_;
    size_t premultipliedTexels_ = 0;
    // Which bands of kBandRows rows of premultiplied_ hold their texels yet.
    std::vector<bool> bandReady_;
    pixman_image* softwareImage_ = nullptr;
    pixman_image* opaqueImage_ = nullptr;
    bool softwareStale_ = true;
    std::vector<uint8_t> coverage_;
    pixman_image* coverageImage_ = nullptr;
    bool coverageStale_ = true;
};

}  // namespace eng
