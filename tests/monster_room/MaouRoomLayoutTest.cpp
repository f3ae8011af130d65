// The room's layouts: every template instantiates, every child path the room's code looks up
// is there, the phase panels stand in the panel list's order, and every sprite they set is a
// frame of its atlas.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "support/ScreenHarness.h"

namespace {

using Qel::Room::MaouRoom;
using Qel::Room::MaouRoomPhasePanel;

void ExpectSpritesInTheirAtlases(const eng::GameObject& root) {
    for (const eng::ui::Sprite* s : root.GetComponentsInChildren<eng::ui::Sprite>(true)) {
        const std::string where = s->Owner().HierarchyPath();
        ASSERT_NE(s->GetAtlas(), nullptr) << where << ": " << s->AtlasPath();
        EXPECT_NE(s->GetAtlas()->Find(s->SpriteName()), nullptr)
            << where << ": " << s->AtlasPath() << " has no " << s->SpriteName();
    }
}

TEST(MaouRoomLayout, TheTemplatesHoldWhatTheRoomLooksUp) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    Qel::Room::MaouRoomPanelManager* manager = Qel::Room::MaouRoomPanelManager::FillHost(host);
    ASSERT_NE(manager, nullptr);
    for (const char* path : {"Menu/MenuList/Grid", "Menu/MenuList/MenuButtonTemplate",
                             "PhaseMain/AnimationPanel", "MaouRoom"})
        EXPECT_NE(host->Find(path), nullptr) << path;
    MaouRoom* room = manager->Room();
    ASSERT_NE(room, nullptr);
    room->StartRoom();
    const char* names[] = {"Edit",           "EditPartyName", "Box",        "ConvertCheck",
                           "Compose",        "ComposeCheck",  "Evolve",     "EvolveCheck",
                           "EvolveCostOver", "Status",        "Parameter",  "SkillCompose",
                           "Book",           "BookExplain",   "BookEvolve", "BookEvolveMaterial",
                           "DecoConfirm",    "Dialog",        "Animation",  "NewRecipe"};
    for (int i = 0; i < static_cast<int>(MaouRoomPhasePanel::Max); ++i) {
        auto* panel = room->PhasePanel(static_cast<MaouRoomPhasePanel>(i));
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->Owner().Name(), std::string(names[i]) + "Panel");
    }
    ExpectSpritesInTheirAtlases(*host);

    eng::GameObject* button = eng::Instantiate("Prefab/MaouRoom/MaouRoomMenuButton");
    ASSERT_NE(button, nullptr);
    for (const char* path :
         {"Window", "Label", "Flash", "DisableMask", "Balloon/FullBalloon", "Balloon/NewBalloon",
          "Balloon/NewBalloon/Badge", "Balloon/NewBalloon/Badge/Label"})
        EXPECT_NE(button->Find(path), nullptr) << path;
    ExpectSpritesInTheirAtlases(*button);
}

}  // namespace
