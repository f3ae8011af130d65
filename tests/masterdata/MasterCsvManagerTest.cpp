// The manager: tables in force only after a successful load, a failed load keeping the
// table before it, and the catalog of all tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvErrorCode.h"
#include "masterdata/MasterCsvItem.h"
#include "masterdata/MasterCsvLand.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvSnackBar.h"

namespace Qel::Data::Master::Csv {
namespace {

TEST(MasterCsvManager, AccessorIsEmptyUntilTheFirstLoad) {
    MasterCsvManager m;
    EXPECT_EQ(m.MasterCsvLand(), nullptr);
    EXPECT_FALSE(m.IsLoaded(MasterCsvTableId::MasterCsvLand));
    ASSERT_TRUE(m.LoadMasterCsvLand("landId,t,name,p,d\n1,x,草原,1,0\n2,x,砂漠,1,0"));
    ASSERT_NE(m.MasterCsvLand(), nullptr);
    EXPECT_EQ(m.MasterCsvLand()->Find(2)->landName, "砂漠");
    EXPECT_EQ(m.MasterCsvItem(), nullptr);  // other tables stay untouched
}

TEST(MasterCsvManager, ReloadReplacesWholeTableAndOldReadersKeepTheirs) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvLand("h\n1,x,old,1,0\n2,x,two,1,0"));
    auto before = m.MasterCsvLand();
    const MasterCsvLandRecord* oldRecord = before->Find(1);
    ASSERT_TRUE(m.LoadMasterCsvLand("h\n1,x,new,1,0"));
    EXPECT_EQ(m.MasterCsvLand()->GetDataNum(), 1);
    EXPECT_EQ(m.MasterCsvLand()->Find(2), nullptr);  // no merging with the old file
    EXPECT_EQ(m.MasterCsvLand()->Find(1)->landName, "new");
    EXPECT_EQ(oldRecord->landName, "old");
    EXPECT_EQ(before->GetDataNum(), 2);
}

TEST(MasterCsvManager, FailedLoadKeepsTheTableInForceAndLogsTableAndLine) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvLand("h\n1,x,kept,1,0"));
    auto inForce = m.MasterCsvLand();
    eng::LogCapture log;
    EXPECT_FALSE(m.LoadMasterCsvLand("h\n5,x,a,1,0\n5,x,b,1,0"));
    EXPECT_EQ(m.MasterCsvLand(), inForce);
    EXPECT_EQ(m.MasterCsvLand()->Find(1)->landName, "kept");
    EXPECT_TRUE(log.Contains("MasterCsvLand")) << log.Joined();
    EXPECT_TRUE(log.Contains("line 3")) << log.Joined();

    EXPECT_FALSE(m.LoadMasterCsvLand("h\n6,x,a,1"));  // short line
    EXPECT_EQ(m.MasterCsvLand(), inForce);

    MasterCsvManager fresh;
    EXPECT_FALSE(fresh.LoadMasterCsvItem(""));  // no header: an empty file is one empty line
    EXPECT_EQ(fresh.MasterCsvItem(), nullptr);
}

TEST(MasterCsvErrorCode, TextKeyIsExactAndMessageTakesTheEscape) {
    MasterCsvManager m;
    ASSERT_TRUE(
        m.LoadMasterCsvErrorCode("errorCode,dialogMessage,buttonType\r\n0001,通信が\\n切れました,|"
                                 "0||1|1|\r\n0002,接続できません,|1|1|\r\n"));
    auto t = m.MasterCsvErrorCode();
    ASSERT_NE(t->Find("0001"), nullptr);
    EXPECT_EQ(t->Find("0001")->dialogMessage, "通信が\n切れました");
    // The last column of a CR LF file holds no CR.
    EXPECT_EQ(t->Find("0001")->buttonType, "|0||1|1|");
    EXPECT_EQ(t->Find("1"), nullptr);
    EXPECT_EQ(t->FindByIndex(1)->errorCode, "0002");
}

TEST(MasterCsvItem, KeyIsIdAndKindAndTheFirstLineIsARecord) {
    MasterCsvManager m;
    ASSERT_TRUE(
        m.LoadMasterCsvItem("1,5,つるはし,説明\\nそのまま\n1,6,パワー,p\n15,1,a,b\n1,51,c,d"));
    auto t = m.MasterCsvItem();
    EXPECT_EQ(t->GetDataNum(), 4);
    EXPECT_EQ(t->Find(1, 5)->itemName, "つるはし");
    EXPECT_EQ(t->Find(1, 5)->itemDetail, "説明\\nそのまま");  // not an escaped column
    EXPECT_EQ(t->Find(1, 6)->itemName, "パワー");
    EXPECT_NE(t->Find(15, 1), t->Find(1, 51));
    EXPECT_EQ(t->Find(5, 1), nullptr);
    EXPECT_FALSE(m.LoadMasterCsvItem("1,5,a,b\n1,5,c,d"));
}

TEST(MasterCsvSnackBar, TextAndButtonTakeTheEscapeIntColumnsParseInCrLf) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvSnackBar("h\r\n1,戻れません\\nごめん,閉じ\\nる,3\r\n"));
    const auto* r = m.MasterCsvSnackBar()->Find(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->snackBarText, "戻れません\nごめん");
    EXPECT_EQ(r->buttonText, "閉じ\nる");
    EXPECT_EQ(r->buttonType, 3);
}

// The shipped sample files of the tables written so far load by the common rules.
TEST(MasterCsvSampleData, ShippedFilesLoad) {
    MasterCsvManager m;
    auto text = [](const char* path) { return eng::Resources::ReadText(path).value_or(""); };
    EXPECT_TRUE(m.LoadMasterCsvErrorCode(text("data/CSV/error_code")));
    ASSERT_NE(m.MasterCsvErrorCode(), nullptr);
    EXPECT_NE(m.MasterCsvErrorCode()->Find("0001"), nullptr);
    EXPECT_TRUE(m.LoadMasterCsvErrorCode(text("masterdata/error_code.csv")));
    EXPECT_TRUE(m.LoadMasterCsvItem(text("masterdata/item.csv")));
    EXPECT_TRUE(m.LoadMasterCsvLand(text("masterdata/land.csv")));
    EXPECT_TRUE(m.LoadMasterCsvSnackBar(text("masterdata/snack_bar.csv")));
    ASSERT_NE(m.MasterCsvSnackBar(), nullptr);
    EXPECT_NE(m.MasterCsvSnackBar()->Find(1), nullptr);  // CanNotBack, which the back key shows
    EXPECT_GT(m.MasterCsvLand()->GetDataNum(), 0);
}

TEST(MasterCsvCatalog, EveryTableOnceWithItsFile) {
    std::set<std::string_view> files, classes;
    for (const auto& info : kMasterCsvTables) {
        EXPECT_TRUE(files.insert(info.fileName).second) << info.fileName;
        EXPECT_TRUE(classes.insert(info.className).second) << info.className;
        EXPECT_GT(info.minFields, 0) << info.className;
        EXPECT_EQ(&MasterCsvTableInfoOf(info.id), &info);
    }
    EXPECT_EQ(kMasterCsvTables.size(), 43u);
    const auto* item = FindMasterCsvTableByFile("item.csv");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, MasterCsvTableId::MasterCsvItem);
    EXPECT_FALSE(item->hasHeaderLine);
    EXPECT_EQ(FindMasterCsvTableByFile("m_mission_text.csv")->loaderName,
              "LoadMasterCsvMissionClear");
    EXPECT_EQ(FindMasterCsvTableByFile("nothing.csv"), nullptr);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv

namespace Qel::Data::Master::Csv {
namespace {

// Every shipped sample file passes the common line rules with its catalog entry's header
// flag and minimum field count, so catalog and data agree before each table class exists.
TEST(MasterCsvCatalog, SampleFilesMatchTheirEntries) {
    for (const auto& info : kMasterCsvTables) {
        if (info.id == MasterCsvTableId::MasterCsvMissionText) continue;  // read by CSVReader
        auto text = eng::Resources::ReadText("masterdata/" + std::string(info.fileName));
        if (!text) continue;  // not shipped yet
        std::string error;
        EXPECT_TRUE(ParseMasterCsvLines(
            *text, info.hasHeaderLine, info.minFields,
            [](const MasterCsvRow&, std::string&) { return true; }, &error))
            << info.fileName << ": " << error;
    }
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
