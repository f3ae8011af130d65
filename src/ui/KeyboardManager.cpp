/*
 * Runs an on-screen kana keyboard as a state machine: ShowKeyboard fills the text and starts the
 * fade-in, Process moves on to Wait, and _UpdateWait turns a selected key or typed input into an
 * edit. The name label is the only store of the text, so edits read it through GetText and write
 * it back through SetText. The end key sends a non-empty text to the word check; a refusal returns
 * to Wait, and acceptance fades the panel out to End. Initialize must run before ShowKeyboard,
 * because it finds the labels and builds the keys.
 */
#include "ui/KeyboardManager.h"

#include <array>

#include "api/ApiController.h"
#include "api/messages/AccountMessages.h"
#include "api/packing/JsonMapper.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

// UTF-16 units taken by one code point. Those from U+10000 up need a surrogate pair, so あ counts 1
// and U+20000 counts 2.
int Units(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

// Parallel strings: the character at index k of from becomes the one at index k of to, so both
// must keep the same length and order.
struct Pair {
    std::u32string_view from, to;
};

// Tried in order; the first table holding the character wins.
constexpr std::array kVoiced = {
    Pair{U"かきくけこさしすせそたちつてとはひふへほ", U"がぎぐげござじずぜぞだぢづでどばびぶべぼ"},
    Pair{U"がぎぐげござじずぜぞだぢづでどばびぶべぼ", U"かきくけこさしすせそたちつてとはひふへほ"},
    Pair{U"ぱぴぷぺぽ", U"ばびぶべぼ"},
    Pair{U"カキクケコサシスセソタチツテトハヒフヘホ", U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ"},
    Pair{U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ", U"カキクケコサシスセソタチツテトハヒフヘホ"},
    Pair{U"パピプペポ", U"バビブベボ"},
};
// Both directions are listed, so repeated presses toggle: は becomes ぱ and ぱ becomes は. The voiced
// ば goes straight to ぱ.
constexpr std::array kSemiVoiced = {
    Pair{U"ばびぶべぼ", U"ぱぴぷぺぽ"}, Pair{U"はひふへほ", U"ぱぴぷぺぽ"},
    Pair{U"ぱぴぷぺぽ", U"はひふへほ"}, Pair{U"バビブベボ", U"パピプペポ"},
    Pair{U"ハヒフヘホ", U"パピプペポ"}, Pair{U"パピプペポ", U"ハヒフヘホ"},
};
// Small forms toggle as well: つ becomes っ, and a second press brings つ back.
constexpr std::array kSmall = {
    Pair{U"あいうえおつやゆよ", U"ぁぃぅぇぉっゃゅょ"},
    Pair{U"ぁぃぅぇぉっゃゅょ", U"あいうえおつやゆよ"},
    Pair{U"アイウエオツヤユヨ", U"ァィゥェォッャュョ"},
    Pair{U"ァィゥェォッャュョ", U"アイウエオツヤユヨ"},
};

// Maps a text of exactly one character through the tables. An empty or longer text, or a character
// no table holds, comes back unchanged, and PressKey relies on that to tell whether the key had
// any effect.
template <size_t N>
std::string Convert(const std::string& lastString, const std::array<Pair, N>& pairs) {
    const std::u32string cps = eng::DecodeUtf8(lastString);
    if (cps.size() != 1) return lastString;
    for (const Pair& p : pairs) {
        // The index counts code points rather than bytes, as both strings are UTF-32: き is at 1 in
        // the first voiced table, which gives ぎ.
        const size_t k = p.from.find(cps[0]);
        if (k != std::u32string_view::npos) return eng::EncodeUtf8(p.to.substr(k, 1));
    }
    return lastString;
}

// These texts are both grid cells and commands: PressKey compares a key's text with them, so a
// change here must be made in the grids too.
constexpr const char* kVoicedKey = "゛";
constexpr const char* kSemiVoicedKey = "゜";
constexpr const char* kSmallKey = "小";

using Grid = std::vector<std::vector<const char*>>;

// An empty cell makes no key but still takes up its column, so ゆ stays in column 2 although
// nothing stands between it and や. Both the key layout and IsTypable read this table, so a cell
// added here also becomes typable.
const Grid& HiraganaGrid() {
    static const Grid g = {
        {"あ", "い", "う", "え", "お", "゛"}, {"か", "き", "く", "け", "こ", "゜"},
        {"さ", "し", "す", "せ", "そ", "小"}, {"た", "ち", "つ", "て", "と", ""},
        {"な", "に", "ぬ", "ね", "の", ""},   {"は", "ひ", "ふ", "へ", "ほ", ""},
        {"ま", "み", "む", "め", "も", ""},   {"や", "", "ゆ", "", "よ", ""},
        {"ら", "り", "る", "れ", "ろ", ""},   {"わ", "", "を", "", "ん", "ー"},
    };
    return g;
}

const Grid& KatakanaGrid() {
    static const Grid g = {
        {"ア", "イ", "ウ", "エ", "オ", "゛"}, {"カ", "キ", "ク", "ケ", "コ", "゜"},
        {"サ", "シ", "ス", "セ", "ソ", "小"}, {"タ", "チ", "ツ", "テ", "ト", ""},
        {"ナ", "ニ", "ヌ", "ネ", "ノ", ""},   {"ハ", "ヒ", "フ", "ヘ", "ホ", ""},
        {"マ", "ミ", "ム", "メ", "モ", ""},   {"ヤ", "", "ユ", "", "ヨ", ""},
        {"ラ", "リ", "ル", "レ", "ロ", ""},   {"ワ", "", "ヲ", "", "ン", "ー"},
    };
    return g;
}

const Grid& NumericGrid() {
    static const Grid g = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"", "0", ""}};
    return g;
}

// The last character of a UTF-8 text (a broken tail counts as one byte).
size_t LastCharStart(const std::string& s) {
    if (s.empty()) return 0;
    // Steps back over UTF-8 continuation bytes, at most three of them, as a character has no more
    // than four bytes. For あい, six bytes long, i goes from 5 to 3, where い starts.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && s.size() - i < 4) --i;
    return i;
}

}  // namespace

KeyboardManager::KeyboardManager() = default;
KeyboardManager::~KeyboardManager() = default;

// The voiced mark toggles か and が and turns ぱ into ば. Any changeString other than the two marks
// leaves the character alone.
std::string KeyboardManager::_MarkCheck(const std::string& lastString,
                                        const std::string& changeString) {
    if (changeString == kVoicedKey) return Convert(lastString, kVoiced);
    if (changeString == kSemiVoicedKey) return Convert(lastString, kSemiVoiced);
    return lastString;
}

std::string KeyboardManager::_SmallCheck(const std::string& lastString) {
    return Convert(lastString, kSmall);
}

int KeyboardManager::Utf16Length(std::string_view utf8) {
    int n = 0;
    for (char32_t cp : eng::DecodeUtf8(utf8)) n += Units(cp);
    return n;
}

// Stops at the first character that would pass the limit, and drops everything after it, even if a
// later, narrower one would fit. With a limit of 4, あいうえお gives あいうえ; a two-unit character met
// after three units is left out whole.
std::string KeyboardManager::Truncate(std::string_view utf8, int maxUnits) {
    const std::u32string cps = eng::DecodeUtf8(utf8);
    int n = 0;
    size_t keep = 0;
    for (; keep < cps.size(); ++keep) {
        if (n + Units(cps[keep]) > maxUnits) break;
        n += Units(cps[keep]);
    }
    // Everything fitted, so the caller's bytes go back as they came, without being encoded again.
    if (keep == cps.size()) return std::string(utf8);
    return eng::EncodeUtf8(std::u32string_view(cps).substr(0, keep));
}

// Without a name label the text reads as empty, so _CheckString fails and OnEndButton sends
// nothing.
std::string KeyboardManager::GetText() const {
    const eng::ui::Label* label = m_pNameLabel.Get();
    return label ? label->Text() : std::string();
}

void KeyboardManager::SetText(const std::string& text) {
    if (eng::ui::Label* label = m_pNameLabel.Get()) label->SetText(text);
}

std::string KeyboardManager::Text(int id) const {
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

// Clones the template under the key parent. Returns null when either is absent or the clone has no
// KeyboardButtonItem, so callers must test the result.
KeyboardButtonItem* KeyboardManager::MakeKey(const std::string& name, float x, float y, int size,
                                             const std::string& text) {
    const eng::GameObject* base = m_pKeyboardBtnBaseObj.Get();
    eng::GameObject* parent = m_pBtnParentBase.Get();
    if (!base || !parent) return nullptr;
    eng::GameObject* key = eng::Instantiate(*base, parent);
    if (!key) return nullptr;
    key->SetName(name);
    // The template is kept inactive, so the copy has to be switched on here.
    key->SetActive(true);
    key->SetLocalPosition({x, y, 0.f});
    key->SetLocalScale(eng::Vec3::One());
    auto* item = key->GetComponent<KeyboardButtonItem>();
    if (item) item->Initialize(static_cast<KeyboardButtonSize>(size), text);
    return item;
}

// Acts only in End, after the fade-out has finished. ShowKeyboard does not switch the owner on
// again, so whoever reopens the keyboard has to do that.
void KeyboardManager::PutAwayWhenClosed() {
    if (m_eState == State::End && Owner().ActiveSelf()) Owner().SetActive(false);
}

void KeyboardManager::Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog) {
    m_pMenuInfoManager = pMenu;
    m_pDialogBoxMng = pDialog;
    m_pPanel = GetComponent<eng::ui::Panel>();
    // The owner is active from here on, and alpha 0 keeps the panel unseen until ShowKeyboard.
    if (eng::ui::Panel* p = m_pPanel.Get()) p->SetAlpha(0.f);
    Owner().SetActive(true);
    auto child = [this](const char* name) { return Owner().Find(name); };
    auto label = [&](const char* name) -> eng::ui::Label* {
        eng::GameObject* go = child(name);
        return go ? go->GetComponent<eng::ui::Label>() : nullptr;
    };
    m_pTitleLabel = label("TitleLabel");
    m_pNameLabel = label("NameLabel");
    m_pDescLabel = label("DescLabel");
    if (eng::GameObject* go = child("NameWindow"))
        m_pNameWindow = go->GetComponent<eng::ui::Sprite>();
    m_pBtnParentBase = child("StringList");
    if (!m_pBtnParentBase || !m_pNameLabel)
        eng::Log::Warning("KeyboardManager: the panel lacks StringList or NameLabel");

    // Must come before the MakeKey calls below, which clone this object. It stays inactive so that
    // it never shows as a key itself, and a repeated Initialize keeps the existing one.
    if (!m_pKeyboardBtnBaseObj && m_pBtnParentBase) {
        eng::GameObject* base = eng::Instantiate(kKeyTemplate, m_pBtnParentBase.Get());
        if (base) {
            base->SetLocalPosition({0.f, 0.f, 0.f});
            base->SetLocalScale(eng::Vec3::One());
            base->SetActive(false);
            m_pKeyboardBtnBaseObj = base;
        }
    }

    // Continues the kana grid, whose rows start at 370 and are 92 apart: an eleventh row would lie
    // at 370 - 10 * 92 = -550. The double-width end key is centred at 184, midway between the last
    // two columns at 138 and 230.
    constexpr float kFixedY = -550.f;
    const int s11 = static_cast<int>(KeyboardButtonSize::Size1x1);
    if (!m_pHiraBtn) m_pHiraBtn = MakeKey("hira", -230.f, kFixedY, s11, "かな");
    if (!m_pKanaBtn) m_pKanaBtn = MakeKey("kana", -138.f, kFixedY, s11, "カナ");
    if (!m_pNumBtn) m_pNumBtn = MakeKey("num", -46.f, kFixedY, s11, "数");
    if (!m_pBackBtn) m_pBackBtn = MakeKey("Back", 46.f, kFixedY, s11, "Back");
    if (!m_pEndBtn)
        m_pEndBtn =
            MakeKey("End", 184.f, kFixedY, static_cast<int>(KeyboardButtonSize::Size2x1), "おわる");

    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);

    // With no dialog passed in, the keyboard makes its own below its owner and starts it hidden.
    if (!m_pDialogBoxMng) {
        eng::GameObject* box = eng::Instantiate(kDialogTemplate, &Owner());
        if (box) {
            box->SetName("Dialogbox");
            box->SetLocalPosition({0.f, 0.f, 0.f});
            box->SetLocalScale(eng::Vec3::One());
            if (auto* mng = box->GetComponent<DialogBoxManager>()) {
                mng->Initialize();
                mng->DispOff();
                m_pDialogBoxMng = mng;
            }
        }
    }
    m_eState = State::None;
}

// Used in both directions, 0 to 1 on opening and 1 to 0 after acceptance. Process then reads the
// current value as the panel's alpha.
void KeyboardManager::ArmFade(float from, float to) {
    if (!m_pFadeAnim) m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pFadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pFadeAnim->SetFrame(1, to, 0);
    m_pFadeAnim->SetForward();
    m_pFadeAnim->Resume();
}

// The title label also carries the red error messages. Edits that change the text call this, so an
// error gives way to the normal prompt once the player reacts to it.
void KeyboardManager::ResetTitle() {
    if (eng::ui::Label* t = m_pTitleLabel.Get())
        t->SetText(Text(m_eKeyMode == KeyboardMode::PartyName
                            ? static_cast<int>(TextID::ID_KEYBOARD_PARTY_NAME)
                            : static_cast<int>(TextID::ID_KEYBOARD_NAME_ENTRY)));
}

// Makes the back key act as the end key. A party name registers a callback, any other mode
// registers the end button itself; ResetBackKey has to branch on the mode in the same way to undo
// the matching one.
void KeyboardManager::EntryBackKey() {
    if (m_eKeyMode == KeyboardMode::PartyName) {
        if (EscapeButtonManager* esc = EscapeButtonManager::Instance()) {
            eng::Ref<KeyboardManager> self(this);
            esc->EntryClickOnceCallback([self] {
                if (KeyboardManager* k = self.Get()) k->OnEndButton();
            });
        }
    } else if (KeyboardButtonItem* end = m_pEndBtn.Get()) {
        end->EntryEscapeButton();
    }
}

void KeyboardManager::ResetBackKey() {
    EscapeButtonManager* esc = EscapeButtonManager::Instance();
    if (!esc) return;
    if (m_eKeyMode == KeyboardMode::PartyName)
        esc->ResetOnceCallback();
    else
        esc->ResetMenuButton();
}

void KeyboardManager::ShowKeyboard(KeyboardMode eMode, const std::string& text) {
    if (eng::ui::Panel* p = m_pPanel.Get()) p->SetAlpha(1.f);
    m_eState = State::FadeIn;
    m_eKeyMode = eMode;
    // The limit is 4 units for a name and 10 for a party name, so a five-kana name opens with its
    // first four.
    SetText(Truncate(text, LimitOf(eMode)));
    const bool party = eMode == KeyboardMode::PartyName;
    if (eng::ui::Sprite* frame = m_pNameWindow.Get())
        frame->SetSize(party ? 430.f : 220.f, frame->Height());
    ResetTitle();
    if (eng::ui::Label* desc = m_pDescLabel.Get()) {
        const PuzzleTextResource* texts = PuzzleTextResource::Instance();
        desc->SetText(texts
                          ? texts->GetText(TextID::ID_KEYBOARD_WARN, std::to_string(LimitOf(eMode)))
                          : std::string());
    }
    EntryBackKey();
    // _ChangeKeytype returns early when the mode is unchanged. Clearing it first forces a fresh
    // hiragana grid even if the keyboard was last closed on hiragana.
    m_eStringMode = StringMode::None;
    _ChangeKeytype(StringMode::Hiragana);
    ArmFade(0.f, 1.f);
    Typing(true);
}

// Passes on only real changes, so repeated calls do no harm. Opening turns typed text on; the end
// of the fade-out or OnDestroy turns it off, so the request does not outlive the keyboard.
void KeyboardManager::Typing(bool on) {
    if (m_bTyping == on) return;
    m_bTyping = on;
    eng::Input::WantTypedText(on);
}

void KeyboardManager::OnDestroy() {
    Typing(false);
}

void KeyboardManager::Update() {
    Process(eng::Time::DeltaTime() * 1000.f);
}

// Key presses are read only in Wait, so nothing can edit the text during a fade or while the word
// check is running.
void KeyboardManager::Process(float elapsedMs) {
    switch (m_eState) {
        case State::FadeIn:
        case State::FadeOut:
            if (!m_pFadeAnim) break;
            m_pFadeAnim->Process(elapsedMs);
            if (eng::ui::Panel* p = m_pPanel.Get()) p->SetAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                // The same branch ends both fades: a finished fade-in opens the keyboard for
                // input, a finished fade-out closes it.
                m_eState = m_eState == State::FadeIn ? State::Wait : State::End;
                if (m_eState == State::End) Typing(false);
            }
            break;
        case State::Wait:
            _UpdateWait();
            break;
        case State::CheckWord:
            Screen::UpdateWaitIcon();
            break;
        case State::Error:
            if (DialogBoxManager* box = m_pDialogBoxMng.Get(); !box || box->IsEnd()) {
                if (box) box->DispOff();
                m_eState = State::Wait;
            }
            break;
        default:
            break;
    }
}

// Replaces the character keys only; the five fixed keys stay and the three mode keys are
// recoloured to mark the current grid. Pointers from Keys or FindKey must not be kept across a
// change of mode, as the old keys are destroyed.
void KeyboardManager::_ChangeKeytype(StringMode eNewStringMode) {
    if (eNewStringMode == m_eStringMode) return;
    m_eStringMode = eNewStringMode;
    for (const auto& key : m_pButtonList)
        if (KeyboardButtonItem* k = key.Get()) eng::Destroy(&k->Owner());
    m_pButtonList.clear();

    const eng::Color shown = eng::Color::FromBytes(102, 102, 102, 255);
    const eng::Color other = eng::Color::FromBytes(255, 255, 255, 255);
    if (auto* k = m_pHiraBtn.Get())
        k->SetTextColor(eNewStringMode == StringMode::Hiragana ? shown : other);
    if (auto* k = m_pKanaBtn.Get())
        k->SetTextColor(eNewStringMode == StringMode::Katakana ? shown : other);
    if (auto* k = m_pNumBtn.Get())
        k->SetTextColor(eNewStringMode == StringMode::Numeric ? shown : other);

    const bool digits = eNewStringMode == StringMode::Numeric;
    const Grid& grid = digits                                   ? NumericGrid()
                       : eNewStringMode == StringMode::Katakana ? KatakanaGrid()
                                                                : HiraganaGrid();
    // Kana columns run from -230 to 230 in steps of 92. The digit keys are twice as far apart, at
    // -184, 0 and 184, so the 0 in row 3, column 1 lands at x 0, y 242 - 3 * 184 = -310.
    const float x0 = digits ? -184.f : -230.f;
    const float y0 = digits ? 242.f : 370.f;
    const float step = digits ? 184.f : 92.f;
    const int size =
        static_cast<int>(digits ? KeyboardButtonSize::Size4x4 : KeyboardButtonSize::Size1x1);
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const std::string cell = grid[r][c];
            if (cell.empty()) continue;
            KeyboardButtonItem* key = MakeKey("Key_" + cell, x0 + step * static_cast<float>(c),
                                              y0 - step * static_cast<float>(r), size, cell);
            if (key) m_pButtonList.emplace_back(key);
        }
    }
}

KeyboardButtonItem* KeyboardManager::FindKey(std::string_view text) const {
    for (const auto& key : m_pButtonList)
        if (KeyboardButtonItem* k = key.Get(); k && k->GetString() == text) return k;
    return nullptr;
}

void KeyboardManager::_ResetBtn() {
    for (const auto& key : {m_pHiraBtn, m_pKanaBtn, m_pNumBtn, m_pBackBtn, m_pEndBtn})
        if (KeyboardButtonItem* k = key.Get()) k->Reset();
    for (const auto& key : m_pButtonList)
        if (KeyboardButtonItem* k = key.Get()) k->Reset();
}

// Handles at most one on-screen key per call, in a fixed order: mode keys, back, end, then
// characters. Typed input is looked at only when no key is selected.
void KeyboardManager::_UpdateWait() {
    struct GridKey {
        eng::Ref<KeyboardButtonItem> key;
        StringMode mode;
    };
    for (const GridKey& g :
         {GridKey{m_pHiraBtn, StringMode::Hiragana}, GridKey{m_pKanaBtn, StringMode::Katakana},
          GridKey{m_pNumBtn, StringMode::Numeric}}) {
        if (KeyboardButtonItem* k = g.key.Get(); k && k->IsSelect()) {
            _ResetBtn();
            _ChangeKeytype(g.mode);
            PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
            // Return at once, since the character keys may just have been replaced.
            return;
        }
    }
    if (KeyboardButtonItem* back = m_pBackBtn.Get(); back && back->IsSelect()) {
        EraseLast();
        return;
    }
    if (KeyboardButtonItem* end = m_pEndBtn.Get(); end && end->IsSelect()) {
        OnEndButton();
        return;
    }
    KeyboardButtonItem* pressed = nullptr;
    for (const auto& key : m_pButtonList) {
        if (KeyboardButtonItem* k = key.Get(); k && k->IsSelect()) {
            pressed = k;
            break;
        }
    }
    if (pressed) {
        _ResetBtn();
        PressKey(pressed->GetString());
        return;
    }
    TakeTyping();
}

void KeyboardManager::TakeTyping() {
    // The computer's keyboard types through the same keys: a character the grids (or their
    // marks) can make is pressed, anything else is dropped, as the word check would see it.
    if (eng::Input::GetKeyDown(eng::Key::Backspace)) {
        EraseLast();
        return;
    }
    if (eng::Input::GetKeyDown(eng::Key::Return)) {
        OnEndButton();
        return;
    }
    // Each character goes through PressKey separately and sees the text left by the one before: か
    // followed by ゛ ends up as が.
    for (char32_t cp : eng::DecodeUtf8(eng::Input::TypedText())) {
        const std::string one = eng::EncodeUtf8(std::u32string_view(&cp, 1));
        if (IsTypable(one)) PressKey(one);
    }
}

// Accepts one character that is either a grid cell or the result of a conversion, such as が or っ.
// The 小 cell is refused because it is a command label here, whereas ゛ and ゜ pass and act as marks.
bool KeyboardManager::IsTypable(const std::string& character) {
    const std::u32string cps = eng::DecodeUtf8(character);
    if (cps.size() != 1) return false;
    for (const Grid* grid : {&HiraganaGrid(), &KatakanaGrid(), &NumericGrid()})
        for (const auto& row : *grid)
            for (const char* cell : row)
                if (*cell && character == cell) return character != kSmallKey;
    auto made = [&](const auto& pairs) {
        for (const Pair& p : pairs)
            if (p.to.find(cps[0]) != std::u32string_view::npos) return true;
        return false;
    };
    return made(kVoiced) || made(kSemiVoiced) || made(kSmall);
}

void KeyboardManager::EraseLast() {
    std::string text = GetText();
    // Cuts a whole character, not a byte: あい keeps its first three bytes. On an empty text only
    // the sound, key reset and title reset happen.
    if (!text.empty()) SetText(text.substr(0, LastCharStart(text)));
    _ResetBtn();
    PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
    ResetTitle();
}

// Marks and the small key replace the last character, one for one, so they need no limit check;
// other keys append. The title is reset only if the text changed, which leaves an error message up
// after a press without effect.
void KeyboardManager::PressKey(const std::string& keyText) {
    std::string text = GetText();
    const size_t lastStart = LastCharStart(text);
    const std::string last = text.substr(lastStart);
    if (keyText == kVoicedKey || keyText == kSemiVoicedKey) {
        if (text.empty()) return;
        const std::string changed = _MarkCheck(last, keyText);
        if (changed != last) SetText(text.substr(0, lastStart) + changed);
        PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
        if (changed != last) ResetTitle();
    } else if (keyText == kSmallKey) {
        bool changed = false;
        if (!text.empty()) {
            const std::string small = _SmallCheck(last);
            changed = small != last;
            if (changed) SetText(text.substr(0, lastStart) + small);
        }
        PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
        if (changed) ResetTitle();
    } else {
        // The sum may equal the limit: in name mode 3 + 1 = 4 is still appended, while a fifth
        // kana is dropped with just the key sound.
        const bool fits = Utf16Length(text) + Utf16Length(keyText) <= LimitOf(m_eKeyMode);
        if (fits) SetText(text + keyText);
        PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
        if (fits) ResetTitle();
    }
}

// Reached from the end key, Return and the back key. An empty text never goes to the server: the
// keyboard stays open with an error in the title and the back key registered again.
void KeyboardManager::OnEndButton() {
    _ResetBtn();
    if (_CheckString()) {
        PlaySe(SE_PUZZLE::SE_MENU_OK);
        ResetBackKey();
        _SendCheckWord();
    } else {
        if (eng::ui::Label* t = m_pTitleLabel.Get())
            t->SetText(std::string(kErrorColor) +
                       Text(static_cast<int>(TextID::ID_KEYBOARD_NOSTRING_ERROR)));
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        EntryBackKey();
    }
}

void KeyboardManager::_SendCheckWord() {
    using API::Controller::ApiController;
    constexpr auto kKind = ApiKind::No::NgwordCheck;
    const auto record = API::Request::Account::NgwordCheckApiRequest::Make(GetText());
    // The callbacks go through a Ref and test it, not a bare this, because the answer can arrive
    // after the keyboard has gone.
    eng::Ref<KeyboardManager> self(this);
    auto onAnswer = [self](API::Response::ResultBase&) {
        if (KeyboardManager* k = self.Get()) k->EndApiNgwordCheck(true);
    };
    auto onFailure = [self] {
        // Behind a dialog whose Retry resends the check the name is neither refused nor
        // accepted yet: the resent check's answer comes back here.
        if (ApiController::FailureMayBeRetried()) return;
        if (KeyboardManager* k = self.Get()) k->EndApiNgwordCheck(false);
    };
    // Set before sending, since EndApiNgwordCheck ignores answers in any other state; one that
    // arrived during the send call would otherwise be lost.
    m_eState = State::CheckWord;
    const bool sent = sender_ ? sender_(kKind, ApiController::Body<kKind>(record),
                                        ApiController::CallbackOf<kKind>(onAnswer, onFailure))
                              : ApiController::Send<kKind>(record, onAnswer, onFailure);
    // Nothing will answer a request that never left: stay usable instead of waiting forever.
    if (!sent) EndApiNgwordCheck(false);
}

// The state test lets just one result count per check. If a failure callback has already returned
// the keyboard to Wait, the call after an unsuccessful send stops here.
void KeyboardManager::EndApiNgwordCheck(bool accepted) {
    if (m_eState != State::CheckWord) return;
    if (!accepted) {
        // Other sounds are stopped before the refusal sound is played; the other way round would
        // cut that sound off too.
        if (seStopAll_) {
            seStopAll_();
        } else if (SoundManager* sound = SoundManager::Instance()) {
            sound->StopSE();
        }
        PlaySe(SE_PUZZLE::SE_PUZZLE_DIG_NG);
        if (KeyboardButtonItem* end = m_pEndBtn.Get()) end->EntryEscapeButton();
        if (eng::ui::Label* t = m_pTitleLabel.Get())
            t->SetText(std::string(kErrorColor) +
                       Text(static_cast<int>(TextID::ID_KEYBOARD_NAME_ERROR)));
        m_eState = State::Wait;
        return;
    }
    Screen::HideWaitIcon();
    ResetBackKey();
    ArmFade(1.f, 0.f);
    // From here IsEnd is true while IsDisp also stays true until the fade is over, so a caller can
    // take the accepted text before the panel has vanished.
    m_eState = State::FadeOut;
}

}  // namespace Qel
