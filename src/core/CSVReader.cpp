/*
 * Turns text into a matrix of string cells and answers lookups by index or integer key. Text
 * passes from Read through ReadText and ReadLine to ReadLineToken, which decides whether a token
 * becomes a cell; rows are appended, so several texts can gather in one reader. Index reads go
 * through _GetItem, where a replacement row hides the text row of the same index, while key
 * searches scan the text rows alone. Results point into the reader's own storage, so do not hold
 * them across a later read or load.
 */
#include "core/CSVReader.h"

#include "core/ConvertClass.h"
#include "core/assets/ResourcesLoadManager.h"
#include "engine/Log.h"

namespace Qel {
namespace {

// Static storage lets the string reads return a reference even when there is no cell.
const std::string kEmptyField;

// A missing or non-integer cell matches no key, so a row of headings is passed over. The
// comparison is numeric: a cell "+7" matches key 7.
bool KeyCellIs(const CSVReader::Row& row, size_t column, int key) {
    int32_t v = 0;
    return column < row.size() && ConvertClass::ParseInt(row[column], v) && v == key;
}

}  // namespace

bool CSVReader::Read(std::string_view filePath, bool escLine1) {
    auto text = ResourcesLoadManager::FileLoadText(filePath);
    if (!text) {
        eng::Log::Error("CSVReader: built-in resource missing: " + std::string(filePath));
        return false;
    }
    ReadText(*text, escLine1);
    return true;
}

void CSVReader::ReadText(std::string_view textData, bool escLine1) {
    std::string text;
    text.reserve(textData.size());
    for (char c : textData) {
        if (c != '\r') text.push_back(c);
    }
    std::string_view rest(text);
    for (int i = 0;; ++i) {
        const size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        // i counts empty lines too, so a blank first line uses up the header skip. Empty lines add
        // no row: in "a\n\nb" the b is row 1.
        if (!line.empty() && !(escLine1 && i == 0)) {
            Row row;
            ReadLine(row, line);
            if (!row.empty()) m_NodeMatrix.push_back(std::move(row));
        }
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
}

void CSVReader::ReadLine(Row& lists, std::string_view line) const {
    for (;;) {
        const size_t comma = line.find(',');
        ReadLineToken(lists, line.substr(0, comma), false, false);
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
}

bool CSVReader::ReadLineToken(Row& lists, std::string_view token, bool isStartWith,
                              bool isEndWith) const {
    const bool starts = isStartWith || (!token.empty() && token.front() == '"');
    // A lone quote counts as both ends and gives an empty cell.
    const bool ends = isEndWith || (!token.empty() && token.back() == '"');
    if (starts != ends) return false;
    if (!starts) {
        lists.emplace_back(token);
        return true;
    }
    std::string cell;
    cell.reserve(token.size());
    for (size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        // Quotes inside the token go as well, not just the outer pair.
        if (c == '"') continue;
        if (c == '\\' && i + 1 < token.size() && token[i + 1] == 'n') {
            cell.push_back('\n');
            ++i;
            continue;
        }
        cell.push_back(c);
    }
    lists.push_back(std::move(cell));
    return true;
}

void CSVReader::LoadCsv(int key, std::string_view data) {
    if (data.empty()) return;
    Row row;
    ReadLine(row, data);
    // The whole row is replaced, not merged. Data whose tokens are all dropped leaves an earlier
    // replacement in place.
    if (!row.empty()) m_pServerNodeMatrix[key] = std::move(row);
}

const CSVReader::Row* CSVReader::GetRow(int row) const {
    if (row < 0 || row >= GetNumRow()) return nullptr;
    return &m_NodeMatrix[static_cast<size_t>(row)];
}

const CSVReader::Row* CSVReader::_GetItem(int row) const {
    // Looked up before the range test, so a replacement is served even for an index outside the
    // text rows.
    if (auto it = m_pServerNodeMatrix.find(row); it != m_pServerNodeMatrix.end())
        return &it->second;
    return GetRow(row);
}

const std::string* CSVReader::_GetNode(int row, int column) const {
    const Row* r = _GetItem(row);
    if (!r || column < 0 || column >= static_cast<int>(r->size())) {
        eng::Log::Error("CSVReader: no cell at row " + std::to_string(row) + ", column " +
                        std::to_string(column));
        return nullptr;
    }
    return &(*r)[static_cast<size_t>(column)];
}

int CSVReader::GetNumColumn(int row) const {
    const Row* r = _GetItem(row);
    return r ? static_cast<int>(r->size()) : 0;
}

const std::string& CSVReader::GetByIndexS(int row, int column) const {
    const std::string* cell = _GetNode(row, column);
    return cell ? *cell : kEmptyField;
}

int CSVReader::GetByIndexI(int row, int column) const {
    const std::string* cell = _GetNode(row, column);
    int32_t v = 0;
    // A missing cell was already logged by _GetNode and falls through with v at 0, which avoids a
    // second message.
    if (cell && !ConvertClass::ParseInt(*cell, v)) {
        eng::Log::Error("CSVReader: not an integer at row " + std::to_string(row) + ", column " +
                        std::to_string(column) + ": \"" + *cell + "\"");
        return 0;
    }
    return v;
}

float CSVReader::GetByIndexF(int row, int column) const {
    const std::string* cell = _GetNode(row, column);
    float v = 0;
    if (cell && !ConvertClass::ParseFloat(*cell, v)) {
        eng::Log::Error("CSVReader: not a number at row " + std::to_string(row) + ", column " +
                        std::to_string(column) + ": \"" + *cell + "\"");
        return 0;
    }
    return v;
}

const std::string& CSVReader::GetByKeyS(int key, int column) const {
    for (const Row& row : m_NodeMatrix) {
        if (KeyCellIs(row, 0, key)) {
            // The first matching row decides: a column outside it gives the empty field without
            // trying later rows of the same key, and nothing is logged.
            return column >= 0 && column < static_cast<int>(row.size())
                       ? row[static_cast<size_t>(column)]
                       : kEmptyField;
        }
    }
    return kEmptyField;
}

const std::string& CSVReader::GetByKeyS(int key1, int key2, int column) const {
    const Row* row = GetItemByKey(key1, key2);
    if (!row || column < 0 || column >= static_cast<int>(row->size())) return kEmptyField;
    return (*row)[static_cast<size_t>(column)];
}

const CSVReader::Row* CSVReader::GetItemByKey(int key1, int key2) const {
    for (const Row& row : m_NodeMatrix) {
        if (KeyCellIs(row, 0, key1) && KeyCellIs(row, 1, key2)) return &row;
    }
    return nullptr;
}

}  // namespace Qel
