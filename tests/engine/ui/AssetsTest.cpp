/*
 * Checks loading, caching and releasing of pictures and atlases, glyph pages of a font, and the
 * quads computed for sliced and filled sprites. The asset tests write their own content folder and
 * point Resources at it; content root and cache are shared by the whole process, so both are put
 * back after each test. The font tests use the system's default font and need one with Japanese
 * glyphs. The geometry test needs neither files nor cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteGeometry.h"
#include "engine/ui/Texture.h"
#include "support/TempDir.h"

namespace eng {
namespace {

// A content folder of its own with a small atlas in it.
class AssetsTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the cache is reset so that nothing loaded
    // from another root answers for a name used here.
    void SetUp() override {
        dir_ = temp_.path();
        std::filesystem::create_directories(dir_ / "Atlas");
        previous_ = Resources::ContentRoot();
        Resources::SetContentRoot(dir_);
        Assets::Reset();
        auto picture = Texture::Solid(64, 32, Color{1, 0, 0, 1});
        // One blue pixel off the centre marks a place, so a flipped or shifted picture would be
        // noticed.
        picture->SetPixel(40, 10, Color{0, 0, 1, 1});
        ASSERT_TRUE(picture->SavePng(dir_ / "Atlas" / "Ui.png"));
        // Two entries are good and two are bad: "outside" reaches x = 60 + 32 = 92 in a picture 64
        // wide, and the last has no name.
        std::ofstream(dir_ / "Atlas" / "Ui.json") << R"({"texture": "Atlas/Ui.png", "frames": [
            {"name": "button", "x": 0, "y": 0, "w": 32, "h": 32, "border": [8, 8, 8, 8]},
            {"name": "dot", "x": 32, "y": 0, "w": 32, "h": 32},
            {"name": "outside", "x": 60, "y": 0, "w": 32, "h": 32},
            {"x": 0, "y": 0, "w": 1, "h": 1}]})";
        std::ofstream(dir_ / "broken.json") << "{\"frames\": [";
    }
    // Runs before temp_ is destroyed, so the root no longer points at the folder when that goes.
    void TearDown() override {
        Assets::Reset();
        Resources::SetContentRoot(previous_);
    }
    qeltest::TempDir temp_;
    std::filesystem::path dir_, previous_;
};

TEST_F(AssetsTest, AtlasFramesBordersAndBadEntries) {
    LogCapture log;
    auto atlas = Assets::LoadAtlas("Atlas/Ui");
    ASSERT_TRUE(atlas);
    const AtlasFrame* button = atlas->Find("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect, (RectF{0, 0, 32, 32}));
    EXPECT_FLOAT_EQ(button->borderLeft, 8);
    EXPECT_EQ(atlas->Find("outside"), nullptr);
    // A bad entry is logged and left out, while the rest of the atlas still loads.
    EXPECT_EQ(atlas->FrameNames().size(), 2u);
    EXPECT_TRUE(log.Contains("outside the picture"));
    EXPECT_TRUE(log.Contains("no name"));
    EXPECT_EQ(atlas->GetTexture()->PixelAt(40, 10), (Color{0, 0, 1, 1}));
    EXPECT_EQ(Assets::LoadAtlas("broken"), nullptr);
    EXPECT_EQ(Assets::LoadAtlas("missing"), nullptr);
    EXPECT_EQ(Texture::FromImageBytes(std::vector<uint8_t>{1, 2, 3}), nullptr);
}

TEST_F(AssetsTest, CacheCountsReferencesAndLoadsLater) {
    auto a = Assets::LoadTexture("Atlas/Ui.png");
    auto b = Assets::LoadTexture("Atlas/Ui.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    // The count covers the two handles held here, a and b, and not the cache itself.
    EXPECT_EQ(Assets::UseCount("texture", "Atlas/Ui.png"), 2);
    b.reset();
    a.reset();
    EXPECT_EQ(Assets::UseCount("texture", "Atlas/Ui.png"), 0) << "the cache does not keep it alive";

    auto request = Assets::LoadTextureAsync("Atlas/Ui.png");
    auto missing = Assets::LoadTextAsync("nothing/here");
    EXPECT_FALSE(request.IsDone());
    // Requests finish in Poll, not when they are made. A missing asset finishes as well, with a
    // null result, so a caller must check both.
    Assets::Poll();
    ASSERT_TRUE(request.IsDone());
    ASSERT_TRUE(request.Asset());
    EXPECT_EQ(request.Asset()->Width(), 64);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Asset(), nullptr);

    auto dup = request.Asset()->Duplicate();
    dup->SetPixel(0, 0, Color{0, 1, 0, 1});
    EXPECT_EQ(request.Asset()->PixelAt(0, 0), (Color{1, 0, 0, 1})) << "a duplicate is a copy";
}

// Once uploaded to a GPU's renderer a picture lets its decoded pixels go; whatever asks
// for them afterwards gets the very pixels back, and a picture written to keeps its own.
TEST_F(AssetsTest, PixelsLetGoAreDecodedAgainAndWrittenPixelsAreKept) {
    std::vector<uint8_t> png;
    {
        std::ifstream in(dir_ / "Atlas" / "Ui.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto picture = Texture::FromImageBytes(png, "ui");
    ASSERT_TRUE(picture);
    // Succeeds because the picture came from encoded bytes that can be decoded again. The size
    // stays known without the pixels.
    ASSERT_TRUE(picture->LetPixelsGo());
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_EQ(picture->Width(), 64);
    // Reading a pixel decodes the picture again and it then holds its pixels, so they have to be
    // let go once more before Duplicate is tried.
    EXPECT_EQ(picture->PixelAt(40, 10), (Color{0, 0, 1, 1}));
    EXPECT_TRUE(picture->HoldsPixels());

    ASSERT_TRUE(picture->LetPixelsGo());
    auto copy = picture->Duplicate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->PixelAt(40, 10), (Color{0, 0, 1, 1}));
    EXPECT_TRUE(copy->LetPixelsGo()) << "a copy of loaded pixels can be decoded again too";
    EXPECT_TRUE(picture->SavePng(dir_ / "again.png"));
    EXPECT_EQ(Texture::FromFile(dir_ / "again.png")->PixelAt(40, 10), (Color{0, 0, 1, 1}));

    // The write comes while the copy has no pixels, so they must be decoded first. From then on
    // the encoded bytes no longer match, and letting go would lose the change.
    copy->SetPixel(1, 1, Color{0, 1, 0, 1});
    EXPECT_FALSE(copy->LetPixelsGo()) << "written pixels are no longer the bytes'";
    EXPECT_EQ(copy->PixelAt(1, 1), (Color{0, 1, 0, 1}));
    // A solid picture was never decoded from bytes, so there is nothing to restore it from.
    EXPECT_FALSE(Texture::Solid(4, 4, Color{1, 1, 1, 1})->LetPixelsGo());
    ASSERT_TRUE(picture->SoftwareImage());
    EXPECT_FALSE(picture->LetPixelsGo()) << "the compositor's image points into them";
}

TEST(FontTest, JapaneseGlyphsAreCachedAndMeasured) {
    auto font = Font::LoadSystemDefault();
    ASSERT_TRUE(font);
    FontFace* face = font->Face(32);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->HasGlyph(U'あ'));
    const Glyph& first = face->GetGlyph(U'あ');
    const Glyph& again = face->GetGlyph(U'あ');
    // The same address twice shows that the second call found the stored glyph instead of drawing
    // a new one.
    EXPECT_EQ(&first, &again);
    EXPECT_GE(first.page, 0);
    EXPECT_NEAR(first.advance, 32.f, 1.f);  // full-width at the pixel size
    EXPECT_LT(face->Advance(U'i'), face->Advance(U'W'));
    EXPECT_EQ(Font::FromBytes({1, 2, 3, 4}, "junk"), nullptr);
}

TEST(FontTest, AGlyphPageGrowsAsItFillsAndKeepsTheGlyphsDrawnOnIt) {
    auto font = Font::LoadSystemDefault();
    ASSERT_TRUE(font);
    FontFace* face = font->Face(40);
    ASSERT_NE(face, nullptr);
    // Taken as a copy, so its page and place stay as they are now while 200 more glyphs are added.
    const Glyph first = face->GetGlyph(U'あ');
    ASSERT_EQ(first.page, 0);
    // Looks the page up by number at each call, so the second reading is made on the grown page.
    const auto pixels = [&](const Glyph& g) {
        std::vector<Color> out;
        const Texture* page = face->Page(g.page);
        for (int y = 0; y < static_cast<int>(g.source.h); ++y)
            for (int x = 0; x < static_cast<int>(g.source.w); ++x)
                out.push_back(page->PixelAt(static_cast<int>(g.source.x) + x,
                                            static_cast<int>(g.source.y) + y));
        return out;
    };
    const std::vector<Color> before = pixels(first);
    const int startHeight = face->Page(0)->Height();
    // Enough kana and kanji to fill several shelves of the first page.
    for (char32_t cp = U'\u4E00'; cp < U'\u4E00' + 200; ++cp) face->GetGlyph(cp);
    const Texture* page = face->Page(0);
    EXPECT_GT(page->Height(), startHeight);
    EXPECT_LE(page->Height(), 1024);
    // Clearing the lowest set bit leaves 0 just for powers of two: 512 & 511 is 0, 768 & 767 is
    // 512.
    EXPECT_EQ(page->Height() & (page->Height() - 1), 0) << "a power of two tall";
    EXPECT_EQ(page->Width(), 1024);
    EXPECT_TRUE(pixels(first) == before) << "the first glyph stayed where it was drawn";
    EXPECT_LE(startHeight, 256) << "a page starts as a strip";
}

TEST(SpriteGeometryTest, SlicesKeepBordersAndShrinkThemWhenSmall) {
    RectF uv{0, 0, 1, 1};
    const auto sliced = [&](const RectF& r) {
        std::vector<Quad> out;
        SlicedQuads(r, uv, 32, 32, 8, 8, 8, 8, out);
        return out;
    };
    const auto filled = [&](FillDirection dir, float amount, bool invert) {
        std::vector<Quad> out;
        FilledQuads({0, 0, 100, 50}, uv, dir, amount, invert, out);
        return out;
    };
    // Columns of 8, 84 and 8 by rows of 8, 44 and 8 give nine quads, from the bottom left to the
    // top right. The border covers 8 / 32 = 0.25 of the picture.
    auto quads = sliced({0, 0, 100, 60});
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].pos[2], (Vec2f{8, 8}));    // bottom-left corner piece
    EXPECT_EQ(quads[8].pos[0], (Vec2f{92, 52}));  // top-right corner piece
    EXPECT_FLOAT_EQ(quads[0].uv[2].x, 0.25f);
    // Two borders of 8 need 16 but only 8 are there, so each shrinks to 4 and the middle vanishes.
    auto small = sliced({0, 0, 8, 8});
    ASSERT_EQ(small.size(), 4u) << "no middle row or column";
    EXPECT_EQ(small[0].pos[2], (Vec2f{4, 4}));
    auto fill = filled(FillDirection::Horizontal, 0.25f, false);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_FLOAT_EQ(fill[0].pos[1].x, 25.f);
    // The texture is cut in the same proportion as the quad, so a quarter fill shows a quarter of
    // the picture and does not squeeze it.
    EXPECT_FLOAT_EQ(fill[0].uv[1].x, 0.25f);
    auto inverted = filled(FillDirection::Vertical, 0.5f, true);
    // Inverted, the vertical fill hangs from the top: half of a height of 50 starts at y = 25.
    EXPECT_FLOAT_EQ(inverted[0].pos[0].y, 25.f);
    // An empty fill gives no quad at all, not one of zero width.
    EXPECT_TRUE(filled(FillDirection::Horizontal, 0.f, false).empty());
}

}  // namespace
}  // namespace eng
