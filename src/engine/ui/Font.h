// TrueType fonts through SDL_ttf. A Font holds the file's bytes and opens a FontFace per
// pixel size on demand; a face rasterises each glyph once into a shared glyph page, so
// a label draws as quads from one texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Renderer.h"
#include "engine/ui/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Texture;

struct Glyph {
    float advance = 0.f;
    int page = -1;        // -1: nothing to draw (space, missing)
    RectF source;         // pixels in the page
    float offsetX = 0.f;  // from the pen position to the bitmap's left
    float offsetY = 0.f;  // from the line top to the bitmap's top
};

class FontFace final : public GlyphMetrics {
public:
    FontFace(TTF_Font* font, int pixelSize);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Advance(char32_t cp) const override;
    float LineHeight() const override { return lineHeight_; }
    float Ascent() const { return ascent_; }
    int PixelSize() const { return pixelSize_; }
    bool HasGlyph(char32_t cp) const;
    const Glyph& GetGlyph(char32_t cp) const;
    Texture* Page(int index) const;

private:
    const Glyph& Rasterise(char32_t cp) const;

    TTF_Font* font_;
    int pixelSize_;
    float lineHeight_ = 0.f;
    float ascent_ = 0.f;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::vector<std::unique_ptr<Texture>> pages_;
    // Pages a taller one replaced, kept until a later frame: a draw batched this frame may
    // still point at one.
    mutable std::vector<std::unique_ptr<Texture>> retired_;
    mutable int retiredFrame_ = 0;
    mutable int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

class Font {
public:
    // nullptr when the bytes are not a font SDL_ttf opens.
    static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
    static std::unique_ptr<Font> FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                           std::string name);
    // The Japanese system font every label falls back to. Its file (megabytes) is mapped once
    // per process, not read: only the pages of the glyphs drawn become resident, and they
    // are shared by every Font made from it.
    static std::unique_ptr<Font> LoadSystemDefault();
    static const char* SystemDefaultPath();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    // Null only if SDL_ttf refuses the size.
    FontFace* Face(int pixelSize);

private:
    Font() = default;
    static std::unique_ptr<Font> FromData(std::shared_ptr<const uint8_t> bytes, size_t size,
                                          std::string name);
    std::string name_;
    // The font file's bytes and what keeps them alive (a vector or a mapping).
    std::shared_ptr<const uint8_t> bytes_;
    size_t size_ = 0;
    std::unordered_map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace eng
