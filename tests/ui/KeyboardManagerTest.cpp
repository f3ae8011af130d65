/*
 * Drives the on-screen keyboard through its own keys, the back key and the computer's keyboard,
 * and checks the text, title, sounds and requests that come out. The conversion helpers are called
 * directly with plain strings; the remaining tests use a fixture that places the panel, puts
 * recorders in place of the request sender and the sound hooks, and waits until the keyboard
 * accepts keys. A key press marks the key's button and the keyboard acts on it in the following
 * frame, so presses come with a step. Ending the entry sends a word check, which stays pending
 * until a test answers it by its index.
 */
#include <gtest/gtest.h>

#include "SharedUiFixture.h"
#include "TutorialTestSupport.h"
#include "api/ApiHooks.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Base64.h"
#include "support/UiProbe.h"
#include "ui/MenuButton.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"

namespace qeltest {
namespace {

using Qel::KeyboardManager;
using Qel::KeyboardMode;
using Qel::SE_PUZZLE;
using Mode = KeyboardManager::StringMode;

TEST(KeyboardConversions, MarksAndSmallForms) {
    struct Case {
        const char* last;
        const char* key;
        const char* result;
    };
    // Marks toggle: か becomes が and a second ゛ gives か back. The は row has three forms, and ゛ on ぱ
    // goes straight to ば without passing through は. Characters that lack the form asked for come
    // back unchanged, digits and Latin letters included.
    const Case cases[] = {
        {"う", "゛", "う"}, {"か", "゛", "が"}, {"が", "゛", "か"}, {"は", "゜", "ぱ"},
        {"ぱ", "゛", "ば"}, {"ば", "゜", "ぱ"}, {"ぱ", "゜", "は"}, {"ほ", "゛", "ぼ"},
        {"カ", "゛", "ガ"}, {"ヅ", "゛", "ツ"}, {"パ", "゛", "バ"}, {"ハ", "゜", "パ"},
        {"パ", "゜", "ハ"}, {"つ", "小", "っ"}, {"っ", "小", "つ"}, {"カ", "小", "カ"},
        {"ヤ", "小", "ャ"}, {"ョ", "小", "ヨ"}, {"1", "゛", "1"},   {"a", "小", "a"},
    };
    for (const Case& c : cases) {
        // Held as std::string so that the comparison below is by content, not by pointer. 小 goes
        // to the small-form helper, which needs no key argument; the two marks share the other
        // helper.
        const std::string key = c.key;
        const std::string got = key == "小" ? KeyboardManager::_SmallCheck(c.last)
                                            : KeyboardManager::_MarkCheck(c.last, key);
        EXPECT_EQ(got, c.result) << c.last << " + " << c.key;
    }
}

TEST(KeyboardConversions, LengthsCountUtf16UnitsAndCutsKeepCharactersWhole) {
    // Eight bytes of UTF-8 but four UTF-16 units, so a byte count would fail here.
    EXPECT_EQ(KeyboardManager::Utf16Length("あいab"), 4);
    EXPECT_EQ(KeyboardManager::Utf16Length("\xF0\x9F\x98\x80"), 2);  // outside the BMP
    EXPECT_EQ(KeyboardManager::Truncate("あいうえお", 4), "あいうえ");
    // あ takes one unit and the next character two. The total of 3 exceeds 2, so that character is
    // dropped whole instead of leaving half a surrogate pair.
    EXPECT_EQ(KeyboardManager::Truncate("あ\xF0\x9F\x98\x80", 2), "あ");
    EXPECT_EQ(KeyboardManager::Truncate("あい", 4), "あい");
}

// Expected titles are looked up in the same text resource the game uses, so a changed wording does
// not break these tests.
class KeyboardTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        texts = eng::GameObject::Create("Texts")->AddComponent<Qel::PuzzleTextResource>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which is why the
        // tests can use kb without checking it.
        ASSERT_TRUE(texts->Read());
        eng::GameObject* panel = Place("Prefab/UI/Keyboard/KeyboardPanel");
        ASSERT_NE(panel, nullptr);
        kb = panel->GetComponent<KeyboardManager>();
        ASSERT_NE(kb, nullptr);
        // The recorders go in before Initialize, and nothing is answered on its own: a test
        // decides when and how a request ends.
        kb->SetApiSender(requests.MakeSender<KeyboardManager::ApiSender>());
        kb->SetSoundHooks([this](SE_PUZZLE se) { sounds.push_back(se); }, [this] { ++stops; });
        kb->Initialize(nullptr, nullptr);
    }
    // May be called again within a test to reopen with another mode or text. The recorded sounds
    // are cleared at the end, so tests count what happens after opening, while the recorded
    // requests are kept.
    void Open(KeyboardMode mode, const std::string& text = "") {
        kb->ShowKeyboard(mode, text);
        // Opening takes several frames. The bound of 20 turns a keyboard that never gets ready
        // into a failure instead of an endless loop.
        for (int i = 0; i < 20 && kb->GetState() != KeyboardManager::State::Wait; ++i) h.Step();
        ASSERT_EQ(kb->GetState(), KeyboardManager::State::Wait);
        sounds.clear();
    }
    // A key chosen as a touch would, handled by the keyboard's next frame.
    void Press(Qel::KeyboardButtonItem* key) {
        ASSERT_NE(key, nullptr);
        key->Button()->OnSelectCallback();
        h.Step();
    }
    // Presses the on-screen keys one per frame. This differs from h.Type, which sends characters
    // as the computer's keyboard does.
    void Type(std::initializer_list<const char*> keys) {
        for (const char* k : keys) Press(kb->FindKey(k));
    }
    std::string Title() const { return kb->TitleLabel()->Text(); }
    std::string TextOf(TextID id) const { return texts->Get(id); }

    Qel::PuzzleTextResource* texts = nullptr;
    KeyboardManager* kb = nullptr;
    RequestRecorder requests;
    std::vector<SE_PUZZLE> sounds;
    // Counts calls of the second sound hook; a refused word is expected to raise it by one.
    int stops = 0;
};

TEST_F(KeyboardTest, OpensOnHiraganaWithTheModesTexts) {
    Open(KeyboardMode::Name);
    EXPECT_EQ(kb->GetStringMode(), Mode::Hiragana);
    EXPECT_EQ(kb->Keys().size(), 50u);
    EXPECT_EQ(Title(), TextOf(TextID::ID_KEYBOARD_NAME_ENTRY));
    EXPECT_EQ(kb->DescLabel()->Text(), texts->GetText(TextID::ID_KEYBOARD_WARN, "4"));
    EXPECT_FLOAT_EQ(kb->NameWindow()->Width(), 220.f);
    // Grid geometry: first and last keys of the kana grid.
    auto pos = [&](const char* k) { return kb->FindKey(k)->Owner().LocalPosition(); };
    // The grid is centred horizontally, from -230 to 230, so a change of spacing shows up at both
    // corners.
    EXPECT_FLOAT_EQ(pos("あ").x, -230.f);
    EXPECT_FLOAT_EQ(pos("あ").y, 370.f);
    EXPECT_FLOAT_EQ(pos("ー").x, 230.f);
    EXPECT_FLOAT_EQ(pos("ー").y, -458.f);
    EXPECT_FLOAT_EQ(kb->EndKey()->Owner().LocalPosition().x, 184.f);

    Press(kb->NumKey());
    EXPECT_EQ(kb->GetStringMode(), Mode::Numeric);
    h.Step();  // the old keys go at the end of the frame
    EXPECT_EQ(kb->Keys().size(), 10u);
    EXPECT_FLOAT_EQ(pos("0").x, 0.f);
    EXPECT_FLOAT_EQ(pos("0").y, -310.f);
}

// The limit shown in the description, 10 here and 4 for a name, is the one the typing and cutting
// tests rely on.
TEST_F(KeyboardTest, PartyModeOpensWithItsTextsAndAWiderFrame) {
    Open(KeyboardMode::PartyName);
    EXPECT_EQ(Title(), TextOf(TextID::ID_KEYBOARD_PARTY_NAME));
    EXPECT_EQ(kb->DescLabel()->Text(), texts->GetText(TextID::ID_KEYBOARD_WARN, "10"));
    EXPECT_FLOAT_EQ(kb->NameWindow()->Width(), 430.f);
}

TEST_F(KeyboardTest, MarkKeysConvertTheLastCharacter) {
    Open(KeyboardMode::PartyName);
    Type({"か", "゛"});
    EXPECT_EQ(kb->GetText(), "が");
    Type({"゛"});
    EXPECT_EQ(kb->GetText(), "か");
    // は turns into ぱ, then ば, then ぱ again, while the か before it stays as it was: a mark touches
    // the last character alone.
    Type({"は", "゜", "゛", "゜"});
    EXPECT_EQ(kb->GetText(), "かぱ");
    Type({"つ", "小"});
    EXPECT_EQ(kb->GetText(), "かぱっ");
    Type({"う", "゛"});  // no voiced form: unchanged, sound still plays
    EXPECT_EQ(kb->GetText(), "かぱっう");
    // Eleven presses in all, 2 + 1 + 4 + 2 + 2, and one sound for each, the mark that changed
    // nothing included.
    EXPECT_EQ(sounds.size(), 11u);
}

TEST_F(KeyboardTest, MarkOnEmptyTextIsSilentButOtherKeysSound) {
    Open(KeyboardMode::Name);
    Type({"゛", "゜"});
    EXPECT_TRUE(sounds.empty());
    Type({"小"});
    Press(kb->BackKey());
    Press(kb->HiraKey());  // the grid already shown: only the sound
    // One sound each for the small-form key, the delete key and the hiragana key, though none of
    // them changes the empty text.
    EXPECT_EQ(sounds, std::vector<SE_PUZZLE>(3, SE_PUZZLE::SE_PUZZLE_RESULT_COUNT));
    EXPECT_EQ(kb->GetText(), "");
    EXPECT_EQ(kb->Keys().size(), 50u);
}

TEST_F(KeyboardTest, NameLimitIgnoresAFifthCharacterButPlaysTheSound) {
    Open(KeyboardMode::Name);
    Type({"あ", "い", "う", "え"});
    sounds.clear();
    // A text the keyboard would not write itself. If it is still there after the fifth key, the
    // ignored character did not touch the title; the delete key then brings the normal title back.
    kb->TitleLabel()->SetText("marker");
    Type({"お"});
    EXPECT_EQ(kb->GetText(), "あいうえ");
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(Title(), "marker");
    Press(kb->BackKey());
    EXPECT_EQ(kb->GetText(), "あいう");
    EXPECT_EQ(Title(), TextOf(TextID::ID_KEYBOARD_NAME_ENTRY));
}

TEST_F(KeyboardTest, OverLongInitialNameIsCutToTheModesLimit) {
    Open(KeyboardMode::Name, "あいうえおか");
    EXPECT_EQ(kb->GetText(), "あいうえ");
    // Reopening without closing first: mode and text are both replaced, and twelve characters are
    // cut to ten.
    Open(KeyboardMode::PartyName, "アイウエオカキクケコサシ");
    EXPECT_EQ(kb->GetText(), "アイウエオカキクケコ");
}

TEST_F(KeyboardTest, EndWithEmptyTextIsRefusedLocally) {
    Open(KeyboardMode::Name);
    Press(kb->EndKey());
    EXPECT_TRUE(requests.sent.empty());
    // The refusal is shown in the title, and the colour tag is part of the label's text, so it has
    // to be in the expected string.
    EXPECT_EQ(Title(), "[ff0000]" + TextOf(TextID::ID_KEYBOARD_NOSTRING_ERROR));
    EXPECT_EQ(sounds, (std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_CANCEL}));
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::Wait);
    EXPECT_TRUE(kb->IsDisp());
}

TEST_F(KeyboardTest, PartyNameGoesToTheWordCheckAsBase64OfUtf8) {
    Open(KeyboardMode::PartyName, "アイウエオカキクケコ");
    Press(kb->EndKey());
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].kind, KeyboardManager::ApiKind::No::NgwordCheck);
    const std::string& json = requests.sent[0].json;
    // A search from position 0 that must match at 0 is a test for the prefix. It is fatal because
    // the cut below counts on these nine characters.
    ASSERT_EQ(json.rfind(R"({"word":")", 0), 0u) << json;
    // Nine characters of prefix and two of closing quote and brace make the 11 taken off the
    // length.
    const std::string word = json.substr(9, json.size() - 11);
    auto bytes = platform::Base64::Decode(word);
    ASSERT_TRUE(bytes);
    // Ten katakana at three bytes each. UTF-16 would give 20 bytes, so the size tells the
    // encodings apart.
    EXPECT_EQ(bytes->size(), 30u);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "アイウエオカキクケコ");
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::CheckWord);
    EXPECT_EQ(sounds, (std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_OK}));
}

TEST_F(KeyboardTest, RefusedWordKeepsTheKeyboardOpenAndAcceptedOneCloses) {
    Open(KeyboardMode::Name);
    Type({"ま", "お"});
    Press(kb->EndKey());
    // Drops the sound of the end key, so that what is left comes from the answer.
    sounds.clear();
    requests.Answer(0, false);
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::Wait);
    EXPECT_EQ(Title(), "[ff0000]" + TextOf(TextID::ID_KEYBOARD_NAME_ERROR));
    EXPECT_EQ(sounds, (std::vector<SE_PUZZLE>{SE_PUZZLE::SE_PUZZLE_DIG_NG}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(kb->GetText(), "まお");
    EXPECT_FALSE(kb->IsEnd());

    // The refused text is still in place, so it can be sent again without typing; this second
    // request has index 1.
    Press(kb->EndKey());
    ASSERT_EQ(requests.sent.size(), 2u);
    requests.Answer(1, true);
    EXPECT_TRUE(kb->IsEnd());
    EXPECT_TRUE(kb->IsDisp());  // fading out
    // IsEnd turns true with the answer, but the panel stays displayed while it fades. The End
    // state comes after that, and the text can still be read then.
    for (int i = 0; i < 20 && kb->IsDisp(); ++i) h.Step();
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::End);
    EXPECT_EQ(kb->GetText(), "まお");
}

TEST_F(KeyboardTest, AFailureTheDialogMayRetryWaitsAndTheRetriedAnswerCloses) {
    // The hook belongs to shared state that outlives this test. The destructor puts the old one
    // back even when a fatal assertion leaves the test early.
    struct Restore {
        std::function<bool()>& hook;
        // Copied from the reference above, so hook has to stay declared first: members are
        // initialised in the order of declaration.
        std::function<bool()> saved = hook;
        ~Restore() { hook = saved; }
    } restore{Qel::API::ApiHooks::ErrorDialog().offersRetry};
    bool retryShown = true;
    restore.hook = [&] { return retryShown; };
    Open(KeyboardMode::Name);
    Type({"ま", "お"});
    Press(kb->EndKey());
    // The title as it stands during the check, for comparison after the dropped answer.
    const std::string asked = Title();
    sounds.clear();
    // A dropped check behind a dialog with Retry is no refusal: the keyboard keeps waiting.
    requests.Answer(0, false);
    h.Step(3);
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::CheckWord);
    EXPECT_EQ(Title(), asked);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(stops, 0);
    // The Retry's answer reaches the same callback and accepts the name.
    requests.Answer(0, true);
    EXPECT_TRUE(kb->IsEnd());
    EXPECT_EQ(kb->GetText(), "まお");

    // A failure with no Retry on offer is final: the name shows as refused.
    retryShown = false;
    // The sent requests are kept across the reopening, so the next one is answered as index 1.
    Open(KeyboardMode::Name, "まお");
    Press(kb->EndKey());
    requests.Answer(1, false);
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::Wait);
    EXPECT_EQ(Title(), "[ff0000]" + TextOf(TextID::ID_KEYBOARD_NAME_ERROR));
}

TEST_F(KeyboardTest, BackKeyInPartyModeEndsLikeTheEndKey) {
    Open(KeyboardMode::PartyName, "マオ");
    // Here the request goes out within the call, with no step needed. In name mode the back key
    // selects the end key's button, and the keyboard handles that one frame later.
    escape->OnBackKey();
    EXPECT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::CheckWord);
}

TEST_F(KeyboardTest, BackKeyInNameModePressesTheEndKey) {
    Open(KeyboardMode::Name, "マオ");
    escape->OnBackKey();
    h.Step();
    EXPECT_EQ(requests.sent.size(), 1u);
    // While the word is checked the back key is not the end key any more.
    EXPECT_FALSE(escape->HasMenuButton());
}

TEST_F(KeyboardTest, TheComputersKeyboardTypesThroughTheSameKeys) {
    Open(KeyboardMode::Name);
    h.Type("か");
    h.Type("゛");  // a mark typed applies to the last character, as its key does
    EXPECT_EQ(kb->GetText(), "が");
    h.Type("ab小!");  // nothing the keys could make
    EXPECT_EQ(kb->GetText(), "が");
    // が already takes one of four places, so ッ, 1 and お fill the rest and いう is dropped.
    h.Type("ッ1おいう");  // katakana and digits from other grids, cut at the name's limit
    EXPECT_EQ(kb->GetText(), "がッ1お");
    EXPECT_EQ(Title(), TextOf(TextID::ID_KEYBOARD_NAME_ENTRY));

    auto tap = [&](eng::Key key) {
        eng::Input::Push(eng::InputEvent::KeyPress(key));
        eng::Input::Push(eng::InputEvent::KeyRelease(key));
        h.Step();
    };
    tap(eng::Key::Backspace);
    EXPECT_EQ(kb->GetText(), "がッ1");
    EXPECT_TRUE(requests.sent.empty());
    tap(eng::Key::Return);  // Enter is the end key
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(kb->GetState(), KeyboardManager::State::CheckWord);
    // The text holds three characters, so な would fit: it is kept out by the running check and not
    // by the limit.
    h.Type("な");  // typing waits with the keys while the word is checked
    EXPECT_EQ(kb->GetText(), "がッ1");
}

TEST_F(KeyboardTest, TheDeleteKeySaysSoInsideItsOwnKey) {
    Open(KeyboardMode::Name);
    h.Step();
    UiProbe::Install();
    Qel::MenuButton* back = kb->BackKey()->Button();
    EXPECT_EQ(back->TextSubLabel()->Text(), "けす");
    const auto backRect = UiProbe::ScreenRect(back->WindowSprite()->Owner());
    const auto numRect = UiProbe::ScreenRect(kb->NumKey()->Button()->WindowSprite()->Owner());
    ASSERT_TRUE(backRect && numRect);
    // Checked first, because the tests on the arrow and the word below mean little if the two keys
    // overlap.
    ASSERT_GE(backRect->x, numRect->x + numRect->w) << "the keys themselves side by side";
    // Its arrow and its word are drawn on the key, clear of the digits key beside it.
    for (const eng::ui::Widget* part : {static_cast<const eng::ui::Widget*>(back->IconSprite()),
                                        static_cast<const eng::ui::Widget*>(back->TextSubLabel())}) {
        ASSERT_NE(part, nullptr);
        // A widget can have a rectangle while it is switched off or sits under an inactive parent,
        // so visibility is tested separately.
        EXPECT_TRUE(part->Enabled() && part->Owner().ActiveInHierarchy()) << part->Owner().Name();
        const auto r = UiProbe::ScreenRect(part->Owner());
        ASSERT_TRUE(r) << part->Owner().Name();
        const float cx = r->x + r->w / 2.f, cy = r->y + r->h / 2.f;
        EXPECT_TRUE(backRect->Contains({cx, cy})) << part->Owner().Name() << " centred at " << cx;
        // The arrow must lie inside the key's left and right edges. For the word, having its
        // centre on the key is enough.
        if (part == back->IconSprite()) {
            EXPECT_GE(r->x, numRect->x + numRect->w) << "the arrow reaches the digits key";
            EXPECT_LE(r->x + r->w, backRect->x + backRect->w);
        }
    }
}

TEST_F(KeyboardTest, MakesItsOwnDialogBoxWhenNoneIsGiven) {
    // SetUp passes null for both arguments of Initialize, so this box was made by the keyboard
    // itself.
    ASSERT_NE(kb->DialogBox(), nullptr);
    EXPECT_EQ(kb->DialogBox()->Owner().Name(), "Dialogbox");
}

}  // namespace
}  // namespace qeltest
