/*
 * Opens TrueType fonts from memory and packs their glyphs into texture pages as they are first
 * asked for. A Font keeps the file's bytes alive and makes one FontFace per pixel size; GetGlyph
 * looks in the face's cache and calls Rasterise on a miss. Rasterise fills the last page from left
 * to right in rows called shelves, lets the page grow, then starts another. The caches change
 * inside const methods without a lock, so calls on one face must not overlap.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Texture.h"

namespace eng {

namespace {
constexpr int kPageSize = 1024;
// A page starts this tall and doubles as its shelves fill: a size with a few dozen glyphs
// holds a strip, not a whole square page. Powers of two keep every glyph's texel mapping
// exact whatever the height.
constexpr int kFirstPageHeight = 64;

// The page grown to at least rows tall, its glyphs where they were.
std::unique_ptr<Texture> Taller(const Texture& page, int rows) {
    // Doubles until the rows fit: from 64, a need for 150 rows gives 128, then 256.
    int height = page.Height();
    while (height < rows) height *= 2;
    auto taller = Texture::Solid(kPageSize, std::min(height, kPageSize), Color::Clear(), "GlyphPage");
    SDL_Surface* from = page.Surface();
    // Blending onto the clear page would darken the glyphs' soft edges, so the pixels are copied
    // as they are, alpha included.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(from, nullptr, taller->Surface(), nullptr);
    taller->MarkDirty();
    return taller;
}

bool EnsureTtf() {
    // The library is started on first need and stays up, so later fonts pass straight through
    // here.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("font library could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

FontFace::FontFace(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    lineHeight_ = static_cast<float>(TTF_FontHeight(font_));
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
}

FontFace::~FontFace() {
    // The face owns the handle it was given; this is why it cannot be copied.
    TTF_CloseFont(font_);
}

bool FontFace::HasGlyph(char32_t cp) const {
    return TTF_GlyphIsProvided32(font_, cp) != 0;
}

float FontFace::Advance(char32_t cp) const {
    return GetGlyph(cp).advance;
}

const Glyph& FontFace::GetGlyph(char32_t cp) const {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    return Rasterise(cp);
}

Texture* FontFace::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[index].get();
}

// Draws one character into the last page and caches the result. A character that cannot be drawn
// is cached too, with page -1, so it is not tried again on each use.
const Glyph& FontFace::Rasterise(char32_t cp) const {
    // Replaced pages are freed by the first new glyph of a later frame; a face that meets no new
    // character keeps them until it is destroyed.
    if (!retired_.empty() && Time::FrameCount() != retiredFrame_) retired_.clear();
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    char32_t drawn = HasGlyph(cp) || cp == U' ' ? cp : U'\u25A1';  // missing glyphs show as a box
    if (TTF_GlyphMetrics32(font_, drawn, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = static_cast<float>(advance);
    }
    if (cp != U' ' && cp != U'\t' && cp != U'\n') {
        SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, drawn, SDL_Color{255, 255, 255, 255});
        if (raw) {
            SurfacePtr glyph(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(raw);
            // A bitmap as wide or as tall as a full page is left out, since no shelf could hold it
            // with its one-pixel gap; the character still takes up its advance.
            if (glyph && glyph->w > 0 && glyph->h > 0 && glyph->w < kPageSize &&
                glyph->h < kPageSize) {
                // The extra pixel keeps neighbours apart when the texture is sampled. At shelfX_
                // 1000 a glyph 30 wide would need 1031 columns, so it opens a new shelf below the
                // tallest glyph of this one.
                if (shelfX_ + glyph->w + 1 > kPageSize) {
                    shelfX_ = 0;
                    shelfY_ += shelfH_ + 1;
                    shelfH_ = 0;
                }
                // Only a page at its full 1024 rows is given up for a new one; shorter pages grow
                // below. Earlier pages stay in place, so the page numbers in cached glyphs remain
                // right.
                if (pages_.empty() || shelfY_ + glyph->h + 1 > kPageSize) {
                    pages_.push_back(
                        Texture::Solid(kPageSize, kFirstPageHeight, Color::Clear(), "GlyphPage"));
                    shelfX_ = shelfY_ = shelfH_ = 0;
                }
                // Growing keeps each glyph at its pixel position, so cached source rectangles
                // still hold. Texture coordinates do not, as they depend on the height, and this
                // is why source is kept in pixels.
                if (shelfY_ + glyph->h > pages_.back()->Height()) {
                    retiredFrame_ = Time::FrameCount();
                    retired_.push_back(std::exchange(
                        pages_.back(), Taller(*pages_.back(), shelfY_ + glyph->h)));
                }
                Texture* page = pages_.back().get();
                SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
                SDL_Rect dst{shelfX_, shelfY_, glyph->w, glyph->h};
                SDL_BlitSurface(glyph.get(), nullptr, page->Surface(), &dst);
                page->MarkDirty();
                g.page = static_cast<int>(pages_.size()) - 1;
                g.source = {static_cast<float>(dst.x), static_cast<float>(dst.y),
                            static_cast<float>(dst.w), static_cast<float>(dst.h)};
                // TTF_RenderGlyph renders a full-height cell starting at the pen position.
                g.offsetX = 0.f;
                g.offsetY = 0.f;
                shelfX_ += glyph->w + 1;
                shelfH_ = std::max(shelfH_, glyph->h);
            }
        }
    }
    // Stored under the character asked for, not the box drawn in its place. The returned reference
    // outlives later insertions, because an unordered_map does not move its elements when it
    // grows.
    return glyphs_.emplace(cp, g).first->second;
}

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    return FromBytes(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)),
                     std::move(name));
}

std::unique_ptr<Font> Font::FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                      std::string name) {
    if (!bytes) return nullptr;
    const size_t size = bytes->size();
    const uint8_t* data = bytes->data();
    // The new pointer aims at the bytes but shares ownership of the vector, so the vector lives as
    // long as the Font. Size and data are read first because the move empties bytes.
    return FromData(std::shared_ptr<const uint8_t>(std::move(bytes), data), size,
                    std::move(name));
}

std::unique_ptr<Font> Font::FromData(std::shared_ptr<const uint8_t> bytes, size_t size,
                                     std::string name) {
    // SDL takes the length as an int, so a larger size would not survive the cast here or in Face.
    if (!EnsureTtf() || !bytes || size == 0 || size > static_cast<size_t>(INT32_MAX))
        return nullptr;
    // Probe once so a bad file fails here rather than on first draw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.get(), static_cast<int>(size));
    // The argument 1 hands the stream to SDL_ttf, which closes it with the font and also when
    // opening fails.
    TTF_Font* probe = TTF_OpenFontRW(rw, 1, 12);
    if (!probe) {
        Log::Warning("font '" + name + "' could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    std::unique_ptr<Font> f(new Font());
    f->bytes_ = std::move(bytes);
    f->size_ = size;
    f->name_ = std::move(name);
    return f;
}

const char* Font::SystemDefaultPath() {
    return "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";
}

namespace {
// The file mapped read-only for the life of the returned pointer: the glyph outlines a
// process draws are a small part of a CJK font's megabytes.
std::shared_ptr<const uint8_t> MapWholeFile(const char* path, size_t& size) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        size = static_cast<size_t>(st.st_size);
        at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    // The mapping stays valid after the descriptor is closed; only munmap in the deleter ends it.
    if (at == MAP_FAILED) return nullptr;
    const size_t length = size;
    return std::shared_ptr<const uint8_t>(static_cast<const uint8_t*>(at),
                                          [length](const uint8_t* p) {
                                              ::munmap(const_cast<uint8_t*>(p), length);
                                          });
}
}  // namespace

std::unique_ptr<Font> Font::LoadSystemDefault() {
    // Scenes come and go with their labels; the file is the same for the whole process.
    static size_t size = 0;
    // The static runs its initialiser once, so a file that could not be mapped stays missing for
    // the life of the process.
    static const std::shared_ptr<const uint8_t> bytes = MapWholeFile(SystemDefaultPath(), size);
    if (!bytes) {
        Log::Error(std::string("default font missing: ") + SystemDefaultPath());
        return nullptr;
    }
    return FromData(bytes, size, "Default");
}

Font::~Font() {
    // The open faces read their outlines from bytes_, so they are closed while it is still held.
    faces_.clear();
}

FontFace* Font::Face(int pixelSize) {
    // Sizes outside the range share the face at its end: 0 gives the face for 1, and 900 the one
    // for 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second.get();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.get(), static_cast<int>(size_));
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    // A refusal is not cached, so each later request for the size tries again and logs again.
    if (!font) {
        Log::Warning("font '" + name_ + "' refused size " + std::to_string(pixelSize));
        return nullptr;
    }
    auto face = std::make_unique<FontFace>(font, pixelSize);
    FontFace* raw = face.get();
    faces_.emplace(pixelSize, std::move(face));
    return raw;
}

}  // namespace eng
