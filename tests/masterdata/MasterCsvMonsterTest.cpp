// The monster table's own behaviour: the book's list of enabled monsters, and a textureId
// text that keeps its zeros yet reaches its image row as a number.
#include <gtest/gtest.h>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterImage.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

std::string Monster(int id, const std::string& isEnable, const std::string& textureId = "1") {
    return Line(27, {{0, std::to_string(id)}, {21, isEnable}, {22, textureId}});
}

TEST(MasterCsvMonster, EnableMonstersAreExactlyOneInFileOrder) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonster(File(
        {Monster(9, "1"), Monster(3, "0"), Monster(5, "2"), Monster(1, "1"), Monster(7, "")})));
    auto t = m.MasterCsvMonster();
    auto list = t->GetEnableMonsters();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->monsterID, 9);
    EXPECT_EQ(list[1]->monsterID, 1);
    EXPECT_EQ(list[0], t->Find(9));  // the table's own records, not copies

    auto again = t->GetEnableMonsters();
    again.clear();  // a list of the caller's own: the next call is unaffected
    EXPECT_EQ(t->GetEnableMonsters().size(), 2u);

    MasterCsvManager empty;
    ASSERT_TRUE(empty.LoadMasterCsvMonster("header"));
    EXPECT_TRUE(empty.MasterCsvMonster()->GetEnableMonsters().empty());
}

TEST(MasterCsvMonster, TextureIdKeepsItsZerosAndReachesItsImageRow) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonster(File({Monster(1, "1", "00012")})));
    ASSERT_TRUE(m.LoadMasterCsvMonsterImage(File({Line(49, {{0, "12"}, {1, "3"}})})));
    const auto* monster = m.MasterCsvMonster()->Find(1);
    EXPECT_EQ(monster->textureId, "00012");
    const auto* image =
        m.MasterCsvMonsterImage()->Find(MasterCsvMonsterRecord::TryParse(monster->textureId));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->attackVertical.No, 3);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
