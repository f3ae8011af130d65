// Attribute icons, and names from the text table once it is loaded.
#include <gtest/gtest.h>

#include "core/assets/PuzzleTextResource.h"
#include "engine/GameObject.h"
#include "support/EngineHarness.h"
#include "ui/AttributeClass.h"

namespace Qel {
namespace {

// The icon numbers do not follow the order of the names: Normal takes 02 and Physics 01, while
// their texts sit at 986 and 987. Both orders are pinned here.
TEST(AttributeClass, IconsAndNamesByAttribute) {
    EXPECT_EQ(AttributeClass::GetIcon(CharaAttr::Normal), "attribute_02");
    EXPECT_EQ(AttributeClass::GetIcon(CharaAttr::Physics), "attribute_01");
    EXPECT_EQ(AttributeClass::GetIcon(2), "attribute_03");
    // Values on either side of the known attributes give an empty string, not the nearest icon.
    EXPECT_EQ(AttributeClass::GetIcon(3), "");
    EXPECT_EQ(AttributeClass::GetIcon(-1), "");

    // GetName is handed no table, so it has to find the component created below by itself.
    qeltest::EngineHarness harness;
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Magic), "");  // no text table yet
    auto* texts = eng::GameObject::Create("Texts")->AddComponent<PuzzleTextResource>();
    ASSERT_TRUE(texts->Read());
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Normal), texts->Get(986));
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Physics), texts->Get(987));
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Magic), texts->Get(988));
    // The comparisons above would also hold if both sides were empty, so one name must contain
    // real text.
    EXPECT_FALSE(AttributeClass::GetName(CharaAttr::Magic).empty());
    EXPECT_EQ(AttributeClass::GetName(static_cast<CharaAttr>(7)), "");
}

}  // namespace
}  // namespace Qel
