/*
 * Turns widget state into textured quads. The atlas and sprite name stay separate and are joined
 * by a lookup whenever a frame is needed, so they can be set in either order. Fill passes the
 * local rectangle, the frame's uv and its borders to the geometry functions, which append to the
 * quad list of the chosen texture. TextureWidget takes the same path without a lookup, using its
 * own uv rectangle. The property tables feed the same setters from layouts.
 */
#include "engine/ui/Sprite.h"

#include "engine/PropertyTable.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Texture.h"

namespace eng::ui {

void Sprite::SetAtlas(const std::string& path) {
    atlasPath_ = path;
    atlas_ = path.empty() ? nullptr : Assets::LoadAtlas(path);
}

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    // The name is read before the move below, which leaves the parameter empty.
    atlasPath_ = atlas ? atlas->Name() : std::string();
    atlas_ = std::move(atlas);
}

const AtlasFrame* Sprite::Frame() const {
    // Null means no atlas or no frame of that name; Fill tells the two cases apart.
    return atlas_ ? atlas_->Find(spriteName_) : nullptr;
}

void Sprite::MakePixelPerfect() {
    // Needs the atlas and sprite name in place already; without a frame the size stays as it was.
    if (const AtlasFrame* f = Frame()) {
        width = f->rect.w;
        height = f->rect.h;
    }
}

void Sprite::Fill(MeshList& out) {
    RectF rect = LocalRect();
    RectF uv{0, 0, 1, 1};
    const AtlasFrame* frame = Frame();
    // With no atlas or an empty name the code goes on with a null texture, which gives the flat
    // colour.
    if (atlas_ && !spriteName_.empty() && !frame) return;  // named but missing: nothing to show
    Texture* texture = frame ? atlas_->GetTexture() : nullptr;
    if (frame)
        uv = FrameUv(frame->rect, static_cast<float>(texture->Width()),
                     static_cast<float>(texture->Height()));
    std::vector<Quad>& quads = out.Add(texture).quads;
    switch (type) {
        case SpriteType::Simple:
            quads.push_back(SimpleQuad(rect, uv));
            break;
        case SpriteType::Sliced:
            if (frame) {
                SlicedQuads(rect, uv, frame->rect.w, frame->rect.h, frame->borderLeft,
                            frame->borderBottom, frame->borderRight, frame->borderTop, quads);
            } else {
                // Without a frame there are no borders to slice by, so the rectangle stays one
                // quad.
                quads.push_back(SimpleQuad(rect, uv));
            }
            break;
        case SpriteType::Filled:
            FilledQuads(rect, uv, fillDirection, fillAmount, invertFill, quads);
            break;
    }
}

void Sprite::DescribeProperties(PropertyTable& t) {
    Widget::DescribeProperties(t);
    t.LayoutOnly<Sprite, std::string>("atlas", [](Sprite& s, const std::string& path) {
        // An empty path in a layout leaves the current atlas alone, whereas SetAtlas with an empty
        // path drops it.
        if (!path.empty()) s.SetAtlas(path);
    });
    // An atlas handed over in code has no path to load it again from.
    t.CloneOnly(&Sprite::atlas_);
    t.CloneOnly(&Sprite::atlasPath_);
    t.Value("sprite", &Sprite::spriteName_);
    // "type" names the component in a layout, so the kind of sprite has its own key.
    t.Value("spriteType", &Sprite::type,
            ByName<SpriteType>({{"Simple", SpriteType::Simple},
                                {"Sliced", SpriteType::Sliced},
                                {"Filled", SpriteType::Filled}}));
    t.Value("fillDirection", &Sprite::fillDirection,
            ByName<FillDirection>({{"Horizontal", FillDirection::Horizontal},
                                   {"Vertical", FillDirection::Vertical}}));
    t.Value("fillAmount", &Sprite::fillAmount);
    t.Value("invertFill", &Sprite::invertFill);
    t.LayoutOnly<Sprite, bool>("pixelPerfect", [](Sprite& s, const bool& on) {
        if (on) s.MakePixelPerfect();
    });
}

void TextureWidget::SetTexture(const std::string& path) {
    texture_ = path.empty() ? nullptr : Assets::LoadTexture(path);
}
void TextureWidget::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void TextureWidget::MakePixelPerfect() {
    if (!texture_) return;
    // Sizes to the part shown, not the whole texture: 256 pixels wide with uvRect.w 0.5 gives a
    // width of 128.
    width = texture_->Width() * uvRect.w;
    height = texture_->Height() * uvRect.h;
}

void TextureWidget::Fill(MeshList& out) {
    // Unlike a Sprite, no texture means no quad at all, not a flat colour.
    if (!texture_) return;
    out.Add(texture_.get()).quads.push_back(SimpleQuad(LocalRect(), uvRect));
}

void TextureWidget::DescribeProperties(PropertyTable& t) {
    Widget::DescribeProperties(t);
    t.LayoutOnly<TextureWidget, std::string>("texture",
                                             [](TextureWidget& w, const std::string& path) {
                                                 if (!path.empty()) w.SetTexture(path);
                                             });
    t.CloneOnly(&TextureWidget::texture_);
    t.Value("uvRect", &TextureWidget::uvRect,
            [](const nlohmann::json& v, RectF& out) -> std::optional<std::string> {
                if (!v.is_array() || v.size() != 4) return "expected [x, y, width, height]";
                // Parsed into a temporary so that a bad element returns its error with the
                // widget's uvRect untouched.
                float f[4];
                for (size_t i = 0; i < 4; ++i) {
                    if (auto err = FromLayout(v[i], f[i])) return err;
                }
                out = {f[0], f[1], f[2], f[3]};
                return std::nullopt;
            });
    t.LayoutOnly<TextureWidget, bool>("pixelPerfect", [](TextureWidget& w, const bool& on) {
        if (on) w.MakePixelPerfect();
    });
}

}  // namespace eng::ui
