/*
 * Keeps one picture as straight-alpha RGBA pixels and derives from them the forms that drawing
 * needs: an SDL texture, a premultiplied pixman image, one without alpha and an 8-bit mask. The
 * factories all end in FromSurface, which settles the pixel format before the constructor runs.
 * Code that reads texels goes through Pixels(), which may decode them again; code that writes goes
 * through Surface(), which gives up the compressed bytes, and must follow with Changed().
 * Changed() only sets stale flags and a new version, and each derived form is brought up to date
 * when next asked for.
 */
#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_set>

#include "engine/Log.h"

namespace eng {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

namespace {
// Bytes lie in memory as R, G, B, A whatever the machine's byte order, so the loops below can
// index a texel's bytes directly, with alpha at offset 3.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
// Every live texture, so a renderer's end can drop the uploaded copies it frees.
std::unordered_set<Texture*>& LiveTextures() {
    // Holds plain pointers and owns nothing: the constructor inserts and the destructor erases, so
    // an entry lasts as long as its texture.
    static std::unordered_set<Texture*> live;
    return live;
}
}  // namespace

// Needs a non-null surface already in kFormat. The size is kept apart from the surface because it
// must outlive pixels that are let go; surface_ must stay declared before width_ and height_,
// which are read through it.
Texture::Texture(SurfacePtr surface, std::string name)
    : surface_(std::move(surface)),
      width_(surface_->w),
      height_(surface_->h),
      name_(std::move(name)) {
    LiveTextures().insert(this);
}

namespace {
SurfacePtr Decode(std::span<const uint8_t> bytes) {
    // The stream reads the caller's bytes in place, and the 1 passed to IMG_Load_RW closes it
    // whether or not decoding works. The cast to int relies on the size check in FromImageBytes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_Load_RW(rw, 1));
    if (surface && surface->format->format != kFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
    if (surface) SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    return surface;
}

// A renderer whose textures live apart from ours (a GPU's memory, or its driver's): once a
// picture is uploaded there, our decoded copy is a second one. Software renderers sample
// our pixels themselves.
bool KeepsOwnCopies(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}
}  // namespace

// Const because a second decode does not change the picture, only whether its pixels are in
// memory; surface_ and encoded_ are mutable for this.
SDL_Surface* Texture::Pixels() const {
    if (!surface_) {
        if (encoded_) surface_ = Decode(*encoded_);
        if (!surface_ || surface_->w != width_ || surface_->h != height_) {
            // The same bytes decoded once already; a failure now (memory) leaves a clear
            // picture of the right size rather than none.
            Log::Error("texture '" + name_ + "' could not be decoded again");
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kFormat));
            encoded_.reset();
        }
    }
    return surface_.get();
}

bool Texture::LetPixelsGo() {
    // The compositor's images point into the pixels: they stay while those exist.
    if (!encoded_ || softwareImage_ || opaqueImage_ || coverageImage_) return false;
    surface_.reset();
    return true;
}

// The bytes are dropped after Pixels() has had its chance to decode from them. Keeping them would
// let a later LetPixelsGo throw the caller's writes away and bring the old picture back.
SDL_Surface* Texture::Surface() const {
    SDL_Surface* s = Pixels();
    encoded_.reset();
    return s;
}

// pixman does not own texels handed to it, so the images are released here, before the members
// that hold those texels are destroyed.
Texture::~Texture() {
    ReleaseGpu();
    if (softwareImage_) pixman_image_unref(softwareImage_);
    if (opaqueImage_) pixman_image_unref(opaqueImage_);
    if (coverageImage_) pixman_image_unref(coverageImage_);
    LiveTextures().erase(this);
}

uint64_t Texture::NextVersion() {
    // Pictures may be decoded off the frame thread.
    static std::atomic<uint64_t> next{0};
    // Counts before returning, so the first version is 1 and 0 is free to mean that nothing was
    // copied yet.
    return ++next;
}

// Only forgets the pointers, since SDL frees a renderer's textures along with it; a later
// ReleaseGpu would otherwise destroy a texture that is already gone. The next GpuTexture call
// uploads afresh.
void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    for (Texture* t : LiveTextures()) {
        if (t->gpuOwner_ == renderer) {
            t->gpu_ = nullptr;
            t->gpuOwner_ = nullptr;
            t->dirty_ = true;
        }
    }
}

size_t Texture::MemoryBytes() const {
    // An opaque picture has premultipliedTexels_ at 0, so its shared pixels count once. A
    // translucent one counts its whole premultiplied buffer, even bands not yet filled. The
    // renderer's copy is not included.
    size_t bytes = premultipliedTexels_ * sizeof(uint32_t) + coverage_.size();
    if (surface_) bytes += static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h);
    if (encoded_) bytes += encoded_->size();
    return bytes;
}

void Texture::ForEachLive(const std::function<void(const Texture&)>& visit) {
    for (const Texture* t : LiveTextures()) visit(*t);
}

void Texture::ReleaseGpu() {
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

// Returns null for a null surface or a failed conversion, so the other factories can pass on what
// they have without a texture ever existing without pixels.
std::unique_ptr<Texture> Texture::FromSurface(SurfacePtr surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != kFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
        if (!surface) return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Texture>(new Texture(std::move(surface), std::move(name)));
}

std::unique_ptr<Texture> Texture::FromImageBytes(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SurfacePtr surface = Decode(bytes);
    if (!surface) {
        Log::Warning("texture '" + name + "' could not be decoded: " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(std::move(surface), std::move(name));
    // Copied so the caller's buffer may go away after the call. Only this factory sets the bytes,
    // so pictures from files or solid colours keep their pixels for good.
    if (texture)
        texture->encoded_ =
            std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    return texture;
}

std::unique_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    SurfacePtr surface(IMG_Load(path.string().c_str()));
    if (!surface) {
        Log::Warning("texture file '" + path.string() + "' could not be read: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(surface), path.stem().string());
}

std::unique_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, color.R8(), color.G8(), color.B8(), color.A8()));
    return FromSurface(std::move(surface), std::move(name));
}

// Pixels() runs before encoded_ is copied, so bytes dropped by a failed decode are not handed on.
// A later write to either picture drops only its own share of the bytes.
std::unique_ptr<Texture> Texture::Duplicate() const {
    auto copy = FromSurface(SurfacePtr(SDL_DuplicateSurface(Pixels())), name_);
    if (copy) copy->encoded_ = encoded_;
    return copy;
}

bool Texture::CopyPixels(const Texture& from, Texture& to) {
    if (from.Width() != to.Width() || from.Height() != to.Height()) return false;
    const SDL_Surface* in = from.Pixels();
    SDL_Surface* out = to.Surface();
    for (int y = 0; y < from.Height(); ++y) {
        // Goes row by row because the two surfaces may pad their rows differently; only the width
        // times 4 bytes of texels are copied.
        std::memcpy(static_cast<uint8_t*>(out->pixels) + y * out->pitch,
                    static_cast<const uint8_t*>(in->pixels) + y * in->pitch,
                    static_cast<size_t>(from.Width()) * 4);
    }
    to.Changed();
    return true;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(Pixels(), path.string().c_str()) != 0) {
        Log::Error("could not write '" + path.string() + "': " + IMG_GetError());
        return false;
    }
    return true;
}

int Texture::Width() const {
    return width_;
}
int Texture::Height() const {
    return height_;
}

Color Texture::PixelAt(int x, int y) const {
    // Outside the picture reads as clear, and SetPixel ignores such writes. This test also comes
    // before Pixels(), so a miss never causes a decode.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const SDL_Surface* in = Pixels();
    auto* row = static_cast<const uint8_t*>(in->pixels) + y * in->pitch;
    Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, in->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SDL_Surface* out = Surface();
    auto* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
    reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(out->format, c.R8(), c.G8(), c.B8(), c.A8());
    // Each call marks every derived form stale and takes a new version, so for many texels it is
    // cheaper to write through Surface() and call MarkDirty() once.
    Changed();
}

SDL_Texture* Texture::GpuTexture(SDL_Renderer* renderer) {
    // The copy belongs to one renderer at a time: drawing through another destroys it and uploads
    // again, decoding first if the pixels were let go.
    if (gpuOwner_ != renderer) ReleaseGpu();
    if (!gpu_) {
        gpu_ = SDL_CreateTextureFromSurface(renderer, Pixels());
        // gpuOwner_ is still null here, so the next draw tries again.
        if (!gpu_) return nullptr;
        gpuOwner_ = renderer;
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        dirty_ = false;
        // Asked once an upload, not every draw; a re-upload only follows a write, after which
        // the pixels are the picture's own and stay.
        if (encoded_ && KeepsOwnCopies(renderer)) LetPixelsGo();
    } else if (dirty_) {
        const SDL_Surface* in = Pixels();
        SDL_UpdateTexture(gpu_, nullptr, in->pixels, in->pitch);
        dirty_ = false;
    }
    return gpu_;
}

}  // namespace eng

namespace eng {

namespace {

// Rows converted together. A picture 100 rows high has (100 + 31) / 32 = 4 bands, the last holding
// rows 96 to 99.
constexpr int kBandRows = 32;

}  // namespace

void Texture::MakeSoftwareImages() {
    const int w = width_, h = height_;
    if (softwareStale_ || !softwareImage_) {
        const SDL_Surface* surface = Pixels();
        softwareStale_ = false;
        bool opaque = true;
        // One texel below full alpha settles the answer, so the scan stops there; only an opaque
        // picture is read to its end.
        for (int y = 0; y < h && opaque; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < w; ++x) {
                if (row[x * 4 + 3] != 255) {
                    opaque = false;
                    break;
                }
            }
        }
        uint32_t* bits = nullptr;
        int stride = 0;
        if (opaque) {
            // An opaque picture's premultiplied texels are its own RGBA bytes: pixman reads
            // the surface itself rather than a second copy of the picture.
            premultiplied_.reset();
            premultipliedTexels_ = 0;
            bandReady_ = {};
            bits = static_cast<uint32_t*>(surface->pixels);
            stride = surface->pitch;
        } else {
            // Filled band by band as draws read them.
            const size_t texels = static_cast<size_t>(w) * static_cast<size_t>(h);
            // The size never changes, so this allocates only the first time or after a spell of
            // being opaque; otherwise the buffer, and the image over it, are reused.
            if (premultipliedTexels_ != texels) {
                premultiplied_.reset(new uint32_t[texels]);
                premultipliedTexels_ = texels;
            }
            // Every band is marked unfilled, even in a reused buffer, because its old texels come
            // from before the change.
            bandReady_.assign(static_cast<size_t>((h + kBandRows - 1) / kBandRows), false);
            bits = premultiplied_.get();
            stride = w * 4;
        }
        const auto image = [&](pixman_format_code_t format) {
            pixman_image_t* made = pixman_image_create_bits(format, w, h, bits, stride);
            pixman_image_set_filter(made, PIXMAN_FILTER_NEAREST, nullptr, 0);
            pixman_image_set_repeat(made, PIXMAN_REPEAT_PAD);
            return made;
        };
        // The images stay while their texels stay where they are.
        const auto drop = [bits](pixman_image*& made, bool keep) {
            if (made && (!keep || pixman_image_get_data(made) != bits)) {
                pixman_image_unref(made);
                made = nullptr;
            }
        };
        // When a picture turns from opaque to translucent, bits moves from the surface to the
        // premultiplied buffer: both images are dropped and only softwareImage_ is made again.
        drop(softwareImage_, true);
        drop(opaqueImage_, opaque);
        if (!softwareImage_) softwareImage_ = image(PIXMAN_a8b8g8r8);
        // The x8 format tells pixman to ignore the alpha byte, so the same memory counts as having
        // no alpha.
        if (opaque && !opaqueImage_) opaqueImage_ = image(PIXMAN_x8b8g8r8);
    }
}

pixman_image* Texture::SoftwareImage(int rowFrom, int rowTo) {
    MakeSoftwareImages();
    const int w = width_, h = height_;
    // No bands means the picture is opaque and its image already complete.
    if (bandReady_.empty() || h <= 0) return softwareImage_;
    // Rows past an edge read the edge row: pixman pads with it.
    const int from = std::clamp(rowFrom, 0, h - 1);
    // At least one row is always asked for: rows -1 to 0 become 0 to 1, and a range past the
    // bottom becomes the last row.
    const int to = std::clamp(rowTo, from + 1, h);
    // Rows 30 to 34 (end excluded) touch bands 0 and 33 / 32 = 1, so rows 0 to 63 are converted.
    const int first = from / kBandRows, last = (to - 1) / kBandRows;
    const SDL_Surface* surface = nullptr;
    for (int band = first; band <= last; ++band) {
        if (bandReady_[static_cast<size_t>(band)]) continue;
        bandReady_[static_cast<size_t>(band)] = true;
        if (!surface) surface = Pixels();
        // Surfaces hold straight alpha; pixman composites premultiplied colour.
        for (int y = band * kBandRows; y < std::min(h, (band + 1) * kBandRows); ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            uint32_t* out = premultiplied_.get() + static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = row + x * 4;
                const uint32_t a = p[3];
                auto mul = [a](uint32_t c) {
                    // Divides by 255 with rounding and no division: c = 200 with a = 128 gives t =
                    // 25728, then (25728 + 100) >> 8 = 100.
                    const uint32_t t = c * a + 128;
                    return (t + (t >> 8)) >> 8;
                };
                out[x] = a == 255 ? (p[0] | p[1] << 8 | p[2] << 16 | 0xFF000000u)
                                  : (mul(p[0]) | mul(p[1]) << 8 | mul(p[2]) << 16 | a << 24);
            }
        }
    }
    return softwareImage_;
}

pixman_image* Texture::OpaqueImage() {
    // An opaque picture has no bands to fill: its image is the surface itself.
    MakeSoftwareImages();
    return opaqueImage_;
}

pixman_image* Texture::CoverageMask() {
    // A null answer is remembered too: a coloured picture is not scanned again until it changes.
    if (!coverageStale_) return coverageImage_;
    coverageStale_ = false;
    const int w = width_, h = height_;
    const SDL_Surface* surface = Pixels();
    // The stride of an 8-bit pixman image is a whole number of 32-bit words.
    const int stride = (w + 3) & ~3;
    // The size is the same at each refill, so the buffer does not move and an existing mask image
    // sees the new alphas in place.
    coverage_.resize(static_cast<size_t>(stride) * static_cast<size_t>(h));
    bool white = true;
    for (int y = 0; y < h && white; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint8_t* out = coverage_.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            // Invisible texels may hold any colour.
            if (p[3] != 0 && (p[0] & p[1] & p[2]) != 255) {
                white = false;
                break;
            }
            out[x] = p[3];
        }
    }
    if (!white) {
        // The image goes before the buffer it points into is freed.
        if (coverageImage_) pixman_image_unref(coverageImage_);
        coverageImage_ = nullptr;
        coverage_ = {};
        return nullptr;
    }
    if (!coverageImage_) {
        coverageImage_ = pixman_image_create_bits(
            PIXMAN_a8, w, h, reinterpret_cast<uint32_t*>(coverage_.data()), stride);
        pixman_image_set_filter(coverageImage_, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(coverageImage_, PIXMAN_REPEAT_PAD);
    }
    return coverageImage_;
}

}  // namespace eng
