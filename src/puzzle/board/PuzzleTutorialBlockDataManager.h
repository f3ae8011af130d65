// The scripted block queue of a tutorial battle: read from the built-in table by script id,
// then handed out one block at a time to the first board and to the blocks that later enter
// the columns. Only the tutorial board reads it, and the battle clears it when a tutorial
// battle ends, so no scripted block ever reaches another battle.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/CSVReader.h"
#include "core/Singleton.h"
#include "puzzle/board/BlockInfo.h"

namespace Qel::Puzzle {

struct PuzzleTutolialBlockData {
    BlockType blockType = BlockTypeLevel1;
    bool isNutrient = false;

    PuzzleTutolialBlockData() = default;
    PuzzleTutolialBlockData(BlockType type, bool nutrient)
        : blockType(type), isNutrient(nutrient) {}
    bool operator==(const PuzzleTutolialBlockData&) const = default;
};

class PuzzleTutorialBlockResource : public CSVReader {
public:
    static constexpr std::string_view kPath = "data/CSV/m_tutorial_block";
};

class PuzzleTutorialBlockDataManager : public Library::Singleton<PuzzleTutorialBlockDataManager> {
public:
    using Queue = std::deque<PuzzleTutolialBlockData>;

    // Reads the table afresh and replaces the queue by the first row of that id; no row
    // gives an empty queue.
    void Initialize(int tutorialId);
    bool IsExistData() const { return blockDatas.has_value() && !blockDatas->empty(); }
    // Removes and answers the first entry; nothing once the queue is empty.
    std::optional<PuzzleTutolialBlockData> GetBlockData();
    // Drops what the battle did not use.
    void Clear() { blockDatas.reset(); }
    size_t Count() const { return blockDatas ? blockDatas->size() : 0; }

    // A queue cell: entries "type_flag" joined by '|', empty entries skipped. An entry that
    // is not two integers, or whose type is no block type, is logged and left out.
    static Queue ParseQueue(std::string_view cell);

    // Tests and tools: a table text (with its header) used in place of the built-in one.
    void SetTableTextForTests(std::optional<std::string> text) { tableText_ = std::move(text); }

private:
    std::optional<Queue> blockDatas;
    std::optional<std::string> tableText_;
};

}  // namespace Qel::Puzzle
