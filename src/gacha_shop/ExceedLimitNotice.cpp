/*
 * Opens a notice over a scene, holds it hidden until the screen has settled, then closes it once.
 * Open fills the labels, Awake hides the body and binds the buttons, and Update counts frames
 * until Show. The footer buttons and the back key all end in Close, and the _shown and _closed
 * flags keep each step from running twice.
 */
#include "gacha_shop/ExceedLimitNotice.h"

#include "core/TextID.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Label.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {
// Frames the screen must stay uncovered before the notice shows, so that it never opens
// in the moment between a fade-in and the next fade-out of a result's way back.
constexpr int kSettledFrames = 10;

void SetNoticeText(eng::GameObject* root, const char* path, const std::string& text) {
    eng::GameObject* obj = root ? root->Find(path) : nullptr;
    if (auto* label = obj ? obj->GetComponent<eng::ui::Label>() : nullptr) label->SetText(text);
}
}  // namespace

// For an entry A with 3 and an entry B with 1 the pair is "A\nB" and "×3\n×1". The line break goes
// before each entry but the first, so both columns keep the same number of lines and no empty last
// line.
std::pair<std::string, std::string> PresentNoticeLines(const PresentNoticeList& list) {
    std::string names;
    std::string counts;
    // One line per entry, also for an entry whose name is unknown.
    for (size_t i = 0; i < list.size(); ++i) {
        names += (i ? "\n" : "") + list[i].GetItemName();
        counts += (i ? "\n×" : "×") + std::to_string(list[i].GetItemNumber());
    }
    return {names, counts};
}

ExceedLimitNotice* ExceedLimitNotice::Open(const PresentNoticeList& list,
                                           std::function<void()> toMaouRoom) {
    if (list.empty()) return nullptr;
    eng::GameObject* parent = eng::GameObject::FindByPath(kParentPath);
    eng::GameObject* obj = parent ? eng::Instantiate(kTemplate, parent) : nullptr;
    auto* notice = obj ? obj->GetComponent<ExceedLimitNotice>() : nullptr;
    if (!notice) return nullptr;
    notice->_toMaouRoom = std::move(toMaouRoom);
    const auto [names, counts] = PresentNoticeLines(list);
    SetNoticeText(obj, "Body/Header/NameLabel", names);
    SetNoticeText(obj, "Body/Header/NumLabel", counts);
    SetNoticeText(obj, "Body/Footer/BtnR/Label", Screen::Text(TextID::ID_ERROR_CLOSE));
    return notice;
}

// The callbacks hold a Ref and not the bare pointer, because a click may come after the notice has
// been destroyed.
void ExceedLimitNotice::Awake() {
    if (eng::GameObject* body = Owner().Find("Body")) body->SetActive(false);
    auto self = eng::Ref<ExceedLimitNotice>(this);
    const auto bind = [&](const char* path, bool toRoom) {
        eng::GameObject* obj = Owner().Find(path);
        if (auto* button = obj ? obj->GetComponent<QelButton>() : nullptr)
            button->SetCallbackOnClick([self, toRoom] {
                ExceedLimitNotice* n = self.Get();
                if (!n || !n->_shown || n->_closed) return;
                // Copied out before Close, which destroys the owner; the room's callback then runs
                // without touching the notice. For BtnR it stays empty, so that button just
                // closes.
                auto toMaouRoom = toRoom ? n->_toMaouRoom : nullptr;
                n->Close();
                if (toMaouRoom) toMaouRoom();
            });
    };
    bind("Body/Footer/BtnL", true);
    bind("Body/Footer/BtnR", false);
}

void ExceedLimitNotice::Update() {
    if (_shown || _closed) return;
    // Over a shown screen only: not while it fades, nor while it is covered.
    const bool settled = !Screen::IsFading() && (Screen::FadedIn() || !Screen::FadedOut());
    // The settled frames must be consecutive: nine settled frames and one fading frame bring the
    // count back to 0, and ten more are needed.
    _settledFrames = settled ? _settledFrames + 1 : 0;
    if (_settledFrames >= kSettledFrames) Show();
}

void ExceedLimitNotice::Show() {
    _shown = true;
    if (eng::GameObject* body = Owner().Find("Body")) body->SetActive(true);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        auto self = eng::Ref<ExceedLimitNotice>(this);
        // The back key is claimed only now, so that it does not answer to a notice that is still
        // hidden.
        escape->EntryClickOnceCallback([self] {
            if (ExceedLimitNotice* n = self.Get(); n && !n->_closed) n->Close();
        });
    }
}

void ExceedLimitNotice::Close() {
    if (_closed) return;
    // Set first, so that a second call returns before it repeats the sound or the destroy, and
    // Update can no longer show the notice.
    _closed = true;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
    eng::Destroy(&Owner());
}

}  // namespace Qel
