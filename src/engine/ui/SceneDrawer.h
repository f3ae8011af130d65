// Draws the loaded scenes: every camera in depth order clears as its CameraView says and
// draws the widgets under its root object (panels by depth, then widgets by depth, with
// panel alpha and clipping), letterboxed into the output; then the persistent roots that
// hold no camera, above all of it (see UICamera::UnownedRoots). Installs itself as the engine's
// drawer, the window-to-virtual mapping and the screenshot handler while it lives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Widget.h"

namespace eng {

class Camera;
class GameObject;

namespace ui {
class Widget;
}

class SceneDrawer {
public:
    explicit SceneDrawer(std::unique_ptr<Renderer> renderer);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // The live drawer, if any (for probes and overlays).
    static SceneDrawer* Current();

    Renderer& GetRenderer() { return *renderer_; }
    // One frame: clear, cameras, overlays, bars, present.
    void DrawFrame();
    bool Screenshot(const std::filesystem::path& path);

    // Callbacks drawn after the cameras (debug overlay).
    int AddOverlay(std::function<void(Renderer&)> draw);
    void RemoveOverlay(int id);

    // The camera that draws this object (the one whose root holds it), if any.
    static Camera* CameraFor(const GameObject& object);
    // A widget's rectangle in virtual-screen pixels, bottom-left origin.
    static std::optional<RectF> ScreenRect(const ui::Widget& widget);
    // The same through a camera already known to draw it.
    static std::optional<RectF> ScreenRect(const ui::Widget& widget, const Camera* cam);
    // Virtual screen (bottom-left origin) to output pixels (top-left origin) and back.
    Vec2f VirtualToOutput(Vec2 screen) const;
    Vec2 OutputToVirtual(Vec2f output) const;
    // The place of a widget in the last drawn frame's order (0 first), if it drew there:
    // the object report says with it what covers what. Kept only once asked for.
    void RecordDrawOrder(bool on) { recordOrder_ = on; }
    std::optional<int> DrawnAt(const ui::Widget& widget) const;

private:
    // Clears the output and draws every enabled camera by depth.
    void DrawCameras();
    void DrawCamera(Camera& camera);
    // The roots no camera owns (persistent dialogs, fade), above every camera's picture.
    void DrawUnownedRoots();
    // orderKey names the draw order kept for this pass (a camera, or the unowned roots).
    void DrawWidgets(Camera& camera, const std::vector<GameObject*>& roots, const void* orderKey);
    struct DrawOrder;
    // The enabled widgets under roots in draw order; sorted again only when the widgets, their
    // panels or a depth changed since the pass's last frame.
    const DrawOrder& DrawOrderOf(const void* key, const std::vector<GameObject*>& roots);
    void BlurViewport(const RectF& viewport, int radius);

    std::unique_ptr<Renderer> renderer_;
    int drawerId_ = -1;
    std::vector<std::pair<int, std::function<void(Renderer&)>>> overlays_;
    int nextOverlay_ = 1;
    std::vector<Vertex> batch_;
    ui::MeshList meshes_;  // kept: the widgets' quads reuse its storage frame after frame
    std::unordered_map<const void*, std::unique_ptr<DrawOrder>> drawOrders_;
    char unownedOrderKey_ = 0;  // only its address is used
    bool recordOrder_ = false;
    std::unordered_map<const ui::Widget*, int> drawnAt_;
    int drawn_ = 0;
};

}  // namespace eng
