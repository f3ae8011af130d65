// The master-table loaders: the first byte picks one of the tables, the rest is its text.
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"

namespace {
using Qel::Data::Master::Csv::MasterCsvManager;
using Loader = bool (MasterCsvManager::*)(std::string_view);
constexpr Loader kLoaders[] = {
#define QEL_FUZZ_LOADER(Table, Loader, file, header, fields, key) &MasterCsvManager::Loader,
    QEL_MASTER_CSV_TABLES(QEL_FUZZ_LOADER)
#undef QEL_FUZZ_LOADER
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static eng::LogCapture quiet;  // a refused table logs; the fuzzer needs no echo of it
    quiet.Clear();
    MasterCsvManager manager;
    const Loader load = kLoaders[data[0] % std::size(kLoaders)];
    (manager.*load)(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
