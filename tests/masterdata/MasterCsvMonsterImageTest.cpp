// The monster sheet layouts (image and type tables share them): groups reached by
// animation although the file stores walking down before walking sideways, the sheet
// count and names, and animations that cannot be cut into frames.
#include <gtest/gtest.h>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"
#include "masterdata/MasterCsvMonsterImage.h"
#include "masterdata/MasterCsvMonsterLevel.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

TEST(MasterCsvMonsterImage, GroupsByAnimationSheetCountAndDrawability) {
    // The six groups' sheet numbers at 1 + 8 (g - 1); walking down (33..40) an area of 96 x 64
    // cut 4 x 2, walking sideways (41..48) the same area with no cells across.
    const std::string image = Line(49, {{0, "12"},
                                        {1, "1"},
                                        {9, "1"},
                                        {17, "2"},
                                        {25, "1"},
                                        {33, "1"},
                                        {41, "3"},
                                        {36, "96"},
                                        {37, "64"},
                                        {39, "4"},
                                        {40, "2"},
                                        {44, "96"},
                                        {45, "64"},
                                        {47, "0"},
                                        {48, "2"}});
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonsterImage(File({image, Line(49, {{0, "13"}})})));
    const auto* r = m.MasterCsvMonsterImage()->Find(12);
    ASSERT_NE(r, nullptr);

    // Columns 33..40 are walking down (enumeration 5), 41..48 walking sideways (4).
    EXPECT_EQ(r->GetAnimation(MonsterAnimationWalkDown), &r->walkDown);
    EXPECT_EQ(r->GetAnimation(MonsterAnimationWalkLR), &r->walkHorizontal);
    EXPECT_EQ(r->walkDown.No, 1);
    EXPECT_EQ(r->walkHorizontal.No, 3);
    EXPECT_EQ(r->GetAnimation(MonsterAnimationAll), &r->attackVertical);
    EXPECT_EQ(r->GetAnimation(7), nullptr);
    EXPECT_EQ(r->GetAnimation(-1), nullptr);

    EXPECT_EQ(r->GetMaxSheetNo(), 3);                                    // sheets 1, 1, 2, 1, 1, 3
    EXPECT_EQ(m.MasterCsvMonsterImage()->Find(13)->GetMaxSheetNo(), 0);  // loads no sheet

    EXPECT_TRUE(r->walkDown.IsDrawable());
    EXPECT_EQ(r->walkDown.FrameWidth(), 24);
    EXPECT_EQ(r->walkDown.FrameHeight(), 32);
    // No cells across: skipped instead of a division by zero.
    EXPECT_FALSE(r->walkHorizontal.IsDrawable());
    EXPECT_EQ(r->walkHorizontal.FrameWidth(), 0);
    EXPECT_EQ(r->walkHorizontal.FrameHeight(), 0);
}

TEST(MasterCsvMonsterImage, SheetNamesAreSevenAndTwoDigits) {
    EXPECT_EQ(MasterCsvMonsterImage::SheetName(12, 3), "0000012_03");
    EXPECT_EQ(MasterCsvMonsterImage::SheetName(1234567, 12), "1234567_12");
}

TEST(MasterCsvMonsterType, AnimationResourceNames) {
    struct Case {
        int animation;
        const char* name;
    };
    for (const Case& c :
         {Case{MonsterAnimationAttackUp, "Dragon/Dragon_attack_u"},
          Case{MonsterAnimationAttackLR, "Dragon/Dragon_attack_h"},
          Case{MonsterAnimationDead, "Dragon/Dragon_dead"},
          Case{MonsterAnimationWalkUp, "Dragon/Dragon_walk_u"},
          Case{MonsterAnimationWalkLR, "Dragon/Dragon_walk_h"},
          Case{MonsterAnimationWalkDown, "Dragon/Dragon_walk_f"},
          Case{MonsterAnimationAll, "Dragon/Dragon_all_07"}, Case{9, "Dragon/Dragon"}}) {
        EXPECT_EQ(MasterCsvMonsterType::AnimationResourceName("Dragon", c.animation, 7), c.name)
            << c.animation;
    }
    EXPECT_EQ(MasterCsvMonsterType::AnimationResourceName("Nijiri", MonsterAnimationAll, 12),
              "Nijiri/Nijiri_all_12");
}

// Tables reached only by key offer no count and no walk; the level table offers no walk.
template <class T>
concept Countable = requires(const T& t) {
    t.GetDataNum();
};
template <class T>
concept Walkable = requires(const T& t) {
    t.GetRecords();
};
template <class T>
concept Indexable = requires(const T& t) {
    t.FindByIndex(0);
};
static_assert(!Countable<MasterCsvMonsterType> && !Walkable<MasterCsvMonsterType> &&
              !Indexable<MasterCsvMonsterType>);
static_assert(!Countable<MasterCsvMonsterImage> && !Walkable<MasterCsvMonsterImage> &&
              !Indexable<MasterCsvMonsterImage>);
static_assert(!Countable<MasterCsvMonsterEvolution> && !Walkable<MasterCsvMonsterEvolution> &&
              !Indexable<MasterCsvMonsterEvolution>);
static_assert(Countable<MasterCsvMonsterLevel> && Indexable<MasterCsvMonsterLevel> &&
              !Walkable<MasterCsvMonsterLevel>);
static_assert(Countable<MasterCsvMonster> && Walkable<MasterCsvMonster> &&
              Indexable<MasterCsvMonster>);

}  // namespace
}  // namespace Qel::Data::Master::Csv
