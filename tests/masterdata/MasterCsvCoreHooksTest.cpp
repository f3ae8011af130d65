// The hero names the dig notifications read from the hero table in force.
#include <gtest/gtest.h>

#include "core/notifications/LocalNotificationUtility.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvCoreHooks.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"

namespace {

using Qel::LocalNotificationUtility;
using Qel::Data::Master::Csv::MasterCsvCoreHooks;
using Qel::Data::Master::Csv::MasterCsvManager;
using Kind = Qel::LocalNotificationUtility::Kind;

TEST(MasterCsvCoreHooks, DigNotificationNamesAHeroOfTheTableAndSkipsAnUnknownOne) {
    qeltest::EngineHarness h;
    MasterCsvCoreHooks::Install();
    // No table yet: no name, no prefix, no failure.
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd4, 4, 1), "");

    auto& tables = MasterCsvManager::Instance();
    ASSERT_TRUE(tables.LoadMasterCsvHero(eng::Resources::ReadText("masterdata/hero.csv").value()));
    const auto& hero = tables.MasterCsvHero()->GetRecords().front();
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd4, 4, hero.heroID),
              "04：" + hero.heroName + "の");  // no text table here: the texts read as ""
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd4, 4, 987654), "");

    MasterCsvCoreHooks::Uninstall();
    MasterCsvManager::DestroyInstance();
}

}  // namespace
