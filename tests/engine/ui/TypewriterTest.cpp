// A typewriter types its label's text on the logic step at its rate, restarts from the
// first character, finishes at once, and never shows half a colour code; a text set on the
// label from outside is typed anew.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Typewriter.h"

namespace eng::ui {
namespace {

using TypewriterTest = UiTestScene;

struct Typed {
    Label* label;
    Typewriter* typewriter;
};

Typed MakeTyped(GameObject* root, const std::string& text, int rate) {
    GameObject* go = GameObject::Create("Comment", root);
    auto* label = go->AddComponent<Label>();
    label->SetText(text);
    auto* typewriter = go->AddComponent<Typewriter>();
    typewriter->charsPerSecond = rate;
    return {label, typewriter};
}

TEST_F(TypewriterTest, TypesAtItsRateRestartsAndFinishes) {
    auto [label, typewriter] = MakeTyped(root, "abcdefghijklmnopqrstuvwxyz", 20);
    Engine::Get().Step(15);  // 0.5 s of logic frames
    EXPECT_EQ(label->Text(), "abcdefghij");
    EXPECT_TRUE(typewriter->IsTyping());

    typewriter->ResetToBeginning();
    EXPECT_EQ(label->Text(), "");
    Engine::Get().Step(3);
    EXPECT_EQ(label->Text(), "ab");

    typewriter->Finish();
    EXPECT_EQ(label->Text(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_FALSE(typewriter->IsTyping());
    Engine::Get().Step(5);
    EXPECT_EQ(label->Text(), "abcdefghijklmnopqrstuvwxyz");

    // A faster rate taken mid-way goes on from where the text stands.
    typewriter->ResetToBeginning();
    Engine::Get().Step(3);
    typewriter->charsPerSecond = 100;
    Engine::Get().Step(3);
    EXPECT_EQ(label->Text(), "abcdefghijkl");
}

TEST_F(TypewriterTest, CountsCharactersNotBytesAndKeepsCodesWhole) {
    const std::string text = "ab[ff0000]赤い[-]字";
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {0.1f, "ab"},             // the code after the last shown character is held back
        {0.15f, "ab[ff0000]赤"},  // and comes whole with the next one
        {0.2f, "ab[ff0000]赤い"},
        {0.25f, "ab[ff0000]赤い[-]字"},
    };
    for (const auto& c : cases) {
        auto [label, typewriter] = MakeTyped(root, text, 20);
        typewriter->Advance(c.seconds);
        EXPECT_EQ(label->Text(), c.shown) << c.seconds;
    }
    // A bracket that is no code, and an escaped one, are characters like any other.
    EXPECT_EQ(PrintedPrefix("[x][[ff0000]]", 4), "[x][[");
    EXPECT_EQ(PrintedCharCount("[x][[ff0000]][-]"), 15u);
}

TEST_F(TypewriterTest, TextSetFromOutsideIsTypedAnewAndADisabledOneStands) {
    auto [label, typewriter] = MakeTyped(root, "first", 30);
    Engine::Get().Step(10);
    EXPECT_EQ(label->Text(), "first");
    EXPECT_FALSE(typewriter->IsTyping());

    label->SetText("second");
    Engine::Get().Step(2);
    EXPECT_EQ(label->Text(), "se");

    typewriter->SetEnabled(false);
    Engine::Get().Step(5);
    EXPECT_EQ(label->Text(), "se");

    // Removed, it leaves the label to show what it is given, whole.
    Destroy(typewriter);
    Engine::Get().Step();
    label->SetText("third line");
    Engine::Get().Step(2);
    EXPECT_EQ(label->Text(), "third line");
}

}  // namespace
}  // namespace eng::ui
