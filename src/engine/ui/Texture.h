// A picture in memory (an SDL surface, 32-bit RGBA) with its uploaded copy for the
// renderer made on first draw. Loaded from PNG bytes or files; duplicated and saved.
#pragma once

#include <cstdint>
#include <filesystem>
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
    SDL_Surface* Surface() const { return surface_.get(); }
    // Call after writing to Surface() so the next draw uploads again.
    void MarkDirty() { Changed(); }

    // The renderer's copy, uploaded on first use and after MarkDirty.
    SDL_Texture* GpuTexture(SDL_Renderer* renderer);
    // The renderer is going away and takes its textures with it: forget those copies.
    static void ForgetRenderer(SDL_Renderer* renderer);
    // The premultiplied-alpha copy the headless compositor samples (pixman's pixel
    // convention), made on first use and after a change; owned by the texture.
    pixman_image* SoftwareImage();
    // The same texels as a picture with no alpha when none is translucent, else null:
    // pixman copies it where it would blend the other, but blends it through a fading
    // alpha only on its slow general path.
    pixman_image* OpaqueImage();
    // For a picture of white and alpha only (glyph pages), its alpha as an 8-bit mask the
    // compositor lays a solid colour through; null when the picture has any other colour.
    pixman_image* CoverageMask();
    // Different for every texture and after every change of its pixels, so a copy made from
    // them can tell it is stale (and a new texture at a freed one's address is never taken
    // for it).
    uint64_t Version() const { return version_; }

private:
    Texture(SurfacePtr surface, std::string name);
    void ReleaseGpu();
    static uint64_t NextVersion();
    void Changed() {
        version_ = NextVersion();
        dirty_ = true;
        softwareStale_ = true;
        coverageStale_ = true;
    }

    SurfacePtr surface_;
    std::string name_;
    uint64_t version_ = NextVersion();
    SDL_Renderer* gpuOwner_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    bool dirty_ = true;
    std::vector<uint32_t> premultiplied_;
    pixman_image* softwareImage_ = nullptr;
    pixman_image* opaqueImage_ = nullptr;
    bool softwareStale_ = true;
    std::vector<uint8_t> coverage_;
    pixman_image* coverageImage_ = nullptr;
    bool coverageStale_ = true;
};

}  // namespace eng
