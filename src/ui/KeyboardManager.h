// The game's own kana keyboard for the player's name and party names: hiragana, katakana
// and digit grids, keys that add the voiced, semi-voiced or small form to the last
// character, back-space and an end key that asks the server's word check. Only a name the
// server accepts closes it; the caller mirrors GetText while it is open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UiSound.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class DialogBoxManager;
class KeyboardButtonItem;
class MenuInfoManager;

enum class KeyboardMode { Name = 0, PartyName = 1 };

class KeyboardManager : public eng::Component {
public:
    enum class State {
        None = 0,
        FadeIn = 1,
        Wait = 2,
        CheckWord = 3,
        FadeOut = 4,
        Error = 5,
        End = 6
    };
    enum class StringMode { None = 0, Hiragana = 1, Katakana = 2, Numeric = 3 };
    using ApiKind = API::Controller::ApiKind;
    using ApiSender =
        std::function<bool(ApiKind::No kind, std::string json, API::Controller::ApiCallback cb)>;

    static constexpr int NameStringNum = 4;
    static constexpr int PartyNameStringNum = 10;
    static constexpr const char* kKeyTemplate = "Prefab/UI/Keyboard/KeyboardButton";
    static constexpr const char* kDialogTemplate = "Prefab/UI/DialogBox";
    static constexpr const char* kErrorColor = "[ff0000]";

    KeyboardManager();
    ~KeyboardManager() override;

    void Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog);
    // The initial text is cut to the mode's limit: a longer one would go to the word check
    // and be accepted as a name the keyboard itself could never have typed.
    void ShowKeyboard(KeyboardMode eMode, const std::string& text);
    bool IsDisp() const { return m_eState != State::None && m_eState != State::End; }
    bool IsEnd() const { return m_eState == State::FadeOut || m_eState == State::End; }
    // A closed keyboard keeps its keys live at alpha 0: its owner puts it away each frame,
    // so hidden keys take no touches.
    void PutAwayWhenClosed();
    std::string GetText() const;
    State GetState() const { return m_eState; }
    StringMode GetStringMode() const { return m_eStringMode; }

    void Update() override;
    void OnDestroy() override;
    void Process(float elapsedMs);

    void _ChangeKeytype(StringMode eNewStringMode);
    void _UpdateWait();
    void _ResetBtn();
    void OnEndButton();
    bool _CheckString() const { return !GetText().empty(); }
    void _SendCheckWord();
    void EndApiNgwordCheck(bool accepted);

    // --- Character rules (UTF-8 in and out; one character) ---
    // Whether a character typed on the computer's keyboard is one the keys can make.
    static bool IsTypable(const std::string& character);
    // "゛" or "゜" applied to lastString; unchanged when it has no such form.
    static std::string _MarkCheck(const std::string& lastString, const std::string& changeString);
    static std::string _SmallCheck(const std::string& lastString);
    // Length in UTF-16 units, as the limits count.
    static int Utf16Length(std::string_view utf8);
    // At most maxUnits UTF-16 units, never splitting a character.
    static std::string Truncate(std::string_view utf8, int maxUnits);
    static int LimitOf(KeyboardMode mode) {
        return mode == KeyboardMode::Name ? NameStringNum : PartyNameStringNum;
    }

    // --- Read-outs and seams ---
    const std::vector<eng::Ref<KeyboardButtonItem>>& Keys() const { return m_pButtonList; }
    KeyboardButtonItem* HiraKey() const { return m_pHiraBtn.Get(); }
    KeyboardButtonItem* KanaKey() const { return m_pKanaBtn.Get(); }
    KeyboardButtonItem* NumKey() const { return m_pNumBtn.Get(); }
    KeyboardButtonItem* BackKey() const { return m_pBackBtn.Get(); }
    KeyboardButtonItem* EndKey() const { return m_pEndBtn.Get(); }
    // The character key showing text on the current grid, or null.
    KeyboardButtonItem* FindKey(std::string_view text) const;
    eng::ui::Label* TitleLabel() const { return m_pTitleLabel.Get(); }
    eng::ui::Label* DescLabel() const { return m_pDescLabel.Get(); }
    eng::ui::Sprite* NameWindow() const { return m_pNameWindow.Get(); }
    DialogBoxManager* DialogBox() const { return m_pDialogBoxMng.Get(); }
    void SetApiSender(ApiSender sender) { sender_ = std::move(sender); }
    void SetSoundHooks(SePlayer play, std::function<void()> stopAll) {
        sePlayer_ = std::move(play);
        seStopAll_ = std::move(stopAll);
    }

private:
    void SetText(const std::string& text);
    // One key's effect on the text: a character, or a mark on the last one.
    void PressKey(const std::string& keyText);
    void EraseLast();
    void TakeTyping();
    void Typing(bool on);
    void ResetTitle();
    void ArmFade(float from, float to);
    void EntryBackKey();
    void ResetBackKey();
    void PlaySe(SE_PUZZLE se) { PlayUiSe(sePlayer_, se); }
    std::string Text(int id) const;
    KeyboardButtonItem* MakeKey(const std::string& name, float x, float y, int size,
                                const std::string& text);

    State m_eState = State::None;
    KeyboardMode m_eKeyMode = KeyboardMode::Name;
    StringMode m_eStringMode = StringMode::None;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::ui::Label> m_pTitleLabel;
    eng::Ref<eng::ui::Sprite> m_pNameWindow;
    eng::Ref<eng::ui::Label> m_pNameLabel;
    eng::Ref<eng::ui::Label> m_pDescLabel;
    eng::Ref<eng::GameObject> m_pBtnParentBase;
    eng::Ref<eng::GameObject> m_pKeyboardBtnBaseObj;
    std::vector<eng::Ref<KeyboardButtonItem>> m_pButtonList;
    eng::Ref<KeyboardButtonItem> m_pHiraBtn, m_pKanaBtn, m_pNumBtn, m_pBackBtn, m_pEndBtn;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    ApiSender sender_;
    SePlayer sePlayer_;
    std::function<void()> seStopAll_;
    bool m_bTyping = false;
};

}  // namespace Qel
