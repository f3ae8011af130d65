// Small helpers of the title's scene code: objects by path under a UI root, buttons whose
// selection is kept until the state that reads it takes it, and the over camera's clear.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/CameraView.h"

namespace Qel {
class MenuButton;
}

namespace Qel::TitleScene {

// "UI Root/Camera": the first segment is a root object's name.
eng::GameObject* FindPath(std::string_view path);

template <class T>
T* ComponentAt(eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = root ? (path.empty() ? root : root->Find(path)) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Initialises the menu button at path below root; a selection (tap or back key) is kept
// until TakeSelected reads it or ClearSelections drops it. Null when missing (logged).
MenuButton* InitButton(eng::GameObject* root, std::string_view path, bool escapeButton = false);
// True once per selection of button.
bool TakeSelected(const eng::Ref<MenuButton>& button);
void ClearSelections();

// A tap (click) on obj calls action.
void OnTap(eng::GameObject& obj, std::function<void()> action);

void SetClearFlags(eng::GameObject* camera, eng::ClearFlags flags);

}  // namespace Qel::TitleScene
