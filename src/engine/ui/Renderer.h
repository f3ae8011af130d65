// The drawing surface: an accelerated renderer in a window, or a software renderer over
// an in-memory surface when headless. Draws coloured, textured triangles in output pixels
// with an optional clip rectangle, and writes the frame to PNG. Letterboxing of the
// virtual screen into the output lives here too, so touches can be mapped back.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/BoxBlur.h"
#include "engine/ui/Color.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union pixman_image;

namespace eng {

class Texture;
class FrameKeeper;

struct Vec2f {
    float x = 0.f, y = 0.f;
    bool operator==(const Vec2f&) const = default;
};

struct RectF {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool Contains(Vec2f p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    RectF Intersect(const RectF& o) const;
    bool operator==(const RectF&) const = default;
};

// Where a virtual screen of the given size lands in an output of another size: the
// largest uniform scale that fits, centred, bars on the remaining sides.
struct Letterbox {
    float virtualWidth = 720.f, virtualHeight = 1240.f;
    int outputWidth = 720, outputHeight = 1240;

    float Scale() const;
    RectF Viewport() const;  // in output pixels
    // Output pixel (top-left origin) to virtual screen (top-left origin) and back.
    Vec2f OutputToVirtual(Vec2f p) const;
    Vec2f VirtualToOutput(Vec2f p) const;
};

struct Vertex {
    Vec2f pos;  // output pixels
    Vec2f uv;
    Color color;
};

// How a headless renderer draws rectangles: composited by pixman (the fast path every
// headless run takes), or through SDL's own renderer as a window does, kept so the two can
// be held to the same picture.
enum class HeadlessDraw { Composited, SdlReference };

class Renderer {
public:
    static constexpr int kVirtualWidth = 720;
    static constexpr int kVirtualHeight = 1240;

    // nullptr (and a logged reason) if SDL cannot give one.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width,
                                                    int height);
    static std::unique_ptr<Renderer> CreateHeadless(int width = kVirtualWidth,
                                                    int height = kVirtualHeight,
                                                    HeadlessDraw draw = HeadlessDraw::Composited);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    bool IsHeadless() const { return window_ == nullptr; }
    int OutputWidth() const;
    int OutputHeight() const;
    // The mapping for the current output size.
    Letterbox Mapping() const;

    void Clear(Color color);
    // Clip to an output-pixel rectangle; nullopt draws everywhere.
    void SetClip(std::optional<RectF> clip);
    // Triangles (three vertices each); texture null draws flat colour.
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices);
    void FillRect(const RectF& rect, Color color);
    // An axis-aligned textured rectangle: uv in 0..1 (a negative width or height mirrors),
    // destination in output pixels. Much faster than triangles on the software renderer.
    void DrawRect(Texture* texture, const RectF& uv, const RectF& dst, Color color);
    // Blurs what is drawn inside area (output pixels) with a box of 2 * radius + 1 pixels
    // and leaves it opaque; false when the frame could not be read back.
    bool BoxBlur(const RectF& area, int radius);
    // Bars outside the letterbox viewport.
    void DrawLetterboxBars(Color color);
    void Present();

    // Headless, a frame's draws between BeginFrame and EndFrame are only noted, and EndFrame
    // draws again just the pixels where they differ from the last frame's (a moved picture's
    // old and new places, a changed label), over the picture the output still holds: the
    // same picture as drawing them all, at the cost of what changed. In a window, or with
    // SetRetainFrames(false), every frame is drawn whole.
    void BeginFrame();
    void EndFrame();
    void SetRetainFrames(bool on);
    bool RetainsFrames() const { return retainFrames_; }
    // The pixels the last EndFrame drew again (the whole output when it drew everything).
    long LastRedrawnPixels() const { return lastRedrawn_; }

    // The frame as drawn so far.
    std::unique_ptr<Texture> ReadPixels(std::optional<RectF> area = std::nullopt) const;
    bool Screenshot(const std::filesystem::path& path) const;

private:
    friend class FrameKeeper;  // the noting and drawing again of retained frames
    Renderer();
    // Headless: rectangles composited straight into the target surface by pixman (nearest
    // sampling, source-over), which beats SDL's generic modulated blits many times over.
    void BlitToTarget(Texture* texture, const RectF& uv, const RectF& dst, Color color);
    void ApplySdlClip();
    // A solid alpha for fading whole pictures, one per alpha value, kept for reuse.
    pixman_image* AlphaMask(uint8_t alpha);
    // Copies made from a texture's texels, kept while they are drawn: the texels of a
    // rectangle tinted, or a rectangle scaled (and tinted) to the size it is drawn at.
    struct KeptCopy;
    struct CopyKey {
        uint64_t version;
        uint32_t rgb;
        bool scaled;
        // Tinted: the texel rectangle. Scaled: the uv rectangle, the destination size and
        // its fraction of a pixel, as float bits, since the sampled texels follow from them.
        std::array<uint32_t, 8> shape;
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        size_t operator()(const CopyKey& k) const;
    };
    // The copy of texels [x0, x1) x [y0, y1) of texture multiplied by the tint's colour
    // channels; null when the texture has no software picture.
    KeptCopy* Tinted(Texture& texture, int x0, int y0, int x1, int y1, Color tint);
    // The picture of uv drawn scaled into dst with the tint's colours, covering every pixel
    // of dst from (ox, oy) on; made only once the same draw is seen two frames running (a
    // picture moving or animating never repeats its key), null until then.
    KeptCopy* Scaled(Texture& texture, const RectF& uv, const RectF& dst, Color tint, int& ox,
                     int& oy);
    // Drops copies not drawn for a while, and the oldest when they hold too much memory.
    void AgeCopies();
    std::optional<RectF> clip_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;          // headless only
    pixman_image* targetImage_ = nullptr;    // the same pixels, for pixman (Composited only)
    pixman_image* targetSwapped_ = nullptr;  // them again, red and blue read swapped
    std::array<pixman_image*, 256> alphaMasks_{};
    BoxBlurLayer blurLayer_;
    uint64_t blurFrame_ = 0;  // the last frame that blurred
    std::unordered_map<CopyKey, std::unique_ptr<KeptCopy>, CopyKeyHash> copies_;
    // Scaled draws seen this frame and the last with no copy yet, with their hashes: a
    // picture that moves brings a new key every frame, which is not worth a kept entry.
    std::vector<std::pair<size_t, CopyKey>> seenScaled_, seenScaledBefore_;
    size_t copyBytes_ = 0;
    uint64_t frame_ = 0;  // counts clears, for the age of kept copies
    std::vector<float> xy_, uv_;
    std::vector<int> colors_;
    std::unique_ptr<FrameKeeper> keeper_;
    bool retainFrames_ = true;
    bool recording_ = false;
    long lastRedrawn_ = 0;
};

}  // namespace eng
