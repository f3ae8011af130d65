// The bait image file name: the textureId text read as a number, in five digits.
#include <gtest/gtest.h>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {
namespace {

TEST(MasterCsvBait, ImageFileNameFromTextureId) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvBait(testlines::File(
        {testlines::Line(12, {{0, "1"}, {9, "7"}}), testlines::Line(12, {{0, "2"}, {9, "00123"}}),
         testlines::Line(12, {{0, "3"}, {9, "12345"}})})));
    auto t = m.MasterCsvBait();
    EXPECT_EQ(t->Find(1)->GetImageFileName(), "00007.png");
    EXPECT_EQ(t->Find(2)->GetImageFileName(), "00123.png");
    EXPECT_EQ(t->Find(3)->GetImageFileName(), "12345.png");
    EXPECT_EQ(t->FindByIndex(0), t->Find(1));  // the debug page picks by position
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
