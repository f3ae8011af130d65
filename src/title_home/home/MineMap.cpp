/*
 * Turns comma-separated text into a MineMap and picks sprite names for blocks and floor by the
 * hour. Parsing fills the whole grid first, then four scans in row order lift out the special
 * cells. The order of the scans matters: spawn and decoration cells are emptied once recorded,
 * which decides what the treasure scan still finds. An error at any step drops the map being
 * built, so a caller gets a full grid or none.
 */
#include "title_home/home/MineMap.h"

#include <charconv>

namespace Qel {

namespace {

// The pieces are views into text, so text has to outlive them. Empty fields are kept ("1,,2" gives
// three pieces) and empty text gives one empty piece, which is why ParseMineMap can read lines[0]
// unchecked.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

std::optional<int> Number(std::string_view field) {
    while (!field.empty() && (field.back() == '\r' || field.back() == ' ')) field.remove_suffix(1);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what turns down
    // "3a".
    if (field.empty() || ec != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

std::optional<MineMap> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

struct Looks {
    int fromHour;
    const char* block0;
    const char* block1;
    const char* floor;
};
// Night, dawn, morning, day, evening, dusk and late evening, by the hour each begins.
constexpr Looks kLooks[] = {
    {21, "Ground_10", "Ground_11", "003_floor"}, {19, "Ground_08", "Ground_09", "003_floor"},
    {18, "Ground_14", "Ground_15", "004_floor"}, {16, "Ground_12", "Ground_13", "004_floor"},
    {8, "Ground_00", "Ground_01", "001_floor"},  {5, "Ground_02", "Ground_03", "001_floor"},
    {3, "Ground_06", "Ground_07", "002_floor"},  {0, "Ground_04", "Ground_05", "002_floor"},
};

const Looks& LooksAt(int hour) {
    // The first match wins, so kLooks has to stay sorted from the latest hour to the earliest:
    // hour 17 passes over 21, 19 and 18 and takes the row of 16.
    for (const Looks& looks : kLooks)
        if (hour >= looks.fromHour) return looks;
    return kLooks[std::size(kLooks) - 1];
}

}  // namespace

int MineMap::CountBreakableBlocks() const {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (InBreakableArea(x, y) &&
                (Is(x, y, GroundType::Block_00) || Is(x, y, GroundType::Block_01)))
                ++count;
    return count;
}

std::optional<MineMap> ParseMineMap(std::string_view text, std::string* error) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> header = Split(lines[0], ',');
    const auto w = header.size() >= 2 ? Number(header[0]) : std::nullopt;
    const auto h = header.size() >= 2 ? Number(header[1]) : std::nullopt;
    // A bound keeps a corrupt header from asking for a huge grid.
    constexpr int kMaxSide = 1024;
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxSide || *h > kMaxSide)
        return Fail(error, "bad header \"" + std::string(lines[0]) + "\"");
    MineMap map;
    map.width = *w;
    map.height = *h;
    map.cells.assign(static_cast<size_t>(map.width * map.height), 0);
    // A newline at the end of the text adds an empty last line, so a text one row short can pass
    // here; the loop below then turns that empty row down.
    if (static_cast<int>(lines.size()) < map.height + 1)
        return Fail(error, "rows missing: " + std::to_string(lines.size() - 1) + " of " +
                               std::to_string(map.height));
    for (int y = 0; y < map.height; ++y) {
        const std::vector<std::string_view> fields = Split(lines[y + 1], ',');
        if (static_cast<int>(fields.size()) < map.width)
            return Fail(error, "row " + std::to_string(y) + " is short");
        for (int x = 0; x < map.width; ++x) {
            const auto code = Number(fields[x]);
            if (!code)
                return Fail(error, "row " + std::to_string(y) + " column " + std::to_string(x) +
                                       " is not a number");
            map.cells[y * map.width + x] = *code;
        }
    }
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            // If a code occurs twice, the last cell in row order wins; if it is missing, the
            // position stays {-1, -1}.
            if (map.Is(x, y, GroundType::Maou)) map.maouPos = {x, y};
            if (map.Is(x, y, GroundType::Musume)) map.musumePos = {x, y};
        }
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map.Is(x, y, GroundType::Appear)) {
                map.appear.emplace_back(x, y);
                map.Set(x, y, GroundType::None);
            }
    // An anchor clears its 3 by 2 area when met, so an anchor inside an earlier one's is lost.
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map.Is(x, y, GroundType::Deco)) {
                map.decoPos.emplace_back(x, y);
                // An anchor at (4, 2) empties x 3 to 5 in rows 2 and 3; Set ignores cells off the
                // grid. A closed box in that area is gone before the treasure scan, while maouPos
                // and musumePos were read earlier and stay.
                for (int dy = 0; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) map.Set(x + dx, y + dy, GroundType::None);
            }
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map.Is(x, y, GroundType::TreasureClose)) map.treasure.emplace_back(x, y);
    return map;
}

const char* MineBlockSpriteName(int code, int hour) {
    const Looks& looks = LooksAt(hour);
    if (code == static_cast<int>(GroundType::Block_00)) return looks.block0;
    if (code == static_cast<int>(GroundType::Block_01)) return looks.block1;
    return "Ground_00";
}

const char* MineGroundSpriteName(int hour) {
    return LooksAt(hour).floor;
}

}  // namespace Qel
