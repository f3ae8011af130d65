#include "engine/ui/Sprite.h"

#include "engine/Properties.h"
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
    atlasPath_ = atlas ? atlas->Name() : std::string();
    atlas_ = std::move(atlas);
}

const AtlasFrame* Sprite::Frame() const {
    return atlas_ ? atlas_->Find(spriteName_) : nullptr;
}

void Sprite::MakePixelPerfect() {
    if (const AtlasFrame* f = Frame()) {
        width = f->rect.w;
        height = f->rect.h;
    }
}

void Sprite::Fill(std::vector<WidgetMesh>& out) {
    RectF rect = LocalRect();
    WidgetMesh mesh;
    RectF uv{0, 0, 1, 1};
    const AtlasFrame* frame = Frame();
    if (atlas_ && !spriteName_.empty() && !frame) return;  // named but missing: nothing to show
    if (frame) {
        mesh.texture = atlas_->GetTexture();
        uv = FrameUv(frame->rect, static_cast<float>(mesh.texture->Width()),
                     static_cast<float>(mesh.texture->Height()));
    }
    switch (type) {
        case SpriteType::Simple:
            mesh.quads.push_back(SimpleQuad(rect, uv));
            break;
        case SpriteType::Sliced:
            if (frame) {
                mesh.quads = SlicedQuads(rect, uv, frame->rect.w, frame->rect.h, frame->borderLeft,
                                         frame->borderBottom, frame->borderRight, frame->borderTop);
            } else {
                mesh.quads.push_back(SimpleQuad(rect, uv));
            }
            break;
        case SpriteType::Filled:
            mesh.quads = FilledQuads(rect, uv, fillDirection, fillAmount, invertFill);
            break;
    }
    out.push_back(std::move(mesh));
}

void Sprite::ReadLayout(const Properties& props) {
    Widget::ReadLayout(props);
    std::string atlas;
    props.Read("atlas", atlas);
    if (!atlas.empty()) SetAtlas(atlas);
    props.Read("sprite", spriteName_);
    // "type" names the component in a layout, so the kind of sprite has its own key.
    if (const auto* t = props.Raw("spriteType")) {
        if (auto err = EnumFromLayout(*t, type,
                                      {{"Simple", SpriteType::Simple},
                                       {"Sliced", SpriteType::Sliced},
                                       {"Filled", SpriteType::Filled}})) {
            props.Fail("spriteType", *err);
        }
    }
    if (const auto* d = props.Raw("fillDirection")) {
        if (auto err = EnumFromLayout(*d, fillDirection,
                                      {{"Horizontal", FillDirection::Horizontal},
                                       {"Vertical", FillDirection::Vertical}})) {
            props.Fail("fillDirection", *err);
        }
    }
    props.Read("fillAmount", fillAmount);
    props.Read("invertFill", invertFill);
    bool pixelPerfect = false;
    props.Read("pixelPerfect", pixelPerfect);
    if (pixelPerfect) MakePixelPerfect();
}

void TextureWidget::SetTexture(const std::string& path) {
    texture_ = path.empty() ? nullptr : Assets::LoadTexture(path);
}
void TextureWidget::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void TextureWidget::MakePixelPerfect() {
    if (!texture_) return;
    width = texture_->Width() * uvRect.w;
    height = texture_->Height() * uvRect.h;
}

void TextureWidget::Fill(std::vector<WidgetMesh>& out) {
    if (!texture_) return;
    WidgetMesh mesh;
    mesh.texture = texture_.get();
    mesh.quads.push_back(SimpleQuad(LocalRect(), uvRect));
    out.push_back(std::move(mesh));
}

void TextureWidget::ReadLayout(const Properties& props) {
    Widget::ReadLayout(props);
    std::string path;
    props.Read("texture", path);
    if (!path.empty()) SetTexture(path);
    std::vector<float> uv;
    props.Read("uvRect", uv);
    if (uv.size() == 4) uvRect = {uv[0], uv[1], uv[2], uv[3]};
    bool pixelPerfect = false;
    props.Read("pixelPerfect", pixelPerfect);
    if (pixelPerfect) MakePixelPerfect();
}

}  // namespace eng::ui
