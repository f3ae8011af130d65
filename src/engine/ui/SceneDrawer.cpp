#include "engine/ui/SceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace eng {

void CameraView::DescribeProperties(PropertyTable& t) {
    t.Value("clearFlags", &CameraView::clearFlags,
            ByName<ClearFlags>({{"SolidColor", ClearFlags::SolidColor},
                                {"Depth", ClearFlags::Depth},
                                {"Nothing", ClearFlags::Nothing}}));
    t.Value("background", &CameraView::background);
    t.Value("blur", &CameraView::blur);
    t.Value("blurRadius", &CameraView::blurRadius);
    t.Value("blurFallbackMask", &CameraView::blurFallbackMask);
    t.Value("maskColor", &CameraView::maskColor);
}

namespace {
SceneDrawer*& CurrentDrawer() {
    static SceneDrawer* current = nullptr;
    return current;
}

Vec2 VirtualSize() {
    return Display::VirtualSize();
}

Letterbox MappingFor(const Renderer& r) {
    Letterbox l = r.Mapping();
    Vec2 v = VirtualSize();
    l.virtualWidth = v.x;
    l.virtualHeight = v.y;
    return l;
}
}  // namespace

SceneDrawer::SceneDrawer(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {
    CurrentDrawer() = this;
    drawerId_ = Engine::Get().AddDrawer([this] { DrawFrame(); });
    Display::SetHeadless(renderer_->IsHeadless());
    Display::SetWindowSize({static_cast<float>(renderer_->OutputWidth()),
                            static_cast<float>(renderer_->OutputHeight())});
    Display::SetWindowToVirtual([this](Vec2 p) {
        // Window events come in window points; the output may have more pixels (high DPI).
        if (SDL_Window* window = renderer_->Window()) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            if (ww > 0 && wh > 0) {
                p.x *= static_cast<float>(renderer_->OutputWidth()) / static_cast<float>(ww);
                p.y *= static_cast<float>(renderer_->OutputHeight()) / static_cast<float>(wh);
            }
        }
        Vec2f v = MappingFor(*renderer_).OutputToVirtual({p.x, p.y});
        return Vec2{v.x, v.y};
    });
    Display::SetScreenshotHandler(
        [this](const std::filesystem::path& path) { return Screenshot(path); });
}

namespace {
// What the draw order of a widget depends on, as read when it was gathered.
struct Item {
    ui::Widget* widget;
    ui::Panel* panel;
    float panelDepth;
    uint64_t panelOrder;
    float depth;
    uint64_t order;
    bool operator==(const Item&) const = default;
};
}  // namespace

struct SceneDrawer::DrawOrder {
    std::vector<Item> gathered;  // tree order
    std::vector<Item> sorted;    // draw order
    std::vector<Item> next;      // this frame's gathering, kept for its capacity
    int lastFrame = 0;
};

SceneDrawer::~SceneDrawer() {
    Engine::Get().RemoveDrawer(drawerId_);
    Display::SetScreenshotHandler(nullptr);
    Display::SetWindowToVirtual(nullptr);
    if (CurrentDrawer() == this) CurrentDrawer() = nullptr;
}

SceneDrawer* SceneDrawer::Current() {
    return CurrentDrawer();
}

int SceneDrawer::AddOverlay(std::function<void(Renderer&)> draw) {
    overlays_.emplace_back(nextOverlay_, std::move(draw));
    return nextOverlay_++;
}

void SceneDrawer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

Vec2f SceneDrawer::VirtualToOutput(Vec2 screen) const {
    return MappingFor(*renderer_).VirtualToOutput({screen.x, VirtualSize().y - screen.y});
}

Vec2 SceneDrawer::OutputToVirtual(Vec2f output) const {
    Vec2f v = MappingFor(*renderer_).OutputToVirtual(output);
    return {v.x, VirtualSize().y - v.y};
}

Camera* SceneDrawer::CameraFor(const GameObject& object) {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    auto unowned = ui::UICamera::UnownedRoots();
    if (std::find(unowned.begin(), unowned.end(), root) != unowned.end())
        return ui::UICamera::PersistentCamera();
    Camera* best = nullptr;
    for (Camera* cam : FindObjectsOfType<Camera>()) {
        if (!cam->Enabled()) continue;
        if (&cam->Owner().Root() == root) return cam;
        if (!best) best = cam;
    }
    return best;
}

std::optional<RectF> SceneDrawer::ScreenRect(const ui::Widget& widget) {
    return ScreenRect(widget, CameraFor(widget.Owner()));
}

std::optional<RectF> SceneDrawer::ScreenRect(const ui::Widget& widget, const Camera* cam) {
    if (!cam) return std::nullopt;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec3 c : widget.WorldCorners()) {
        Vec2 s = cam->WorldToScreenPoint(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return RectF{x0, y0, x1 - x0, y1 - y0};
}

std::optional<int> SceneDrawer::DrawnAt(const ui::Widget& widget) const {
    auto it = drawnAt_.find(&widget);
    if (it == drawnAt_.end()) return std::nullopt;
    return it->second;
}

void SceneDrawer::DrawCameras() {
    renderer_->Clear(Color::Black());
    drawnAt_.clear();
    drawn_ = 0;
    std::vector<Camera*> cameras;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->Enabled()) cameras.push_back(c);
    // Ties keep creation order, so two cameras of one depth draw as they were made.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : cameras) DrawCamera(*cam);
    DrawUnownedRoots();
    renderer_->SetClip(std::nullopt);
}

void SceneDrawer::DrawFrame() {
    Assets::Poll();
    Display::SetWindowSize({static_cast<float>(renderer_->OutputWidth()),
                            static_cast<float>(renderer_->OutputHeight())});
    renderer_->BeginFrame();
    DrawCameras();
    for (auto& [id, draw] : overlays_) draw(*renderer_);
    DebugOverlay::Flush(*renderer_);
    renderer_->DrawLetterboxBars(Color::Black());
    renderer_->EndFrame();
    renderer_->Present();
}

namespace {

// The widgets of an active subtree depth first, as GetComponentsInChildren lists them, without
// a list made for each object on the way.
void CollectWidgets(const GameObject& object, bool active, std::vector<ui::Widget*>& out) {
    if (!active) return;
    for (const auto& c : object.Components())
        if (auto* w = dynamic_cast<ui::Widget*>(c.get()); w && c->IsAlive()) out.push_back(w);
    for (const GameObject* child : object.Children())
        CollectWidgets(*child, child->ActiveSelf(), out);
}

}  // namespace

const SceneDrawer::DrawOrder& SceneDrawer::DrawOrderOf(const void* key,
                                                       const std::vector<GameObject*>& roots) {
    const int frame = Time::FrameCount();
    std::unique_ptr<DrawOrder>& slot = drawOrders_[key];
    if (!slot) {
        // A new camera (a scene came): forget those no longer drawn.
        std::erase_if(drawOrders_,
                      [&](const auto& e) { return e.second && e.second->lastFrame + 2 < frame; });
        slot = std::make_unique<DrawOrder>();
    }
    DrawOrder& order = *slot;
    order.lastFrame = frame;
    std::vector<Item>& items = order.next;
    items.clear();
    // Kept between frames: gathering the widgets allocates nothing once it has grown.
    static std::vector<ui::Widget*> widgets;
    for (GameObject* root : roots) {
        widgets.clear();
        CollectWidgets(*root, root->ActiveInHierarchy(), widgets);
        for (ui::Widget* w : widgets) {
            if (!w->Enabled()) continue;
            ui::Panel* p = w->OwningPanel();
            items.push_back({w, p, p ? p->depth : -1e30f, p ? p->CreationOrder() : 0, w->depth,
                             w->CreationOrder()});
        }
    }
    if (items == order.gathered) return order;
    order.gathered.swap(items);
    order.sorted = order.gathered;
    std::stable_sort(order.sorted.begin(), order.sorted.end(), [](const Item& a, const Item& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelOrder != b.panelOrder) return a.panelOrder < b.panelOrder;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    return order;
}

void SceneDrawer::DrawCamera(Camera& camera) {
    RectF viewport = MappingFor(*renderer_).Viewport();
    const CameraView* view = camera.GetComponent<CameraView>();
    renderer_->SetClip(viewport);
    if (view && view->clearFlags == ClearFlags::SolidColor)
        renderer_->FillRect(viewport, view->background);

    DrawWidgets(camera, {&camera.Owner().Root()}, &camera);

    if (view && view->blur) {
        if (view->blurFallbackMask) {
            renderer_->FillRect(viewport, view->maskColor);
        } else {
            BlurViewport(viewport, view->blurRadius);
        }
    }
}

void SceneDrawer::DrawUnownedRoots() {
    Camera* camera = ui::UICamera::PersistentCamera();
    if (!camera) return;
    auto roots = ui::UICamera::UnownedRoots();
    // Its own draw order: the persistent camera also draws its own scene pass.
    if (!roots.empty()) DrawWidgets(*camera, roots, &unownedOrderKey_);
}

void SceneDrawer::DrawWidgets(Camera& camera, const std::vector<GameObject*>& roots,
                              const void* orderKey) {
    Letterbox map = MappingFor(*renderer_);
    RectF viewport = map.Viewport();
    const float vh = VirtualSize().y;
    auto toOutput = [&](Vec3 world) {
        Vec2 s = camera.WorldToScreenPoint(world);
        return map.VirtualToOutput({s.x, vh - s.y});
    };

    const std::vector<Item>& items = DrawOrderOf(orderKey, roots).sorted;

    // Clip of each panel, intersected with those above it, in output pixels.
    auto clipOf = [&](ui::Panel* panel) {
        RectF clip = viewport;
        for (ui::Panel* p = panel; p; p = p->ParentPanel()) {
            if (!p->Enabled()) continue;
            if (auto wc = p->WorldClip()) {
                Vec2f a = toOutput(wc->first), b = toOutput(wc->second);
                RectF r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                        std::fabs(b.y - a.y)};
                clip = clip.Intersect(r);
            }
        }
        return clip;
    };

    Texture* batchTexture = nullptr;
    std::optional<RectF> batchClip;
    batch_.clear();
    auto flush = [&] {
        if (batch_.empty()) return;
        renderer_->SetClip(batchClip);
        renderer_->DrawTriangles(batchTexture, batch_);
        batch_.clear();
    };
    ui::Panel* lastPanel = reinterpret_cast<ui::Panel*>(1);
    RectF panelClip;
    float panelAlpha = 1.f;
    for (const Item& item : items) {
        if (item.panel != lastPanel) {
            lastPanel = item.panel;
            panelClip = clipOf(item.panel);
            panelAlpha = item.panel ? item.panel->FinalAlpha() : 1.f;
        }
        if (panelClip.w <= 0 || panelClip.h <= 0) continue;
        Color tint = item.widget->color;
        tint.a *= panelAlpha;
        if (tint.a <= 0.f) continue;
        const GameObject& go = item.widget->Owner();
        // The widget's own space to output pixels is affine (the object's transform chain,
        // an orthographic camera, the letterbox), so three points fix it for all its quads.
        Vec2f origin = toOutput(go.TransformPoint({0, 0, 0}));
        const Vec2f ax = toOutput(go.TransformPoint({1, 0, 0})),
                    ay = toOutput(go.TransformPoint({0, 1, 0}));
        Vec2f ex{ax.x - origin.x, ax.y - origin.y};
        const Vec2f ey{ay.x - origin.x, ay.y - origin.y};
        // Text is never drawn mirrored: a label on a picture turned to face the other way
        // (a monster walking left) reads forwards, in the same place. Output pixels run
        // down, so an unmirrored transform turns the other way round.
        if (ex.x * ey.y - ex.y * ey.x > 0.f && dynamic_cast<const ui::Label*>(item.widget)) {
            const RectF r = item.widget->LocalRect();
            const float middle = 2.f * r.x + r.w;
            origin = {origin.x + middle * ex.x, origin.y + middle * ex.y};
            ex = {-ex.x, -ex.y};
        }
        auto toPixels = [&](Vec2f l) {
            return Vec2f{origin.x + l.x * ex.x + l.y * ey.x, origin.y + l.x * ex.y + l.y * ey.y};
        };
        // Whether a local box lands wholly off the screen or outside the clip, judged on its
        // bounds in output pixels.
        auto outside = [&](float lx0, float ly0, float lx1, float ly1) {
            const Vec2f centre = toPixels({(lx0 + lx1) * 0.5f, (ly0 + ly1) * 0.5f});
            const float hw = (lx1 - lx0) * 0.5f, hh = (ly1 - ly0) * 0.5f;
            const float rx = std::fabs(ex.x) * hw + std::fabs(ey.x) * hh,
                        ry = std::fabs(ex.y) * hw + std::fabs(ey.y) * hh;
            return centre.x + rx <= panelClip.x || centre.x - rx >= panelClip.x + panelClip.w ||
                   centre.y + ry <= panelClip.y || centre.y - ry >= panelClip.y + panelClip.h;
        };
        // A widget that draws inside its rectangle is dropped whole before it builds quads.
        if (item.widget->DrawsInsideRect()) {
            const RectF r = item.widget->LocalRect();
            if (outside(r.x, r.y, r.x + r.w, r.y + r.h)) continue;
        }
        meshes_.Clear();
        item.widget->Fill(meshes_);
        if (recordOrder_ && meshes_.Size() > 0) drawnAt_[item.widget] = drawn_++;
        for (const ui::WidgetMesh& mesh : meshes_) {
            if (mesh.quads.empty()) continue;
            for (const Quad& q : mesh.quads) {
                // Off the screen or outside its clip: dropped on its bounds, before its corners.
                float lx0 = q.pos[0].x, lx1 = lx0, ly0 = q.pos[0].y, ly1 = ly0;
                for (int i = 1; i < 4; ++i) {
                    lx0 = std::min(lx0, q.pos[i].x);
                    lx1 = std::max(lx1, q.pos[i].x);
                    ly0 = std::min(ly0, q.pos[i].y);
                    ly1 = std::max(ly1, q.pos[i].y);
                }
                if (outside(lx0, ly0, lx1, ly1)) continue;
                if (mesh.texture != batchTexture || !batchClip || !(*batchClip == panelClip)) {
                    flush();
                    batchTexture = mesh.texture;
                    batchClip = panelClip;
                }
                Color c = q.color * tint;
                Vec2f p[4];
                for (int i = 0; i < 4; ++i) p[i] = toPixels(q.pos[i]);
                // Unrotated quads take the rectangle path, which the software renderer
                // blits far faster than triangles; order is kept by flushing first.
                bool axisAligned =
                    std::fabs(p[0].y - p[1].y) < 0.01f && std::fabs(p[0].x - p[3].x) < 0.01f &&
                    std::fabs(p[2].y - p[3].y) < 0.01f && std::fabs(p[1].x - p[2].x) < 0.01f;
                if (axisAligned) {
                    flush();
                    renderer_->SetClip(panelClip);
                    float x0 = std::min(p[0].x, p[2].x), y0 = std::min(p[0].y, p[2].y);
                    float x1 = std::max(p[0].x, p[2].x), y1 = std::max(p[0].y, p[2].y);
                    // uv of the top-left corner on screen and the signed extent to the other.
                    bool flipX = p[0].x > p[1].x, flipY = p[0].y < p[3].y;
                    Vec2f uvTopLeft =
                        flipX ? (flipY ? q.uv[1] : q.uv[2]) : (flipY ? q.uv[0] : q.uv[3]);
                    Vec2f uvBottomRight =
                        flipX ? (flipY ? q.uv[3] : q.uv[0]) : (flipY ? q.uv[2] : q.uv[1]);
                    RectF uv{uvTopLeft.x, uvTopLeft.y, uvBottomRight.x - uvTopLeft.x,
                             uvBottomRight.y - uvTopLeft.y};
                    renderer_->DrawRect(mesh.texture, uv, {x0, y0, x1 - x0, y1 - y0}, c);
                    continue;
                }
                Vertex v[4];
                for (int i = 0; i < 4; ++i) {
                    v[i].pos = p[i];
                    v[i].uv = q.uv[i];
                    v[i].color = c;
                }
                batch_.insert(batch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
            }
        }
    }
    flush();
    renderer_->SetClip(std::nullopt);
}

void SceneDrawer::BlurViewport(const RectF& viewport, int radius) {
    if (radius <= 0 || !renderer_->BoxBlur(viewport, radius))
        renderer_->FillRect(viewport, Color{0, 0, 0, 0.6f});
}

bool SceneDrawer::Screenshot(const std::filesystem::path& path) {
    // Headless output is the surface itself; a window's back buffer is redrawn first so the
    // picture is the latest frame and not a presented (undefined) buffer.
    if (!renderer_->IsHeadless()) {
        DrawCameras();
        renderer_->DrawLetterboxBars(Color::Black());
    }
    return renderer_->Screenshot(path);
}

}  // namespace eng
