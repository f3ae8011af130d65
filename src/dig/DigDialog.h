// The dig page's small dialog: one explanation and one or two buttons by its type (the shop,
// the dungeon, the monster room, or close), over a background that closes it. Its buttons
// act only while the page's panel fade has ended and the dialog is open.
#pragma once

#include <string>

#include "dig/DigPanelManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Label;
}

namespace Qel {

class GachaDialogButton;

class DigDialog final : public eng::Component {
public:
    enum class DialogPhase : int { None = 0, Wait = 1, End = 2 };
    using DialogType = DigPanelManager::DialogType;
    // Which of the three buttons a type shows, with its caption and action.
    enum class Action { None, Shop, Dungeon, MaouRoom, Close };
    struct Content {
        int explanation = 0;  // text id, 0: none
        int leftText = 0, centerText = 0, rightText = 0;
        Action left = Action::None, center = Action::None, right = Action::None;
    };
    static Content ContentOf(DialogType type);

    void Initialize(DigPanelManager* page);
    void PhaseChangeInit(DialogType type);
    bool CheckValid() const;
    void ButtonUpdate();
    void CallDialogClose();

    DialogPhase Phase() const { return _dialogPhase; }
    DialogType Type() const { return _dialogType; }

private:
    void Run(Action action);
    void SetButton(const char* name, int textId, Action action);

    eng::Ref<DigPanelManager> _page;
    DialogPhase _dialogPhase = DialogPhase::None;
    DialogType _dialogType = DialogType::Shop;
};

}  // namespace Qel
