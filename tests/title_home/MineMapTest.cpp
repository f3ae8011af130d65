// The mine map reader: every cell code on one small map, malformed files that must give no
// grid, the hour looks at each boundary, and the rules the five shipped maps keep.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "title_home/home/MineMap.h"

namespace {

using Qel::BlockPos;
using Qel::GroundType;
using Qel::MineMap;
using Qel::ParseMineMap;

// 7 by 5: two demon lord stands and two daughter stands (the later ones win), two spawn
// cells, an anchor at (2, 1) whose area swallows the anchor at (3, 2), a second anchor, and
// treasure cells in and out of the breakable area (columns 2 to 4, rows 1 to 3).
constexpr const char* kFixture =
    "7,5\n"
    "4,1,3,2,9,5,8\n"
    "1,6,7,1,2,1,1\n"
    "2,1,3,7,2,5,3\n"
    "4,1,1,2,3,6,1,99\n"
    "1,2,1,7,1,2,1\n";

TEST(MineMap, ReadsEveryCellCode) {
    std::string error;
    auto map = ParseMineMap(kFixture, &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->width, 7);
    EXPECT_EQ(map->height, 5);
    EXPECT_EQ(map->maouPos, (BlockPos{0, 3}));
    EXPECT_EQ(map->musumePos, (BlockPos{5, 2}));
    EXPECT_TRUE(map->Is(0, 3, GroundType::Maou)) << "the stand's code stays";
    EXPECT_EQ(map->appear, (std::vector<BlockPos>{{1, 1}, {5, 3}}));
    EXPECT_TRUE(map->Is(1, 1, GroundType::None));
    // (3, 2) lay inside (2, 1)'s area and was cleared before the scan reached it.
    EXPECT_EQ(map->decoPos, (std::vector<BlockPos>{{2, 1}, {3, 4}}));
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_TRUE(map->Is(x, y, GroundType::None)) << x << "," << y;
    // The area of the anchor on the last row reaches past the grid: skipped, nothing broken.
    EXPECT_TRUE(map->Is(4, 4, GroundType::None));
    // (2, 2) was a treasure inside (2, 1)'s area, so it is gone too.
    EXPECT_EQ(map->treasure, (std::vector<BlockPos>{{2, 0}, {6, 2}, {4, 3}}));
    // Breakable area: columns 2..4, rows 1..3; blocks left there: (4,1) (4,2) (2,3) (3,3).
    EXPECT_EQ(map->CountBreakableBlocks(), 4);
    EXPECT_TRUE(map->InBreakableArea(2, 1));
    EXPECT_FALSE(map->InBreakableArea(1, 1));
    EXPECT_FALSE(map->InBreakableArea(2, 4));
}

TEST(MineMap, MalformedFilesGiveNoGrid) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"3\n1,1,1\n", "header with one number"},
        {"a,2\n1,1\n1,1\n", "header not a number"},
        {"0,2\n\n\n", "zero width"},
        {"99999,99999\n", "absurd size"},
        {"3,2\n1,1,1\n", "row missing"},
        {"3,2\n1,1,1\n1,1\n", "short row"},
        {"3,2\n1,1,1\n1,x,1\n", "field not a number"},
        {"3,2\n1,1,1\n1,,1\n", "empty field"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseMineMap(c.text, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    // Windows line ends and fields past the width are fine.
    EXPECT_TRUE(ParseMineMap("2,1\r\n1,2,7,7\r\n"));
}

TEST(MineMap, LooksFollowTheLocalHourAtEveryBoundary) {
    const struct {
        int hour;
        const char *block0, *block1, *floor;
    } cases[] = {
        {0, "Ground_04", "Ground_05", "002_floor"},  {2, "Ground_04", "Ground_05", "002_floor"},
        {3, "Ground_06", "Ground_07", "002_floor"},  {4, "Ground_06", "Ground_07", "002_floor"},
        {5, "Ground_02", "Ground_03", "001_floor"},  {7, "Ground_02", "Ground_03", "001_floor"},
        {8, "Ground_00", "Ground_01", "001_floor"},  {15, "Ground_00", "Ground_01", "001_floor"},
        {16, "Ground_12", "Ground_13", "004_floor"}, {17, "Ground_12", "Ground_13", "004_floor"},
        {18, "Ground_14", "Ground_15", "004_floor"}, {19, "Ground_08", "Ground_09", "003_floor"},
        {20, "Ground_08", "Ground_09", "003_floor"}, {21, "Ground_10", "Ground_11", "003_floor"},
        {23, "Ground_10", "Ground_11", "003_floor"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Qel::MineBlockSpriteName(1, c.hour), c.block0) << c.hour;
        EXPECT_STREQ(Qel::MineBlockSpriteName(2, c.hour), c.block1) << c.hour;
        EXPECT_STREQ(Qel::MineGroundSpriteName(c.hour), c.floor) << c.hour;
        EXPECT_STREQ(Qel::MineBlockSpriteName(3, c.hour), "Ground_00") << c.hour;
    }
}

// What the home needs of every shipped map: somewhere to spawn, a box for the daily bonus
// and each sample special bonus inside the breakable area, and a decoration place whose
// area and placing cell lie inside the grid.
TEST(MineMap, ShippedMapsKeepTheirRules) {
    constexpr int kSampleSpecialBonuses = 2;
    for (int n = 1; n <= 5; ++n) {
        const std::string path =
            std::string(QEL_SOURCE_CONTENT_DIR) + "/data/Mine/Map" + std::to_string(n) + ".csv";
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto map = ParseMineMap(text.str(), &error);
        ASSERT_TRUE(map) << path << ": " << error;
        EXPECT_FALSE(map->appear.empty()) << path;
        int boxes = 0;
        for (const BlockPos& t : map->treasure) boxes += map->InBreakableArea(t.x, t.y) ? 1 : 0;
        EXPECT_EQ(boxes, static_cast<int>(map->treasure.size())) << path << ": a box outside";
        EXPECT_GE(boxes, 1 + kSampleSpecialBonuses) << path;
        bool placeable = false;
        for (const BlockPos& d : map->decoPos)
            placeable |= map->Inside(d.x - 1, d.y) && map->Inside(d.x + 1, d.y + 1);
        EXPECT_TRUE(placeable) << path;
        EXPECT_NE(map->maouPos, (BlockPos{-1, -1})) << path;
        EXPECT_NE(map->musumePos, (BlockPos{-1, -1})) << path;
    }
}

}  // namespace
