/*
 * Turns one table row into the queue of scripted blocks and deals it out. Initialize finds the
 * row, ParseQueue cuts its cell and ParseEntry converts each piece; GetBlockData then takes from
 * the front, so blocks come in the order written. A bad entry shortens the queue but does not stop
 * the rest.
 */
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"

#include <fmt/format.h>

#include "core/ConvertClass.h"
#include "engine/Log.h"

namespace Qel::Puzzle {

namespace {

constexpr int kColumnId = 0;
constexpr int kColumnQueue = 1;

std::optional<PuzzleTutolialBlockData> ParseEntry(std::string_view entry) {
    const size_t sep = entry.find('_');
    if (sep == std::string_view::npos) return std::nullopt;
    int32_t type = 0;
    int32_t flag = 0;
    if (!ConvertClass::ParseInt(entry.substr(0, sep), type) ||
        !ConvertClass::ParseInt(entry.substr(sep + 1), flag))
        return std::nullopt;
    // A kind the board cannot draw would reach the match pass as a bad level.
    if (type < BlockTypeLevel1 || type >= BlockTypeMax) return std::nullopt;
    // Any flag other than 0 marks a nutrient.
    return PuzzleTutolialBlockData(static_cast<BlockType>(type), flag != 0);
}

}  // namespace

PuzzleTutorialBlockDataManager::Queue PuzzleTutorialBlockDataManager::ParseQueue(
    std::string_view cell) {
    Queue queue;
    size_t start = 0;
    // The test allows start == size, which a trailing '|' produces: substr then gives an empty
    // entry and the loop ends. "1_0||2_1" yields two blocks.
    while (start <= cell.size()) {
        const size_t end = cell.find('|', start);
        const std::string_view entry = cell.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!entry.empty()) {
            if (auto block = ParseEntry(entry))
                queue.push_back(*block);
            else
                eng::Log::Error(fmt::format(
                    "PuzzleTutorialBlockDataManager: skipped the malformed entry \"{}\"", entry));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return queue;
}

void PuzzleTutorialBlockDataManager::Initialize(int tutorialId) {
    PuzzleTutorialBlockResource resource;
    if (tableText_)
        resource.ReadText(*tableText_, true);
    else
        resource.Read(PuzzleTutorialBlockResource::kPath, true);
    // Made before the search, so the old queue is gone even if no row matches, and the assignment
    // below has an object to write to.
    blockDatas.emplace();
    for (int r = 0; r < resource.GetNumRow(); ++r) {
        const CSVReader::Row* row = resource.GetRow(r);
        if (!row || row->size() <= static_cast<size_t>(kColumnId)) continue;
        int32_t id = 0;
        if (!ConvertClass::ParseInt((*row)[kColumnId], id) || id != tutorialId) continue;
        if (row->size() > static_cast<size_t>(kColumnQueue))
            *blockDatas = ParseQueue((*row)[kColumnQueue]);
        break;
    }
}

std::optional<PuzzleTutolialBlockData> PuzzleTutorialBlockDataManager::GetBlockData() {
    // Guards front(), which needs a non-empty queue.
    if (!IsExistData()) return std::nullopt;
    PuzzleTutolialBlockData block = blockDatas->front();
    blockDatas->pop_front();
    return block;
}

}  // namespace Qel::Puzzle
