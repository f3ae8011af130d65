// The base of everything the UI draws: a rectangle of a size around a pivot on its object,
// with a depth, a colour and an alpha. A widget belongs to the nearest Panel above it;
// panels order first, then widgets by depth (fractional; ties keep creation order).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/SpriteGeometry.h"

namespace eng {
class Texture;
class Camera;
}  // namespace eng

namespace eng::ui {

class Panel;

// What a widget hands the drawer: quads in its local space, all from one texture
// (null: flat colour).
struct WidgetMesh {
    Texture* texture = nullptr;
    std::vector<Quad> quads;
};

// The meshes a widget hands the drawer. The drawer keeps one list for all the widgets it
// draws, so the quads' storage grows once and is reused instead of made for every widget
// of every frame.
class MeshList {
public:
    // A mesh of the texture at the end of the list, with no quads.
    WidgetMesh& Add(Texture* texture);
    void Clear() { size_ = 0; }
    size_t Size() const { return size_; }
    WidgetMesh& operator[](size_t i) { return meshes_[i]; }
    const WidgetMesh& operator[](size_t i) const { return meshes_[i]; }
    const WidgetMesh* begin() const { return meshes_.data(); }
    const WidgetMesh* end() const { return meshes_.data() + size_; }

private:
    std::vector<WidgetMesh> meshes_;
    size_t size_ = 0;
};

class Widget : public Component {
public:
    Widget();

    float width = 100.f;
    float height = 100.f;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle that sits on the object's origin
    float depth = 0.f;
    Color color = Color::White();

    float Width() const { return width; }
    float Height() const { return height; }
    void SetSize(float w, float h) {
        width = w;
        height = h;
    }
    float Depth() const { return depth; }
    void SetDepth(float d) { depth = d; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The rectangle in local units, (x, y) its bottom-left corner.
    RectF LocalRect() const;
    // Four corners in world space, counter-clockwise from bottom-left.
    std::vector<Vec3> WorldCorners() const;
    // Size from the source picture (one pixel per unit).
    virtual void MakePixelPerfect() {}
    // The widget's geometry; empty draws nothing.
    virtual void Fill(MeshList& /*out*/) {}
    // True when every quad Fill gives lies inside LocalRect(), so the drawer may skip the
    // whole widget when the rectangle is out of sight.
    virtual bool DrawsInsideRect() const { return false; }
    // Colour with the alpha of every panel above multiplied in.
    float FinalAlpha() const;
    Panel* OwningPanel() const;
    uint64_t CreationOrder() const { return order_; }

    static void DescribeProperties(PropertyTable& t);

private:
    uint64_t order_;
};

}  // namespace eng::ui
