// The shipped sample tables, loaded afresh for the event-special tests (which stand below
// the screen harness and its table loader).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "masterdata/MasterCsvCatalog.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Event::testing {

inline ::testing::AssertionResult LoadSampleTables() {
    using Data::Master::Csv::MasterCsvManager;
    MasterCsvManager::DestroyInstance();
    auto& manager = MasterCsvManager::Instance();
#define QEL_LOAD_SAMPLE(cls, loader, file, ...)                                    \
    if (auto text = eng::Resources::ReadText("masterdata/" + std::string(file))) { \
        if (!manager.loader(*text)) return ::testing::AssertionFailure() << file;  \
    }
    QEL_MASTER_CSV_TABLES(QEL_LOAD_SAMPLE)
#undef QEL_LOAD_SAMPLE
    return ::testing::AssertionSuccess();
}

}  // namespace Qel::Event::testing
