/*
 * Shows a notice, closes it and lets its owner poll how far it has come. Initialize links the clip
 * player's named methods to OnOpen and OnClose; where a clip cannot play, Display and Hide take
 * that step themselves at once. Setup comes before Display, because closing clears the data. The
 * button polled in Update and the back key both go through OnHide, which starts the close.
 */
#include "ui/RecipeReleaseDialog.h"

#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Properties.h"
#include "engine/ui/ClipPlayer.h"
#include "ui/MenuButton.h"

namespace Qel::Ui::Dialog {

RecipeReleaseDialog::RecipeReleaseDialog() = default;
RecipeReleaseDialog::~RecipeReleaseDialog() = default;

void RecipeReleaseDialog::ReadLayout(const eng::Properties& props) {
    props.Read("dialogAnimation", _dialogAnimation);
    props.Read("openAnimationName", _openAnimationName);
    props.Read("closeAnimationName", _closeAnimationName);
    props.Read("menuButton", _menuButton);
}

void RecipeReleaseDialog::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_dialogAnimation);
    map.Remap(_menuButton);
}

void RecipeReleaseDialog::Initialize(eng::GameObject* parent) {
    if (parent) Owner().SetParent(parent, false);
    Owner().SetLocalPosition({0.f, 0.f, 0.f});
    Owner().SetLocalScale(eng::Vec3::One());
    if (MenuButton* b = _menuButton.Get()) b->Init();
    if (eng::ui::ClipPlayer* player = _dialogAnimation.Get()) {
        eng::Ref<RecipeReleaseDialog> self = this;
        player->methods["OnOpen"] = [self] {
            if (auto* d = self.Get()) d->OnOpen();
        };
        player->methods["OnClose"] = [self] {
            if (auto* d = self.Get()) d->OnClose();
        };
    }
    _isOpen = _isEndClose = _isExistData = false;
    Owner().SetActive(false);
}

void RecipeReleaseDialog::Setup(std::vector<RecipeReleaseResponseParam> params) {
    _recipeReleaseResponseParams = std::move(params);
    // Set for an empty list too: the flag tells that Setup has run since the last close, not that
    // there are records.
    _isExistData = true;
}

bool RecipeReleaseDialog::IsDisplay() const {
    // Stays true while the closing clip plays, since the object is switched off in OnClose.
    return Owner().ActiveSelf();
}

void RecipeReleaseDialog::Display() {
    Owner().SetActive(true);
    _isEndClose = false;
    _closing = false;
    eng::ui::ClipPlayer* player = _dialogAnimation.Get();
    // While the clip plays, _isOpen waits for OnOpen and Update ignores the button. The back key
    // checks _closing instead, so it also works during the opening.
    if (_openAnimationName.empty() || !player || !player->Play(_openAnimationName)) _isOpen = true;
    if (auto* escape = EscapeButtonManager::Instance()) {
        eng::Ref<RecipeReleaseDialog> self = this;
        // A key pressed after the dialog has gone must not close it a second time.
        escape->EntryClickOnceCallback([self] {
            RecipeReleaseDialog* d = self.Get();
            if (!d) return;
            d->_backKeyPending = false;
            if (d->IsDisplay() && !d->_closing) d->OnHide();
        });
        _backKeyPending = true;
    }
}

void RecipeReleaseDialog::OnOpen() {
    _isOpen = true;
}

void RecipeReleaseDialog::Hide() {
    // Set before the clip starts, so a back key pressed during it does not close the dialog again.
    // Without a clip, OnClose runs inside this call and clears the flag.
    _closing = true;
    _isOpen = false;
    eng::ui::ClipPlayer* player = _dialogAnimation.Get();
    if (_closeAnimationName.empty() || !player || !player->Play(_closeAnimationName)) OnClose();
}

void RecipeReleaseDialog::OnClose() {
    Owner().SetActive(false);
    _recipeReleaseResponseParams.clear();
    _isOpen = false;
    // Stays true until the next Display or Initialize, so an owner may poll it in a later frame.
    _isEndClose = true;
    _isExistData = false;
    _closing = false;
    // Still pending when something other than the back key closed the dialog. After the back key
    // there is nothing of ours to remove, and a reset could drop a callback registered since.
    if (_backKeyPending) {
        if (auto* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
        _backKeyPending = false;
    }
}

void RecipeReleaseDialog::OnHide() {
    Hide();
    if (MenuButton* b = _menuButton.Get()) b->Reset();
    PlayUiSe(sePlayer_, SE_PUZZLE::SE_MENU_OK);
}

void RecipeReleaseDialog::Update() {
    MenuButton* b = _menuButton.Get();
    if (_isOpen && b && b->IsSelect()) OnHide();
}

}  // namespace Qel::Ui::Dialog
