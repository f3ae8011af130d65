// The owner of the 43 master tables for the life of the process. Each table is reached by
// its accessor (named as its class) and holds nothing until its first successful load; a
// load builds a whole new table and swaps it in only when every line parsed.
//
// Tables are handed out as shared pointers to const: a caller that keeps one (and the
// record pointers it gave) reads the same unchanged table after a reload replaced it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvCatalog.h"

namespace Qel::Data::Master::Csv {

#define QEL_MASTER_CSV_FORWARD(cls, ...) class cls;
QEL_MASTER_CSV_TABLES(QEL_MASTER_CSV_FORWARD)
#undef QEL_MASTER_CSV_FORWARD

class MasterCsvManager : public Qel::Library::Singleton<MasterCsvManager> {
public:
    // Tests make managers of their own; the game uses Instance().
    MasterCsvManager() = default;

    // One accessor per table: the table in force, or nothing before its first load.
    // One loader per table: parses the whole file text; true when the new table replaced
    // the one in force, false (the old table kept, the failing line logged) otherwise.
    // A loader is defined by its table's registration line (QEL_MASTER_CSV_LOADER).
#define QEL_MASTER_CSV_MEMBERS(cls, loader, ...)                                            \
    std::shared_ptr<const ::Qel::Data::Master::Csv::cls> cls() const {                      \
        return std::static_pointer_cast<const ::Qel::Data::Master::Csv::cls>(               \
            tables_[static_cast<size_t>(::Qel::Data::Master::Csv::MasterCsvTableId::cls)]); \
    }                                                                                       \
    bool loader(std::string_view text);
    QEL_MASTER_CSV_TABLES(QEL_MASTER_CSV_MEMBERS)
#undef QEL_MASTER_CSV_MEMBERS

    // Whether a table has been loaded, by catalog id (for progress and diagnostics).
    bool IsLoaded(MasterCsvTableId id) const {
        return tables_[static_cast<size_t>(id)] != nullptr;
    }

    // The shared load path of every loader.
    template <class Table, MasterCsvTableId Id>
    bool LoadTable(std::string_view text);

    // Puts a table built elsewhere in force, for the one table the game edits after its
    // load (events past their close time): build a filtered copy, then replace.
    template <class Table, MasterCsvTableId Id>
    void ReplaceTable(std::shared_ptr<const Table> table) {
        tables_[static_cast<size_t>(Id)] = std::move(table);
    }

private:
    std::array<std::shared_ptr<const void>, kMasterCsvTableCount> tables_{};
};

template <class Table, MasterCsvTableId Id>
bool MasterCsvManager::LoadTable(std::string_view text) {
    constexpr const MasterCsvTableInfo& info = MasterCsvTableInfoOf(Id);
    static_assert(Table::IS_EXISTENCE_COLUMN_NAME == info.hasHeaderLine,
                  "header flag differs from the catalog entry");
    static_assert(Table::kMinFields == info.minFields,
                  "minimum field count differs from the catalog entry");
    auto table = std::make_shared<Table>();
    std::string error;
    if (!table->Parse(text, &error)) {
        eng::Log::Error(std::string(info.className) + " (" + std::string(info.fileName) +
                        "): load failed, " + error + "; the table in force is kept");
        return false;
    }
    tables_[static_cast<size_t>(Id)] = std::move(table);
    return true;
}

}  // namespace Qel::Data::Master::Csv

// The registration line of a table, placed in its .cpp inside namespace
// Qel::Data::Master::Csv: defines the manager's loader for the table.
#define QEL_MASTER_CSV_LOADER(cls, loader)                                            \
    bool MasterCsvManager::loader(std::string_view text) {                            \
        return LoadTable<::Qel::Data::Master::Csv::cls, MasterCsvTableId::cls>(text); \
    }                                                                                 \
    static_assert(MasterCsvTableInfoOf(MasterCsvTableId::cls).loaderName == #loader,  \
                  "loader name differs from the catalog entry")
