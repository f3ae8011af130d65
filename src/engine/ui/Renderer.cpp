#include "engine/ui/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/Log.h"
#include "engine/ui/BoxBlur.h"
#include "engine/ui/FrameKeeper.h"
#include "engine/ui/Texture.h"
#include "engine/ui/TurnedQuads.h"

namespace eng {

struct Renderer::KeptCopy {
    std::vector<uint32_t> texels;
    pixman_image_t* image = nullptr;
    pixman_image_t* opaque = nullptr;  // the texels with no alpha, as Texture::OpaqueImage
    uint64_t lastUse = 0;
    KeptCopy() = default;
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy() {
        if (image) pixman_image_unref(image);
        if (opaque) pixman_image_unref(opaque);
    }
    size_t Bytes() const { return texels.size() * 4; }
    // The texels as a w x h picture, nearest sampled and padded at its edges, and as one
    // with no alpha too when its source had no translucent texel.
    bool MakeImage(int w, int h, bool opaqueSource) {
        texels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        const auto make = [&](pixman_format_code_t format) {
            pixman_image_t* made = pixman_image_create_bits(format, w, h, texels.data(), w * 4);
            if (made) {
                pixman_image_set_filter(made, PIXMAN_FILTER_NEAREST, nullptr, 0);
                pixman_image_set_repeat(made, PIXMAN_REPEAT_PAD);
            }
            return made;
        };
        image = make(PIXMAN_a8b8g8r8);
        if (image && opaqueSource) opaque = make(PIXMAN_x8b8g8r8);
        if (!image) {
            texels = {};  // counted nowhere, so held nowhere
            return false;
        }
        return true;
    }
    // The picture to blend without a fading mask, or through one.
    pixman_image_t* Source(bool masked) const { return opaque && !masked ? opaque : image; }
};

RectF RectF::Intersect(const RectF& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Letterbox::Scale() const {
    if (virtualWidth <= 0 || virtualHeight <= 0) return 1.f;
    return std::min(outputWidth / virtualWidth, outputHeight / virtualHeight);
}

RectF Letterbox::Viewport() const {
    float s = Scale();
    float w = virtualWidth * s, h = virtualHeight * s;
    return {(outputWidth - w) * 0.5f, (outputHeight - h) * 0.5f, w, h};
}

Vec2f Letterbox::OutputToVirtual(Vec2f p) const {
    RectF v = Viewport();
    float s = Scale();
    return {(p.x - v.x) / s, (p.y - v.y) / s};
}

Vec2f Letterbox::VirtualToOutput(Vec2f p) const {
    RectF v = Viewport();
    float s = Scale();
    return {v.x + p.x * s, v.y + p.y * s};
}

namespace {
// Kept copies go after a few seconds undrawn, or at once past a few full screens of them.
constexpr uint64_t kCopyKeepFrames = 120;
constexpr size_t kCopyBudgetBytes = size_t{32} << 20;

uint32_t TintRgb(Color tint) {
    return tint.R8() | tint.G8() << 8 | static_cast<uint32_t>(tint.B8()) << 16;
}

uint32_t FloatBits(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Multiplies each colour channel of w x h texels by the tint's; in may be out. Premultiplied
// texels stay premultiplied: each colour channel only shrinks.
void TintTexels(const uint32_t* in, int inStride, uint32_t* out, int outStride, int w, int h,
                Color tint) {
    const uint32_t r = tint.R8(), g = tint.G8(), b = tint.B8();
    const auto mul = [](uint32_t v, uint32_t by) {
        const uint32_t t = v * by + 128;
        return (t + (t >> 8)) >> 8;
    };
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = in + static_cast<size_t>(y) * inStride;
        uint32_t* to = out + static_cast<size_t>(y) * outStride;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = from[x];
            to[x] = mul(p & 0xFF, r) | mul(p >> 8 & 0xFF, g) << 8 | mul(p >> 16 & 0xFF, b) << 16 |
                    (p & 0xFF000000u);
        }
    }
}

// The one premultiplied texel that every pixel centre of a draw samples, when all of them
// sample the same colour: such a draw (a dimmer or a panel stretched from a plain sprite)
// is a solid fill, which pixman blends several times faster than a picture through a mask.
// Sampled texels [u0, u1] x [v0, v1], inclusive and clamped as the padded picture is; only
// small spans are looked at, since plain sprites are small and a large one rarely plain.
std::optional<uint32_t> PlainTexel(pixman_image_t* soft, int u0, int u1, int v0, int v1) {
    if (!soft) return std::nullopt;
    const int tw = pixman_image_get_width(soft), th = pixman_image_get_height(soft);
    u0 = std::clamp(u0, 0, tw - 1), u1 = std::clamp(u1, 0, tw - 1);
    v0 = std::clamp(v0, 0, th - 1), v1 = std::clamp(v1, 0, th - 1);
    constexpr long kMostTexels = 64 * 64;
    if (tw <= 0 || th <= 0 || long{u1 - u0 + 1} * (v1 - v0 + 1) > kMostTexels) return std::nullopt;
    const int stride = pixman_image_get_stride(soft) / 4;
    const uint32_t* texels = pixman_image_get_data(soft);
    // The first row texel by texel, then every other row against it whole: most draws that
    // get here are plain, so every texel is looked at, and a row compared at once costs a
    // fraction of one compared a texel at a time.
    const uint32_t* top = texels + static_cast<size_t>(v0) * stride + u0;
    const uint32_t first = top[0];
    const int span = u1 - u0 + 1;
    for (int u = 1; u < span; ++u)
        if (top[u] != first) return std::nullopt;
    for (int v = v0 + 1; v <= v1; ++v)
        if (std::memcmp(texels + static_cast<size_t>(v) * stride + u0, top,
                        static_cast<size_t>(span) * 4) != 0)
            return std::nullopt;
    return first;
}

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("video could not start: ") + SDL_GetError());
        return false;
    }
    return true;
}
}  // namespace

Renderer::Renderer() : keeper_(std::make_unique<FrameKeeper>(*this)) {}

void Renderer::BeginFrame() {
    // Only the compositor's output is kept between frames: a window's is presented away.
    // Drawn whole, the draws go straight to the output, unnoted.
    if (!targetImage_ || !retainFrames_) {
        lastRedrawn_ = static_cast<long>(OutputWidth()) * OutputHeight();
        return;
    }
    recording_ = true;
    keeper_->Begin();
}

void Renderer::EndFrame() {
    if (!recording_) return;
    recording_ = false;
    keeper_->End();
}

void Renderer::SetRetainFrames(bool on) {
    retainFrames_ = on;
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width,
                                                   int height) {
    if (!InitVideo()) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!r->window_) {
        Log::Error(std::string("window could not open: ") + SDL_GetError());
        return nullptr;
    }
    r->renderer_ =
        SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        Log::Error(std::string("renderer could not start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height, HeadlessDraw draw) {
    // A software renderer over a plain surface needs no video driver at all.
    std::unique_ptr<Renderer> r(new Renderer());
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->target_) {
        Log::Error(std::string("offscreen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    if (draw == HeadlessDraw::Composited) {
        r->targetImage_ =
            pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height,
                                     static_cast<uint32_t*>(r->target_->pixels), r->target_->pitch);
        r->targetSwapped_ =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height,
                                     static_cast<uint32_t*>(r->target_->pixels), r->target_->pitch);
        if (!r->targetImage_ || !r->targetSwapped_) {
            Log::Error("offscreen surface could not be shared with the compositor");
            return nullptr;
        }
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
    if (!r->renderer_) {
        Log::Error(std::string("software renderer could not start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    if (renderer_) {
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    for (pixman_image_t* mask : alphaMasks_)
        if (mask) pixman_image_unref(mask);
    if (targetImage_) pixman_image_unref(targetImage_);
    if (targetSwapped_) pixman_image_unref(targetSwapped_);
    if (target_) SDL_FreeSurface(target_);
}

int Renderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Letterbox Renderer::Mapping() const {
    Letterbox l;
    l.outputWidth = OutputWidth();
    l.outputHeight = OutputHeight();
    return l;
}

void Renderer::Clear(Color c) {
    clip_.reset();
    AgeCopies();
    if (recording_) {
        keeper_->NoteClear(c);
        return;
    }
    keeper_->Touched();
    if (target_) {
        SDL_RenderFlush(renderer_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_FillRect(target_, nullptr,
                     SDL_MapRGBA(target_->format, c.R8(), c.G8(), c.B8(), c.A8()));
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(renderer_);
}

void Renderer::SetClip(std::optional<RectF> clip) {
    clip_ = clip;
    // Composited rectangles clip themselves; SDL hears of it only when triangles are drawn.
    if (targetImage_) return;
    ApplySdlClip();
}

void Renderer::ApplySdlClip() {
    const std::optional<RectF>& clip = clip_;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::lround(clip->x)), y0 = static_cast<int>(std::lround(clip->y));
    int x1 = static_cast<int>(std::lround(clip->x + clip->w)),
        y1 = static_cast<int>(std::lround(clip->y + clip->h));
    // An empty clip would mean "no clip" to SDL; keep it empty with a 0-size rect off-screen.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    if (recording_) {
        keeper_->NoteTriangles(texture, vertices);
        return;
    }
    keeper_->Touched();
    if (targetImage_ && AreCompositedQuads(texture, vertices.data(), vertices.size())) {
        // Queued SDL commands must land first to keep the drawing order.
        SDL_RenderFlush(renderer_);
        RectF area{0, 0, static_cast<float>(target_->w), static_cast<float>(target_->h)};
        if (clip_) area = area.Intersect(*clip_);
        const PixelBox box = CentresWithin(area, target_->w, target_->h);
        if (box.x0 < box.x1 && box.y0 < box.y1)
            CompositeQuads(static_cast<uint32_t*>(target_->pixels), target_->pitch / 4, {box},
                           texture, vertices.data(), vertices.size());
        return;
    }
    if (targetImage_) ApplySdlClip();
    SDL_Texture* gpu = texture ? texture->GpuTexture(renderer_) : nullptr;
    size_t n = vertices.size();
    xy_.resize(n * 2);
    uv_.resize(n * 2);
    colors_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        xy_[i * 2] = v.pos.x;
        xy_[i * 2 + 1] = v.pos.y;
        uv_[i * 2] = v.uv.x;
        uv_[i * 2 + 1] = v.uv.y;
        SDL_Color c{v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()};
        std::memcpy(&colors_[i], &c, sizeof(c));
    }
    SDL_RenderGeometryRaw(renderer_, gpu, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<SDL_Color*>(colors_.data()), sizeof(int), uv_.data(),
                          2 * sizeof(float), static_cast<int>(n), nullptr, 0, 0);
}

void Renderer::FillRect(const RectF& rect, Color c) {
    if (recording_) {
        keeper_->NoteFill(rect, c);
        return;
    }
    keeper_->Touched();
    if (targetImage_) {
        BlitToTarget(nullptr, {}, rect, c);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::DrawRect(Texture* texture, const RectF& uv, const RectF& dst, Color c) {
    if (recording_) {
        keeper_->NoteRect(texture, uv, dst, c);
        return;
    }
    keeper_->Touched();
    if (targetImage_) {
        BlitToTarget(texture, uv, dst, c);
        return;
    }
    if (!texture) {
        FillRect(dst, c);
        return;
    }
    SDL_Texture* gpu = texture->GpuTexture(renderer_);
    if (!gpu) return;
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    int flip = SDL_FLIP_NONE;
    RectF u = uv;
    if (u.w < 0) {
        u.x += u.w;
        u.w = -u.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (u.h < 0) {
        u.y += u.h;
        u.h = -u.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_Rect src{static_cast<int>(std::lround(u.x * tw)), static_cast<int>(std::lround(u.y * th)),
                 static_cast<int>(std::lround(u.w * tw)), static_cast<int>(std::lround(u.h * th))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_SetTextureColorMod(gpu, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(gpu, c.A8());
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, gpu, &src, &d);
    } else {
        SDL_RenderCopyExF(renderer_, gpu, &src, &d, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Renderer::BlitToTarget(Texture* texture, const RectF& uv, const RectF& dst, Color c) {
    if (c.a <= 0.f || dst.w <= 0.f || dst.h <= 0.f) return;
    // Queued SDL commands (triangles) must land first to keep the drawing order.
    SDL_RenderFlush(renderer_);
    RectF area{0, 0, static_cast<float>(target_->w), static_cast<float>(target_->h)};
    if (clip_) area = area.Intersect(*clip_);
    // Pixel centres inside the destination: the same coverage rule as SDL's fills.
    int x0 = std::max(static_cast<int>(std::ceil(dst.x - 0.5f)),
                      static_cast<int>(std::ceil(area.x - 0.5f)));
    int y0 = std::max(static_cast<int>(std::ceil(dst.y - 0.5f)),
                      static_cast<int>(std::ceil(area.y - 0.5f)));
    int x1 = std::min(static_cast<int>(std::ceil(dst.x + dst.w - 0.5f)),
                      static_cast<int>(std::ceil(area.x + area.w - 0.5f)));
    int y1 = std::min(static_cast<int>(std::ceil(dst.y + dst.h - 0.5f)),
                      static_cast<int>(std::ceil(area.y + area.h - 0.5f)));
    if (x0 >= x1 || y0 >= y1) return;
    const int w = x1 - x0, h = y1 - y0;
    const uint16_t ma = static_cast<uint16_t>(c.A8() * 257);
    if (!texture) {
        // Premultiplied, as pixman takes colours.
        const auto pre = [ma](uint8_t v) { return static_cast<uint16_t>(v * 257u * ma / 65535u); };
        const pixman_box32_t box{x0, y0, x1, y1};
        if (ma == 0xFFFF) {
            const pixman_color_t colour{pre(c.R8()), pre(c.G8()), pre(c.B8()), ma};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, targetImage_, &colour, 1, &box);
            return;
        }
        // pixman blends a solid colour over its own channel order in SIMD but over this one
        // only through its general path, several times slower; a blend treats every channel
        // alike, so it goes over the same pixels read in that order, red and blue swapped.
        const pixman_color_t swapped{pre(c.B8()), pre(c.G8()), pre(c.R8()), ma};
        pixman_image_fill_boxes(PIXMAN_OP_OVER, targetSwapped_, &swapped, 1, &box);
        return;
    }
    // Destination pixel centres map to texels: u = u0 + (x - dst.x) * du, in source pixels.
    const float tw = static_cast<float>(texture->Width()),
                th = static_cast<float>(texture->Height());
    const float du = uv.w * tw / dst.w, dv = uv.h * th / dst.h;
    const float tu = uv.x * tw - dst.x * du, tv = uv.y * th - dst.y * dv;
    const bool unscaled = std::fabs(du - 1.f) < 1e-5f && std::fabs(dv - 1.f) < 1e-5f;
    // The texel rows the pixel centres of rows [y0, y1) sample, a texel of margin either way.
    const float va = tv + dv * (static_cast<float>(y0) + 0.5f),
                vb = tv + dv * (static_cast<float>(y1) - 0.5f);
    const int row0 = static_cast<int>(std::floor(std::min(va, vb))) - 1,
              row1 = static_cast<int>(std::floor(std::max(va, vb))) + 2;
    // Where the picture's pixels start for pixman, for an image holding the texels from
    // (ox, oy) on: a texel-for-pixel draw goes untransformed at a whole offset (the nearest
    // texel of every pixel centre, as the transform picks it), which takes pixman's plain
    // SIMD loops and spares it the transformed-extent work per call; anything scaled or
    // mirrored goes through a nearest-sampling transform.
    const auto place = [&](pixman_image_t* image, int ox, int oy, int& sx, int& sy) {
        if (unscaled) {
            pixman_image_set_transform(image, nullptr);
            const auto texel = [](float offset) {
                return pixman_fixed_to_int(pixman_double_to_fixed(offset) + pixman_fixed_1 / 2 -
                                           pixman_fixed_e);
            };
            sx = x0 + texel(tu) - ox;
            sy = y0 + texel(tv) - oy;
            return;
        }
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(du);
        t.matrix[0][2] = pixman_double_to_fixed(static_cast<double>(tu) - ox);
        t.matrix[1][1] = pixman_double_to_fixed(dv);
        t.matrix[1][2] = pixman_double_to_fixed(static_cast<double>(tv) - oy);
        pixman_image_set_transform(image, &t);
        sx = x0;
        sy = y0;
    };
    int sx = 0, sy = 0;
    if (pixman_image_t* coverage = texture->CoverageMask()) {
        // White and alpha only (glyph pages): the tint is a solid colour laid through the
        // picture's coverage, one pass and no tinted copy. Its channels carry the alpha too:
        // pixman takes premultiplied colours.
        const auto channel = [ma](uint8_t v) {
            return static_cast<uint16_t>(v * 257u * ma / 65535u);
        };
        const pixman_color_t tint{channel(c.R8()), channel(c.G8()), channel(c.B8()), ma};
        place(coverage, 0, 0, sx, sy);
        pixman_image_t* colour = pixman_image_create_solid_fill(&tint);
        pixman_image_composite32(PIXMAN_OP_OVER, colour, coverage, targetImage_, 0, 0, sx, sy, x0,
                                 y0, w, h);
        pixman_image_unref(colour);
        return;
    }
    const bool tinted = c.R8() != 255 || c.G8() != 255 || c.B8() != 255;
    if (!unscaled || tinted) {
        // The texels the pixel centres sample: u = tu + du * (x + 0.5), nearest, for x in
        // [x0, x1); a scaled span is widened by a hair either way, since pixman's fixed point
        // may round a centre on a texel edge to either side.
        const auto sampled = [unscaled](float t, float d, int p0, int p1, int& lo, int& hi) {
            if (unscaled) {
                const int at = pixman_fixed_to_int(pixman_double_to_fixed(t) + pixman_fixed_1 / 2 -
                                                   pixman_fixed_e);
                lo = p0 + at;
                hi = p1 - 1 + at;
                return;
            }
            constexpr double kHair = 1e-3;
            double a = t + d * (p0 + 0.5), b = t + d * (p1 - 0.5);
            if (a > b) std::swap(a, b);
            lo = static_cast<int>(std::floor(a - kHair));
            hi = static_cast<int>(std::floor(b + kHair));
        };
        int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        sampled(tu, du, x0, x1, u0, u1);
        sampled(tv, dv, y0, y1, v0, v1);
        if (std::optional<uint32_t> texel =
                PlainTexel(texture->SoftwareImage(row0, row1), u0, u1, v0, v1)) {
            // The same products the tinted copy and the alpha mask would make, so the fill
            // lands on the very pixels the picture would.
            uint32_t r = *texel & 0xFF, g = *texel >> 8 & 0xFF, b = *texel >> 16 & 0xFF,
                     a = *texel >> 24;
            if (tinted) r = MulUn8(r, c.R8()), g = MulUn8(g, c.G8()), b = MulUn8(b, c.B8());
            if (ma != 0xFFFF) {
                const uint32_t m = c.A8();
                r = MulUn8(r, m), g = MulUn8(g, m), b = MulUn8(b, m), a = MulUn8(a, m);
            }
            if ((r | g | b | a) == 0) return;
            const auto wide = [](uint32_t v) { return static_cast<uint16_t>(v * 257); };
            const pixman_box32_t box{x0, y0, x1, y1};
            // Over the pixels read red and blue swapped, as the solid fills above.
            const pixman_color_t swapped{wide(b), wide(g), wide(r), wide(a)};
            pixman_image_fill_boxes(PIXMAN_OP_OVER, targetSwapped_, &swapped, 1, &box);
            return;
        }
    }
    pixman_image_t* mask = ma == 0xFFFF ? nullptr : AlphaMask(c.A8());
    if (!unscaled) {
        // A still picture drawn scaled is composited from its kept copy at that size: an
        // untransformed blend costs pixman a fraction of a transformed one per call and pixel.
        int cx = 0, cy = 0;
        if (KeptCopy* copy = Scaled(*texture, uv, dst, c, cx, cy)) {
            pixman_image_composite32(PIXMAN_OP_OVER, copy->Source(mask), mask, targetImage_,
                                     x0 - cx, y0 - cy, 0, 0, x0, y0, w, h);
            return;
        }
    }
    pixman_image_t* src = nullptr;
    int ox = 0, oy = 0;
    if (!tinted) {
        src = texture->SoftwareImage(row0, row1);
        if (pixman_image_t* opaque = mask ? nullptr : texture->OpaqueImage()) src = opaque;
    } else {
        // A tint multiplies each colour channel. pixman has no fast path for that (a
        // component-alpha mask over a scaled picture), so the texels this rectangle reads
        // are tinted once into a copy kept while it is drawn, and blended as a plain picture.
        const auto span = [](float a, float b, float size, int& lo, int& hi) {
            // One texel of margin: nearest sampling at the rectangle's edge may round out.
            lo = std::max(0, static_cast<int>(std::floor(std::min(a, b) * size)) - 1);
            hi = std::min(static_cast<int>(size),
                          static_cast<int>(std::ceil(std::max(a, b) * size)) + 1);
        };
        int rx1 = 0, ry1 = 0;
        span(uv.x, uv.x + uv.w, tw, ox, rx1);
        span(uv.y, uv.y + uv.h, th, oy, ry1);
        if (ox >= rx1 || oy >= ry1) return;
        if (KeptCopy* region = Tinted(*texture, ox, oy, rx1, ry1, c)) src = region->Source(mask);
    }
    if (!src) return;
    place(src, ox, oy, sx, sy);
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, targetImage_, sx, sy, 0, 0, x0, y0, w, h);
}

size_t Renderer::CopyKeyHash::operator()(const CopyKey& k) const {
    uint64_t h = k.version * 0x9E3779B97F4A7C15ull;
    h = (h ^ (uint64_t{k.rgb} << 1 | uint64_t{k.scaled})) * 0x100000001B3ull;
    for (uint32_t v : k.shape) h = (h ^ v) * 0x100000001B3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

Renderer::KeptCopy* Renderer::Tinted(Texture& texture, int x0, int y0, int x1, int y1, Color tint) {
    const CopyKey key{texture.Version(),
                      TintRgb(tint),
                      false,
                      {uint32_t(x0), uint32_t(y0), uint32_t(x1 - x0), uint32_t(y1 - y0)}};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second->lastUse = frame_;
        return it->second.get();
    }
    pixman_image_t* soft = texture.SoftwareImage(y0, y1);
    if (!soft) return nullptr;
    const int stride = pixman_image_get_stride(soft) / 4;
    const uint32_t* texels = pixman_image_get_data(soft) + static_cast<size_t>(y0) * stride + x0;
    auto region = std::make_unique<KeptCopy>();
    const int w = x1 - x0, h = y1 - y0;
    if (!region->MakeImage(w, h, texture.OpaqueImage() != nullptr)) return nullptr;
    TintTexels(texels, stride, region->texels.data(), w, w, h, tint);
    region->lastUse = frame_;
    copyBytes_ += region->Bytes();
    return copies_.emplace(key, std::move(region)).first->second.get();
}

Renderer::KeptCopy* Renderer::Scaled(Texture& texture, const RectF& uv, const RectF& dst,
                                     Color tint, int& ox, int& oy) {
    // Which texels land on which pixels depends on the destination's place only through its
    // fraction of a pixel; a copy drawn whole pixels away is the same picture.
    const float fx = dst.x - std::floor(dst.x), fy = dst.y - std::floor(dst.y);
    const CopyKey key{texture.Version(),
                      TintRgb(tint),
                      true,
                      {FloatBits(uv.x), FloatBits(uv.y), FloatBits(uv.w), FloatBits(uv.h),
                       FloatBits(dst.w), FloatBits(dst.h), FloatBits(fx), FloatBits(fy)}};
    // The pixels the copy covers, by the draw's coverage rule, as if dst began at (fx, fy).
    const int cx0 = static_cast<int>(std::ceil(fx - 0.5f)),
              cx1 = static_cast<int>(std::ceil(fx + dst.w - 0.5f));
    const int cy0 = static_cast<int>(std::ceil(fy - 0.5f)),
              cy1 = static_cast<int>(std::ceil(fy + dst.h - 0.5f));
    ox = static_cast<int>(std::floor(dst.x)) + cx0;
    oy = static_cast<int>(std::floor(dst.y)) + cy0;
    const int w = cx1 - cx0, h = cy1 - cy0;
    // A picture filling much of the budget alone is drawn transformed instead.
    if (w <= 0 || h <= 0 || size_t(w) * size_t(h) * 4 > kCopyBudgetBytes / 4) return nullptr;
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second->lastUse = frame_;
        return it->second.get();
    }
    const size_t hash = CopyKeyHash{}(key);
    const auto seen = [&](const std::pair<size_t, CopyKey>& s) {
        return s.first == hash && s.second == key;
    };
    if (std::none_of(seenScaledBefore_.begin(), seenScaledBefore_.end(), seen)) {
        seenScaled_.emplace_back(hash, key);
        return nullptr;
    }
    // The copy samples the whole of uv's rows, a texel of margin either way.
    const float th0 = static_cast<float>(texture.Height());
    pixman_image_t* soft =
        texture.SoftwareImage(static_cast<int>(std::floor(std::min(uv.y, uv.y + uv.h) * th0)) - 1,
                              static_cast<int>(std::ceil(std::max(uv.y, uv.y + uv.h) * th0)) + 1);
    auto made = std::make_unique<KeptCopy>();
    if (!soft || !made->MakeImage(w, h, texture.OpaqueImage() != nullptr)) return nullptr;
    KeptCopy& copy = *made;
    // Pixel i of the copy samples where the draw's pixel floor(dst.x) + cx0 + i would.
    const double tw = texture.Width(), th = texture.Height();
    const double du = uv.w * tw / dst.w, dv = uv.h * th / dst.h;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(du);
    t.matrix[0][2] = pixman_double_to_fixed(uv.x * tw + du * (cx0 - fx));
    t.matrix[1][1] = pixman_double_to_fixed(dv);
    t.matrix[1][2] = pixman_double_to_fixed(uv.y * th + dv * (cy0 - fy));
    pixman_image_set_transform(soft, &t);
    pixman_image_composite32(PIXMAN_OP_SRC, soft, nullptr, copy.image, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_set_transform(soft, nullptr);
    if (TintRgb(tint) != 0xFFFFFF)
        TintTexels(copy.texels.data(), w, copy.texels.data(), w, w, h, tint);
    copy.lastUse = frame_;
    copyBytes_ += copy.Bytes();
    return copies_.emplace(key, std::move(made)).first->second.get();
}

void Renderer::AgeCopies() {
    // A tint that changes every frame (a colour fade) leaves one copy a frame behind it. A
    // scaled draw seen once and not again last frame is forgotten at once: moving pictures
    // leave one such key a frame each.
    ++frame_;
    seenScaledBefore_.swap(seenScaled_);
    seenScaled_.clear();
    const bool overBudget = copyBytes_ > kCopyBudgetBytes;
    std::erase_if(copies_, [&](const auto& entry) {
        const KeptCopy& copy = *entry.second;
        const bool stale = copy.lastUse + 1 < frame_;
        const bool drop = copy.lastUse + kCopyKeepFrames < frame_ || (overBudget && stale);
        if (drop) copyBytes_ -= copy.Bytes();
        return drop;
    });
    // The kept blur layers hold two pictures of the view: given back once the blur is off.
    if (blurLayer_.Holding() && blurFrame_ + 2 < frame_) blurLayer_.Release();
}

pixman_image* Renderer::AlphaMask(uint8_t alpha) {
    pixman_image_t*& mask = alphaMasks_[alpha];
    if (!mask) {
        const pixman_color_t a{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
        mask = pixman_image_create_solid_fill(&a);
    }
    return mask;
}

bool Renderer::BoxBlur(const RectF& area, int radius) {
    if (recording_) return keeper_->NoteBlur(area, radius);
    keeper_->Touched();
    if (target_) {
        // Headless, the frame is the target surface itself: blurred where it lies, with no
        // copy out and no full-screen picture drawn back.
        SDL_RenderFlush(renderer_);
        RectF a =
            area.Intersect({0, 0, static_cast<float>(target_->w), static_cast<float>(target_->h)});
        const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
        const int w = static_cast<int>(a.w), h = static_cast<int>(a.h);
        if (w <= 0 || h <= 0) return false;
        auto* px = static_cast<uint8_t*>(target_->pixels) +
                   static_cast<size_t>(y) * target_->pitch + static_cast<size_t>(x) * 4;
        blurFrame_ = frame_;
        blurLayer_.Blur(px, target_->pitch, w, h, radius);
        return true;
    }
    auto frame = ReadPixels(area);
    if (!frame) return false;
    blurFrame_ = frame_;
    blurLayer_.Blur(static_cast<uint8_t*>(frame->Surface()->pixels), frame->Surface()->pitch,
                    frame->Width(), frame->Height(), radius);
    frame->MarkDirty();
    const RectF& r = area;
    const std::vector<Vertex> quad = {
        {{r.x, r.y}, {0, 0}, Color::White()},
        {{r.x + r.w, r.y}, {1, 0}, Color::White()},
        {{r.x + r.w, r.y + r.h}, {1, 1}, Color::White()},
        {{r.x, r.y}, {0, 0}, Color::White()},
        {{r.x + r.w, r.y + r.h}, {1, 1}, Color::White()},
        {{r.x, r.y + r.h}, {0, 1}, Color::White()},
    };
    SetClip(std::nullopt);
    DrawTriangles(frame.get(), quad);
    return true;
}

void Renderer::DrawLetterboxBars(Color c) {
    RectF v = Mapping().Viewport();
    float W = static_cast<float>(OutputWidth()), H = static_cast<float>(OutputHeight());
    SetClip(std::nullopt);
    if (v.y > 0.5f) {
        FillRect({0, 0, W, v.y}, c);
        FillRect({0, v.y + v.h, W, H - v.y - v.h}, c);
    }
    if (v.x > 0.5f) {
        FillRect({0, 0, v.x, H}, c);
        FillRect({v.x + v.w, 0, W - v.x - v.w, H}, c);
    }
}

void Renderer::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

std::unique_ptr<Texture> Renderer::ReadPixels(std::optional<RectF> area) const {
    SDL_Rect r{0, 0, OutputWidth(), OutputHeight()};
    if (area) {
        RectF a = area->Intersect({0, 0, static_cast<float>(r.w), static_cast<float>(r.h)});
        r = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.w),
             static_cast<int>(a.h)};
    }
    if (r.w <= 0 || r.h <= 0) return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    // The software renderer draws straight into the target surface.
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("frame could not be read: ") + SDL_GetError());
        return nullptr;
    }
    return Texture::FromSurface(std::move(s), "Screenshot");
}

bool Renderer::Screenshot(const std::filesystem::path& path) const {
    auto frame = ReadPixels();
    if (!frame) return false;
    // Screenshots are opaque, as the screen is.
    SDL_SetSurfaceBlendMode(frame->Surface(), SDL_BLENDMODE_NONE);
    auto* px = static_cast<uint8_t*>(frame->Surface()->pixels);
    for (int y = 0; y < frame->Height(); ++y)
        for (int x = 0; x < frame->Width(); ++x) px[y * frame->Surface()->pitch + x * 4 + 3] = 255;
    return frame->SavePng(path);
}

}  // namespace eng
