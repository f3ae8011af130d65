/*
 * Fills and runs the dig page's small dialog. PhaseChangeInit looks up the content for a type,
 * writes the texts, wires the buttons and opens the dialog by setting the phase to Wait. A tap
 * then goes through CheckValid to Run, which may start a scene change on the root and then closes
 * the dialog, while ButtonUpdate lets the footer close it too. Initialize must come first, since
 * the page reference it stores is needed by the tap check and the actions.
 */
#include "dig/DigDialog.h"

#include "core/sound/SoundManager.h"
#include "dig/Dig.h"
#include "dig/buttons/GachaDialogButton.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel {

// Fields a case leaves out keep 0 or Action::None, and SetButton hides a button without an action.
// Hero, for example, shows left and right but no center. A type without a case gets no text and no
// buttons, so only the background or the footer closes it.
DigDialog::Content DigDialog::ContentOf(DialogType type) {
    switch (type) {
        case DialogType::Shop:
            return {.explanation = 1040, .centerText = 1044, .center = Action::Shop};
        case DialogType::Pay:
            return {.explanation = 1041, .centerText = 1044, .center = Action::Shop};
        case DialogType::Hero:
            return {.explanation = 1042,
                    .leftText = 1046,
                    .rightText = 1045,
                    .left = Action::Close,
                    .right = Action::Dungeon};
        case DialogType::Box:
            return {.explanation = 1043,
                    .leftText = 1049,
                    .rightText = 1050,
                    .left = Action::Shop,
                    .right = Action::MaouRoom};
        case DialogType::ExpandMax:
            // This is the caption Shop and Pay use, but here the button only closes the dialog.
            return {.explanation = 1117, .centerText = 1044, .center = Action::Close};
        default:
            return {};
    }
}

void DigDialog::Initialize(DigPanelManager* page) {
    _page = page;
    // The check holds a Ref, not a bare pointer, so a button that outlives the dialog gets false.
    auto valid = [ref = eng::Ref<DigDialog>(this)] {
        DigDialog* self = ref.Get();
        return self && self->CheckValid();
    };
    for (const char* name : {"Dialog/Background", "Dialog/Left", "Dialog/Center", "Dialog/Right"})
        if (eng::GameObject* obj = Owner().Find(name))
            if (auto* button = obj->GetComponent<GachaDialogButton>()) button->Initialize(valid);
    _dialogPhase = DialogPhase::None;
}

void DigDialog::SetButton(const char* name, int textId, Action action) {
    eng::GameObject* obj = Owner().Find(name);
    if (!obj) return;
    // Buttons are reused between types, so one hidden by the last type must be switched on again
    // here.
    obj->SetActive(action != Action::None);
    if (action == Action::None) return;
    if (eng::GameObject* label = obj->Find("Label"))
        if (auto* text = label->GetComponent<eng::ui::Label>()) text->SetText(Screen::Text(textId));
    // The action is captured by value, and each opening replaces the callback of the type shown
    // before.
    if (auto* button = obj->GetComponent<GachaDialogButton>())
        button->SetOnClickCallback([ref = eng::Ref<DigDialog>(this), action] {
            if (DigDialog* self = ref.Get()) self->Run(action);
        });
}

void DigDialog::PhaseChangeInit(DialogType type) {
    _dialogType = type;
    if (eng::GameObject* dialog = Owner().Find("Dialog")) dialog->SetActive(true);
    if (eng::GameObject* bg = Owner().Find("Dialog/Background")) {
        bg->SetActive(true);
        if (auto* button = bg->GetComponent<GachaDialogButton>())
            button->SetOnClickCallback([ref = eng::Ref<DigDialog>(this)] {
                if (DigDialog* self = ref.Get()) self->CallDialogClose();
            });
    }
    const Content c = ContentOf(type);
    if (eng::GameObject* label = Owner().Find("Dialog/Explanation"))
        if (auto* text = label->GetComponent<eng::ui::Label>())
            text->SetText(c.explanation ? Screen::Text(c.explanation) : std::string());
    SetButton("Dialog/Left", c.leftText, c.left);
    SetButton("Dialog/Center", c.centerText, c.center);
    SetButton("Dialog/Right", c.rightText, c.right);
    // Set last, because CheckValid refuses taps until the phase is Wait, and by then the texts and
    // callbacks belong to the new type.
    _dialogPhase = DialogPhase::Wait;
}

// Closing moves the phase to End, so a second tap on the same opening is refused until
// PhaseChangeInit runs again. Without a page the answer is false.
bool DigDialog::CheckValid() const {
    DigPanelManager* page = _page.Get();
    return page && page->IsFadeEnd() && _dialogPhase == DialogPhase::Wait;
}

void DigDialog::ButtonUpdate() {
    DigPanelManager* page = _page.Get();
    MenuInfoManager* info = page ? page->Header() : nullptr;
    if (!info) return;
    const MenuButtonType selected = info->GetSelectButton();
    if (selected == MenuButtonType::None) return;
    // These two types use up the footer tap whichever button it was; the others leave the
    // selection in the header. The copy taken above still decides below whether to close.
    if (_dialogType == DialogType::ExceedLimit || _dialogType == DialogType::ExceedLimit_10)
        info->ResetSelectButton();
    if (selected == MenuButtonType::Dig || selected == MenuButtonType::Back) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        CallDialogClose();
    }
}

void DigDialog::CallDialogClose() {
    if (DigPanelManager* page = _page.Get()) page->CallDialogClose();
    _dialogPhase = DialogPhase::End;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// The dialog closes after each action. Close has no case of its own: it falls to the default and
// needs nothing but the call at the end.
void DigDialog::Run(Action action) {
    DigPanelManager* page = _page.Get();
    Dig* root = page ? page->Root() : nullptr;
    switch (action) {
        case Action::Shop:
            // A non-null root was reached through the page, so the page can be used here without
            // its own check.
            if (root) root->FadeOutToShop(page->DialogShopPage());
            break;
        case Action::Dungeon:
            if (root) root->FadeOutToDungeon();
            break;
        case Action::MaouRoom:
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayBGM(BGM_LIST::WORLDMAP, Dig::kMusic, true, false);
            if (root) root->FadeOutToMaouroom();
            break;
        default:
            break;
    }
    CallDialogClose();
}

}  // namespace Qel
