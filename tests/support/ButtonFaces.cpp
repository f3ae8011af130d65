/*
 * Lists the clickable objects that a player can see but not read. UncaptionedButtons walks the
 * scene's click listeners, drops those that are disabled, have no handler or lack an enabled
 * collider, and reports the ones that Shown accepts and FaceReads rejects. Both checks read live
 * widgets, so the result describes only the moment of the call.
 */
#include "support/ButtonFaces.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace qeltest {

namespace {

// A label's text without its inline colour codes ("[rrggbb]", "[-]") and spaces.
bool HasWords(const std::string& text) {
    bool inCode = false;
    for (char c : text) {
        // "[ff0000] [-]" has no words: the brackets and what they enclose are skipped, and so is
        // the space.
        if (c == '[') inCode = true;
        else if (c == ']') inCode = false;
        else if (!inCode && c != ' ' && c != '\n') return true;
    }
    return false;
}

bool FaceReads(const eng::GameObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    for (auto* label : o.GetComponents<eng::ui::Label>())
        if (label->Enabled() && label->FinalAlpha() > 0.05f && HasWords(label->Text())) return true;
    // A picture (a banner, a portrait) shows what it leads to; only plates need words.
    for (auto* picture : o.GetComponents<eng::ui::TextureWidget>())
        if (picture->Enabled() && picture->FinalAlpha() > 0.05f && picture->GetTexture()) return true;
    // One readable descendant at any depth is enough; an inactive child ends its own branch.
    return std::any_of(o.Children().begin(), o.Children().end(),
                       [](const eng::GameObject* c) { return FaceReads(*c); });
}

bool Shown(const eng::GameObject& o) {
    for (const eng::ui::Widget* w : o.GetComponentsInChildren<eng::ui::Widget>()) {
        if (!w->Enabled() || w->FinalAlpha() <= 0.05f) continue;
        const auto rect = eng::SceneDrawer::ScreenRect(*w);
        if (!rect) continue;
        const eng::RectF& r = *rect;
        // Both sizes must be reached, so a strip 720 wide and 200 high goes on to the next test.
        if (r.w >= 700.f && r.h >= 1000.f) return false;  // a whole-screen touch area
        // Touching an edge does not count: x = -40 with w = 40 ends at 0 and is off the screen.
        if (r.x + r.w > 0 && r.y + r.h > 0 && r.x < 720.f && r.y < 1240.f) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> UncaptionedButtons() {
    std::vector<std::string> out;
    for (eng::ui::EventListener* l : eng::FindObjectsOfType<eng::ui::EventListener>()) {
        const eng::GameObject& o = l->Owner();
        if (!l->IsActiveAndEnabled() || l->onClick.Empty()) continue;
        const auto* collider = o.GetComponent<eng::BoxCollider2D>();
        if (!collider || !collider->Enabled()) continue;
        if (Shown(o) && !FaceReads(o)) out.push_back(o.HierarchyPath());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace qeltest
