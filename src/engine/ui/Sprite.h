// Widgets that show pictures: a Sprite shows a named frame of an atlas (simple, nine-
// sliced or filled; a flat colour when it has no frame), a TextureWidget a whole texture
// or a part of it through a UV rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Atlas;
struct AtlasFrame;
}  // namespace eng

namespace eng::ui {

enum class SpriteType { Simple, Sliced, Filled };

class Sprite : public Widget {
public:
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1.f;
    bool invertFill = false;

    // Loads the atlas by resource path (cached); a missing atlas logs and draws flat colour.
    void SetAtlas(const std::string& path);
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    Atlas* GetAtlas() const { return atlas_.get(); }
    const std::string& AtlasPath() const { return atlasPath_; }
    const std::string& SpriteName() const { return spriteName_; }
    // A name the atlas lacks keeps the name (so it reads back) and draws nothing.
    void SetSpriteName(const std::string& name) { spriteName_ = name; }
    const AtlasFrame* Frame() const;

    void MakePixelPerfect() override;
    void Fill(MeshList& out) override;
    bool DrawsInsideRect() const override { return true; }
    static void DescribeProperties(PropertyTable& t);

private:
    std::shared_ptr<Atlas> atlas_;
    std::string atlasPath_;
    std::string spriteName_;
};

class TextureWidget : public Widget {
public:
    RectF uvRect{0, 0, 1, 1};  // x, y from the top-left, in 0..1

    void SetTexture(const std::string& path);
    void SetTexture(std::shared_ptr<Texture> texture);
    Texture* GetTexture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }

    void MakePixelPerfect() override;
    void Fill(MeshList& out) override;
    bool DrawsInsideRect() const override { return true; }
    static void DescribeProperties(PropertyTable& t);

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace eng::ui
