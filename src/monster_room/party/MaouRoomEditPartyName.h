// The party name entry over the editor: a name window that opens the kana keyboard in its
// party-name mode, a decide button whose checks the demon lord answers in the advice window,
// and a cancel button. Only an answer of party_name_set changes the held party list and the
// page; a failed request keeps the entry open behind the error dialog until its Retry answers.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "monster_room/MaouRoomScreens.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
}  // namespace ui
}  // namespace eng

namespace Qel {
class KeyboardManager;
class MenuButton;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Room {

class MaouRoom;

class MaouRoomEditPartyName final : public MaouRoomScreen {
public:
    enum class NameEntryState : int {
        None = 0,
        ShowKeyboard = 1,
        MaouTalk = 2,
        MaouAngry = 3,
        Check = 4,
        Retry = 5,
        End = 6
    };
    static constexpr const char* kKeyboardTemplate = "Prefab/UI/Keyboard/KeyboardPanel";
    static constexpr float kInterval = 30.f;

    // Builds the entry on the room's name-entry phase panel, with its keyboard under it.
    explicit MaouRoomEditPartyName(MaouRoom& room);
    ~MaouRoomEditPartyName() override;
    // The room's name entry, if it has one.
    static MaouRoomEditPartyName* Of(const MaouRoom& room);

    void Register(MaouRoomPhaseTable& table) override;
    void Initialize() override;
    void OnClose() override;

    // A page's name button: the entry opens on that page's name and fades in.
    void OnClickPartyName(eng::ui::Label* name);
    void OnClickNameWindow();
    void UpdateNameEntry(float elapsedMs);
    void UpdateNameWindowButton(bool enabled, bool reset);
    void SetPartyNamePanelActive(bool active);
    void PartyNameSet();
    void EndApiPartyNameSet();
    void ReturnPartySelect();
    void ExitEditNameData();

    // --- Read-outs ---
    NameEntryState GetState() const { return nameEntryState; }
    bool IsNameChange() const { return m_bNameChange; }
    const std::string& NameBuffer() const { return nameBuffer; }
    const std::string& NameBufferPrev() const { return nameBufferPrev; }
    KeyboardManager* Keyboard() const { return m_pKeyboardMng.Get(); }
    MenuButton* NameWindow() const { return nameWindow.Get(); }
    MenuButton* DecideBtn() const { return decideBtn.Get(); }
    MenuButton* CancelBtn() const { return cancelBtn.Get(); }
    eng::ui::Label* NameLabel() const { return nameLabel.Get(); }
    eng::ui::Panel* Panel() const { return partyNamePanel.Get(); }

private:
    PuzzleMessage* Advice() const;
    void ShowName(const std::string& name);
    void Decide();
    void Cancel();
    void BackToButtons();
    void ClearMenuSelection();

    NameEntryState nameEntryState = NameEntryState::End;
    MaouRoom& m_CmrParent;
    eng::Ref<MenuButton> decideBtn;
    eng::Ref<MenuButton> cancelBtn;
    eng::Ref<MenuButton> nameWindow;
    eng::Ref<KeyboardManager> m_pKeyboardMng;
    eng::Ref<eng::ui::Label> nameLabel;
    eng::Ref<eng::ui::Label> nameEntryLabel;
    eng::Ref<eng::ui::Panel> partyNamePanel;
    std::string nameBufferPrev;
    std::string nameBuffer;
    bool m_bNameChange = false;
    // The request whose answer may still apply; a later one or the close makes it stale.
    int requestSerial_ = 0;
};

}  // namespace Qel::Room
