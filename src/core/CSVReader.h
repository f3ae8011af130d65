// Reader of the CSV files built into the app (language table, experience table, tutorial
// tables) and of texts handed to it: rows of cells addressed by index or by an integer key
// in the first one or two columns. Quote-aware, unlike the master tables' rule.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Qel {

class CSVReader {
public:
    using Row = std::vector<std::string>;

    CSVReader() = default;
    virtual ~CSVReader() = default;

    // Reads the built-in text resource at filePath (through ResourcesLoadManager.FileLoad)
    // and appends its rows. false, with an error in the log, when the resource is missing.
    bool Read(std::string_view filePath, bool escLine1);
    // Appends the rows of a text; with escLine1 its first line is skipped as a header.
    // Every CR is removed first, so CR LF and LF texts read alike.
    void ReadText(std::string_view textData, bool escLine1);
    // Splits one line at ',' and appends the kept cells to lists.
    void ReadLine(Row& lists, std::string_view line) const;
    // The cell rule for one token: a token that begins and ends with '"' loses its quotes
    // and takes the "\n" escape; one that only begins or only ends with '"' is dropped (so a
    // quoted text holding a comma loses both pieces); anything else is kept as it is. The
    // flags count as a quote at that end. True when the token became a cell.
    bool ReadLineToken(Row& lists, std::string_view token, bool isStartWith, bool isEndWith) const;

    // Replacement rows by row index, consulted by the cell reads. Nothing fills them in the
    // game; kept for the data tools.
    virtual void LoadCsv(int key, std::string_view data);
    void ClearServerData() { m_pServerNodeMatrix.clear(); }

    // Rows read from text (replacement rows not counted).
    int GetNumRow() const { return static_cast<int>(m_NodeMatrix.size()); }
    // Cells of a row (of its replacement when one is registered); 0 outside the rows.
    int GetNumColumn(int row) const;
    // The row read from text; nothing outside the rows.
    const Row* GetRow(int row) const;

    // Cell reads. An index outside the rows or cells gives "" (or 0) and an error in the
    // log; the shipped resources never cause one.
    const std::string& GetByIndexS(int row, int column) const;
    // Strict reads: a cell that is not a number gives 0 and an error in the log.
    int GetByIndexI(int row, int column) const;
    float GetByIndexF(int row, int column) const;

    // The cell of the first row whose column 0 (and 1) hold the key as an integer; "" when
    // no row matches.
    const std::string& GetByKeyS(int key, int column) const;
    const std::string& GetByKeyS(int key1, int key2, int column) const;
    // The first row whose columns 0 and 1 hold key1 and key2; nothing when none matches.
    const Row* GetItemByKey(int key1, int key2) const;

protected:
    const Row* _GetItem(int row) const;
    const std::string* _GetNode(int row, int column) const;

    std::vector<Row> m_NodeMatrix;
    std::unordered_map<int, Row> m_pServerNodeMatrix;
};

}  // namespace Qel
