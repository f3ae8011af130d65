/*
 * Holds button presses until the scene code asks for them, and finds or sets up scene objects by
 * path. InitButton gives a button a callback that adds it to one shared list; TakeSelected removes
 * it from there and ClearSelections empties the list, so a press not taken before that is lost.
 */
#include "title_home/title/TitleScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/ui/EventListener.h"
#include "ui/MenuButton.h"

namespace Qel::TitleScene {

namespace {
// Weak keys: a destroyed button's selection reads as null and can never match a new button
// made at the same address.
std::vector<eng::Ref<MenuButton>>& Selected() {
    static std::vector<eng::Ref<MenuButton>> selected;
    return selected;
}
[[maybe_unused]] const bool kSelectedReset =
    eng::AddProcessReset("title selections", [] { Selected().clear(); });
}  // namespace

// Without a slash, substr(0, npos) takes the whole path, so "UI Root" gives the root itself; "UI
// Root/Camera" goes on to look for Camera under it.
eng::GameObject* FindPath(std::string_view path) {
    const size_t slash = path.find('/');
    eng::GameObject* root = eng::GameObject::FindByName(std::string(path.substr(0, slash)));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

MenuButton* InitButton(eng::GameObject* root, std::string_view path, bool escapeButton) {
    MenuButton* button = ComponentAt<MenuButton>(root, path);
    if (!button) {
        eng::Log::Warning("Title: no menu button at " + std::string(path));
        return nullptr;
    }
    eng::Ref<MenuButton> key(button);
    button->Init(escapeButton, [key] {
        // The callback holds the weak key, not the raw pointer, so a destroyed button is noticed
        // here.
        if (!key) return;
        auto& selected = Selected();
        std::erase_if(selected, [](const eng::Ref<MenuButton>& s) { return !s; });
        // Two presses before a take leave one entry, so TakeSelected answers true once, not twice.
        if (std::find(selected.begin(), selected.end(), key) == selected.end())
            selected.push_back(key);
    });
    return button;
}

bool TakeSelected(const eng::Ref<MenuButton>& button) {
    MenuButton* b = button.Get();
    if (!b) return false;
    auto& selected = Selected();
    auto it = std::find(selected.begin(), selected.end(), button);
    if (it == selected.end()) return false;
    selected.erase(it);
    b->Reset();
    return true;
}

void ClearSelections() {
    Selected().clear();
}

void OnTap(eng::GameObject& obj, std::function<void()> action) {
    eng::ui::EventListener::Get(obj).onClick.Set(
        [action = std::move(action)](eng::GameObject&) { action(); });
}

void SetClearFlags(eng::GameObject* camera, eng::ClearFlags flags) {
    if (!camera) return;
    if (auto* view = camera->GetComponent<eng::CameraView>()) view->clearFlags = flags;
}

}  // namespace Qel::TitleScene
