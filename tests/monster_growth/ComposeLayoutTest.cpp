// The composition's layouts: the panel, its slot, the bulk window and the confirmation hold
// every child path the compose screens read, their buttons can be pressed, and every sprite
// they set is a frame of its atlas.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/compose/MaouRoomCompose.h"
#include "monster_growth/compose/MaouRoomComposeCheck.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "support/ScreenHarness.h"

namespace {

using Qel::Growth::MaouRoomCompose;
using Qel::Growth::MaouRoomComposeCheck;
using Qel::Growth::MaouRoomComposeScreen;

// One child path and the component it must carry. Object asks only that the path exists, for nodes
// used as plain containers such as grids.
struct Expect {
    const char* path;
    enum { Object, Label, Button, Sprite, Texture, Bar } what;
};

// A missing path ends this list at once, since the switch below dereferences the object. ASSERT_NE
// returns from this helper only, so the calling test goes on to its next check. A wrong component
// is a plain EXPECT and the rest of the list is still looked at.
void ExpectPaths(eng::GameObject& root, std::initializer_list<Expect> paths) {
    for (const Expect& e : paths) {
        eng::GameObject* o = root.Find(e.path);
        ASSERT_NE(o, nullptr) << e.path;
        switch (e.what) {
            case Expect::Label: EXPECT_NE(o->GetComponent<eng::ui::Label>(), nullptr) << e.path; break;
            case Expect::Button: EXPECT_NE(o->GetComponent<eng::ui::Button>(), nullptr) << e.path; break;
            case Expect::Sprite: EXPECT_NE(o->GetComponent<eng::ui::Sprite>(), nullptr) << e.path; break;
            case Expect::Texture:
                EXPECT_NE(o->GetComponent<eng::ui::TextureWidget>(), nullptr) << e.path;
                break;
            case Expect::Bar: EXPECT_NE(o->GetComponent<eng::ui::ProgressBar>(), nullptr) << e.path; break;
            case Expect::Object: break;
        }
    }
}

void ExpectSpritesInTheirAtlases(const eng::GameObject& root) {
    for (const eng::ui::Sprite* s : root.GetComponentsInChildren<eng::ui::Sprite>(true)) {
        const std::string where = s->Owner().HierarchyPath();
        // Fatal because the next check calls Find on the atlas. The message carries the sprite's
        // full hierarchy path, as one template can hold several sprites with the same atlas.
        ASSERT_NE(s->GetAtlas(), nullptr) << where << ": " << s->AtlasPath();
        EXPECT_NE(s->GetAtlas()->Find(s->SpriteName()), nullptr)
            << where << ": " << s->AtlasPath() << " has no " << s->SpriteName();
    }
}

TEST(ComposeLayout, TheTemplatesHoldEveryPathTheComposeScreensRead) {
    qeltest::ScreenHarness h;
    eng::GameObject* panel = eng::Instantiate(MaouRoomComposeScreen::kPanelTemplate, nullptr);
    ASSERT_NE(panel, nullptr);
    using E = Expect;
    // "Top/Label/Button (1)" is asked for a Sprite although its name says button; the pressable
    // ones are "Top/BG", "Top/Button" and "Button/Button".
    ExpectPaths(*panel, {{"Top/BG", E::Button}, {"Top/MonsterData/Monster", E::Texture},
                         {"Top/MonsterData/StarGrid", E::Object},
                         {"Top/MonsterData/LevelLabel", E::Label}, {"Top/ItemGrid", E::Object},
                         {"Top/Button", E::Button}, {"Top/Label", E::Label},
                         {"Top/Label/Button (1)", E::Sprite}, {"Button/Button", E::Button},
                         {"Button/Label", E::Label}, {"Center/Experience/Fix/Value", E::Label},
                         {"Center/Experience/ExpObj", E::Bar}, {"Bottom/Exp/Value", E::Label},
                         {"Bottom/Cost/Value", E::Label}});
    // Both plates share the same three children, so two prefixes and three names give six paths,
    // for example "Center/Befor/ParamGrid/Level/Value". The trailing slash belongs to the prefix,
    // and the spelling "Befor" has to match the template. Only presence is checked here, not the
    // component.
    for (const char* plate : {"Center/Befor/", "Center/After/"})
        for (const char* child : {"NameLabel", "ParamGrid/Level/Value", "ParamGrid/Attack/Value"})
            EXPECT_NE(panel->Find(std::string(plate) + child), nullptr) << plate << child;
    // The path list accepts a StarGrid of any size; the number of stars is a requirement of its
    // own.
    EXPECT_EQ(panel->Find("Top/MonsterData/StarGrid")->ChildCount(), 5);
    ExpectSpritesInTheirAtlases(*panel);

    eng::GameObject* slot = eng::Instantiate(MaouRoomCompose::kSlotTemplate, nullptr);
    ASSERT_NE(slot, nullptr);
    // This button sits on the slot's root, so no child path in the list below could cover it.
    EXPECT_NE(slot->GetComponent<eng::ui::Button>(), nullptr) << "the slot's own button";
    ExpectPaths(*slot, {{"BG", E::Sprite}, {"Back", E::Sprite}, {"Item", E::Texture},
                        {"StarGrid", E::Object}});
    // Ties the template to the constant in the code: renaming the default sprite in one place and
    // not the other fails here. The atlas check that follows then proves the same name is a real
    // frame.
    EXPECT_EQ(slot->Find("Back")->GetComponent<eng::ui::Sprite>()->SpriteName(),
              MaouRoomCompose::m_csDefaultItem);
    ExpectSpritesInTheirAtlases(*slot);

    eng::GameObject* window = eng::Instantiate(MaouRoomComposeScreen::kBoxWindowTemplate, nullptr);
    ASSERT_NE(window, nullptr);
    // "ExpObj" is at the root of this window, while the panel keeps its bar under
    // "Center/Experience".
    ExpectPaths(*window, {{"Text/Num/Value", E::Label}, {"Text/Level/Value", E::Label},
                          {"Text/Exp/Value", E::Label}, {"Text/NowPower/Value", E::Label},
                          {"Text/NeedPower/Value", E::Label}, {"ExpObj", E::Bar}});
    ExpectSpritesInTheirAtlases(*window);

    eng::GameObject* check = eng::Instantiate(MaouRoomComposeCheck::kPanelTemplate, nullptr);
    ASSERT_NE(check, nullptr);
    ExpectPaths(*check, {{"ItemList", E::Object}, {"DecideBtn", E::Button}, {"CancelBtn", E::Button},
                         {"DecideBtn/Label", E::Label}, {"CancelBtn/Label", E::Label}});
    ExpectSpritesInTheirAtlases(*check);
    // The cells of the confirmation come from a template separate from its panel, so checking the
    // panel alone would not cover them.
    eng::GameObject* entry = eng::Instantiate(MaouRoomComposeCheck::kEntryTemplate, nullptr);
    ASSERT_NE(entry, nullptr);
    ExpectPaths(*entry, {{"Item", E::Texture}, {"StarList", E::Object}});
    EXPECT_EQ(entry->Find("StarList")->ChildCount(), 5);
    ExpectSpritesInTheirAtlases(*entry);
}

}  // namespace
