#include "engine/ui/UiRuntime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Widget.h"

namespace eng {

std::unique_ptr<UiRuntime> UiRuntime::Start(const UiRuntimeOptions& options) {
    ui::RegisterUiComponents();
    std::unique_ptr<Renderer> renderer =
        options.headless
            ? Renderer::CreateHeadless()
            : Renderer::CreateWindowed(options.title, options.windowWidth, options.windowHeight);
    if (!renderer) return nullptr;
    std::unique_ptr<UiRuntime> rt(new UiRuntime());
    rt->options_ = options;
    rt->drawer_ = std::make_unique<SceneDrawer>(std::move(renderer));
    if (!options.reportFile.empty()) {
        UiRuntime* self = rt.get();
        // After each drawn frame, so the rectangles are those on screen. Only GUI tests ask.
        rt->drawer_->RecordDrawOrder(true);
        rt->hookId_ = Engine::Get().AddDrawer(
            [self] {
                ++self->frames_;
                self->WriteReport(self->TakeRequestedShot());
            },
            100);
    }
    return rt;
}

UiRuntime::~UiRuntime() {
    if (hookId_ >= 0) Engine::Get().RemoveDrawer(hookId_);
}

bool UiRuntime::Screenshot(const std::filesystem::path& path) {
    return drawer_->Screenshot(path);
}

std::filesystem::path UiRuntime::ShotRequestFile() const {
    std::filesystem::path request = options_.reportFile;
    request += ".shot";
    return request;
}

std::filesystem::path UiRuntime::TakeRequestedShot() {
    // A test names the picture it wants in the request file; the file is removed once the
    // picture is written (or could not be), which is what the test waits for. The frame's
    // report goes beside the picture, so the test reads the objects where they were drawn.
    const std::filesystem::path request = ShotRequestFile();
    std::error_code ec;
    if (!std::filesystem::exists(request, ec)) return {};
    std::string target;
    {
        std::ifstream in(request);
        std::getline(in, target);
    }
    std::filesystem::path report;
    if (target.empty() || !Screenshot(target)) {
        Log::Error("object report: the requested screenshot '" + target + "' was not written");
    } else {
        ++shots_;
        report = target + ".json";
    }
    std::filesystem::remove(request, ec);
    return report;
}

namespace {
// Write then rename, so the reader never sees half a file.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        out << text;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}
}  // namespace

namespace {
// cam is the camera of go's root, found once per root: finding it per object would search
// every camera for every object.
std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

// The colour most of a window rectangle shows in the frame, to the nearest 1/32 of each
// channel: behind a label, what its text is read against (the strokes take few pixels).
std::optional<std::string> CommonColour(const Texture& frame, const nlohmann::json& rect) {
    const int x0 = std::max(0, static_cast<int>(rect[0].get<float>()));
    const int y0 = std::max(0, static_cast<int>(rect[1].get<float>()));
    const int x1 = std::min(frame.Width(), static_cast<int>(rect[0].get<float>() + rect[2].get<float>()));
    const int y1 = std::min(frame.Height(), static_cast<int>(rect[1].get<float>() + rect[3].get<float>()));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    std::unordered_map<int, int> counts;
    // Every second pixel each way is plenty for the commonest colour.
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            Color c = frame.PixelAt(x, y);
            auto q = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 31.f + 0.5f); };
            ++counts[(q(c.r) << 10) | (q(c.g) << 5) | q(c.b)];
        }
    int best = 0, most = -1;
    for (auto [key, n] : counts)
        if (n > most || (n == most && key < best)) best = key, most = n;
    auto channel = [&](int shift) { return static_cast<float>((best >> shift) & 31) / 31.f; };
    return Hex(Color{channel(10), channel(5), channel(0), 1.f});
}

// A touch target that acts as a button: its collider and a control that takes the tap.
bool IsButton(const GameObject& go) {
    if (!go.GetComponent<BoxCollider2D>()) return false;
    for (const auto& c : go.Components()) {
        const std::string type = c->TypeName();
        if (type.find("Button") != std::string::npos || type == "Toggle") return true;
    }
    return false;
}

void Collect(const GameObject& go, nlohmann::json& out, const SceneDrawer& drawer, Camera* cam,
             const Texture* frame) {
    if (!go.ActiveInHierarchy()) return;
    nlohmann::json entry;
    auto windowRect = [&](Vec2 lo, Vec2 hi) {
        Vec2f a = drawer.VirtualToOutput(lo), b = drawer.VirtualToOutput(hi);
        return nlohmann::json::array(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    };
    if (auto* col = go.GetComponent<BoxCollider2D>(); col && cam) {
        Vec3 c = col->WorldCenter();
        Vec3 lo = go.TransformPoint(
            {col->center.x - col->size.x / 2, col->center.y - col->size.y / 2, 0});
        Vec3 hi = go.TransformPoint(
            {col->center.x + col->size.x / 2, col->center.y + col->size.y / 2, 0});
        Vec2f centre = drawer.VirtualToOutput(cam->WorldToScreenPoint(c));
        entry["center"] = {centre.x, centre.y};
        entry["rect"] = windowRect(cam->WorldToScreenPoint(lo), cam->WorldToScreenPoint(hi));
    } else if (auto* w = go.GetComponent<ui::Widget>()) {
        if (auto r = SceneDrawer::ScreenRect(*w, cam)) {
            entry["rect"] = windowRect({r->x, r->y}, {r->x + r->w, r->y + r->h});
            Vec2f centre = drawer.VirtualToOutput({r->x + r->w / 2, r->y + r->h / 2});
            entry["center"] = {centre.x, centre.y};
        }
    }
    // Fully outside a clipping panel above it: on the list but not on screen.
    if (entry.contains("center") && cam) {
        Vec2 c{entry["center"][0].get<float>(), entry["center"][1].get<float>()};
        Vec3 world = cam->ScreenToWorldPoint(drawer.OutputToVirtual({c.x, c.y}));
        bool visible = true;
        for (ui::Panel* p = go.GetComponentInParent<ui::Panel>(); p && visible;
             p = p->ParentPanel()) {
            if (auto wc = p->WorldClip()) {
                visible = world.x >= std::min(wc->first.x, wc->second.x) &&
                          world.x <= std::max(wc->first.x, wc->second.x) &&
                          world.y >= std::min(wc->first.y, wc->second.y) &&
                          world.y <= std::max(wc->first.y, wc->second.y);
            }
        }
        entry["visible"] = visible;
        // Pages faded out stay on the list; how much of an object shows is its alpha.
        float alpha = 1.f;
        if (auto* w = go.GetComponent<ui::Widget>())
            alpha = w->FinalAlpha();
        else if (auto* p = go.GetComponentInParent<ui::Panel>())
            alpha = p->FinalAlpha();
        entry["alpha"] = alpha;
    }
    // A tap on it would go nowhere now: its collider is off (a button switched off, or held
    // by its family's switch), or one of its components refuses touches for now.
    if (entry.contains("center")) {
        bool refused = false;
        if (auto* col = go.GetComponent<BoxCollider2D>(); col && !col->Enabled()) refused = true;
        for (const auto& c : go.Components())
            if (c->Enabled() && c->RefusesTouch()) refused = true;
        if (refused) entry["touch"] = false;
    }
    // What the window tests' screen check reads: the widget's own drawn rectangle (a
    // button's collider may be larger or smaller), where it came in the frame's drawing.
    if (auto* w = go.GetComponent<ui::Widget>(); w && entry.contains("center")) {
        if (auto r = SceneDrawer::ScreenRect(*w, cam))
            entry["draw"] = windowRect({r->x, r->y}, {r->x + r->w, r->y + r->h});
        if (auto at = drawer.DrawnAt(*w)) entry["order"] = *at;
        entry["drawAlpha"] = w->FinalAlpha();
    }
    // The layout's marks for that check, by the object's tag: "Caption" on a picture that
    // says what its button does as a label would (an arrow, a cross), and "Overlap:<group>"
    // on objects that lie over each other by design (a figure printed on its plate).
    if (entry.contains("center")) {
        const std::string& tag = go.Tag();
        if (tag == "Caption") entry["caption"] = true;
        if (tag.starts_with("Overlap:")) entry["group"] = tag.substr(8);
    }
    if (entry.contains("center") && IsButton(go)) entry["button"] = true;
    if (auto* l = go.GetComponent<ui::Label>()) {
        entry["text"] = l->Text();
        if (entry.contains("center")) {
            entry["color"] = Hex(l->GetColor());
            entry["lines"] = l->PrintedLines().size();
            if (frame && entry.contains("draw"))
                if (auto bg = CommonColour(*frame, entry["draw"])) entry["background"] = *bg;
        }
    }
    if (auto* s = go.GetComponent<ui::Sprite>()) entry["sprite"] = s->SpriteName();
    // The picture a texture widget shows, so a window test sees it change.
    if (auto* t = go.GetComponent<ui::TextureWidget>(); t && t->GetTexture())
        entry["texture"] = t->GetTexture()->Name();
    if (!entry.is_null()) out[go.HierarchyPath()] = entry;
    for (GameObject* child : go.Children()) Collect(*child, out, drawer, cam, frame);
}
}  // namespace

bool UiRuntime::WriteReport(const std::filesystem::path& copy) const {
    if (options_.reportFile.empty()) return false;
    nlohmann::json doc;
    doc["frame"] = frames_;
    doc["shots"] = shots_;
    // Why touch is shut now, if it is: a test waits for an open gate before it taps.
    doc["inputHolds"] = InputGate::Holders();
    // Which of the gate's channels those holds shut: a hold on touch polling alone leaves a
    // screen's buttons their taps, one on the events takes every tap away.
    nlohmann::json shut = nlohmann::json::array();
    for (auto [channel, name] : {std::pair{InputGate::kEvents, "events"},
                                 std::pair{InputGate::kPolling, "polling"},
                                 std::pair{InputGate::kMenuButtons, "menuButtons"},
                                 std::pair{InputGate::kQelButtons, "qelButtons"}})
        if (!InputGate::IsOpen(channel)) shut.push_back(name);
    doc["inputShut"] = std::move(shut);
    // A modal object (the error dialog) takes its touches whatever the holds say.
    if (GameObject* modal = ui::UICamera::Modal())
        doc["modal"] = modal->HierarchyPath();
    else
        doc["modal"] = nullptr;
    doc["scene"] = Scenes::ActiveName();
    int w = drawer_->GetRenderer().OutputWidth(), h = drawer_->GetRenderer().OutputHeight();
    doc["window"] = {w, h};
    nlohmann::json objects = nlohmann::json::object();
    // A screenshot's frame report also says what colour each label stands on, read from the
    // frame just drawn (too slow for every frame).
    std::unique_ptr<Texture> frame;
    if (!copy.empty()) frame = drawer_->GetRenderer().ReadPixels();
    std::vector<Scene*> scenes = Scenes::Loaded();
    if (Scene* persistent = Scenes::Persistent()) scenes.insert(scenes.begin(), persistent);
    for (Scene* s : scenes)
        for (GameObject* root : s->Roots())
            Collect(*root, objects, *drawer_, SceneDrawer::CameraFor(*root), frame.get());
    doc["objects"] = std::move(objects);
    const std::string text = doc.dump();
    // The copy first: once the report counts the picture, its frame's report is there too.
    const bool copied = copy.empty() || WriteWhole(copy, text);
    return WriteWhole(options_.reportFile, text) && copied;
}

}  // namespace eng
