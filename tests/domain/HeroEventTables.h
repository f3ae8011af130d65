// CSV text for the hero, stage, event and mission tables of the domain tests: every cell
// "0" unless a row names it, so a test states only the columns its behaviour reads.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace domaintest {

using Cells = std::map<int, std::string>;

inline std::string Csv(int fields, const std::vector<Cells>& rows, bool header = true) {
    std::string text;
    if (header) text = "header\n";
    for (const Cells& row : rows) {
        for (int i = 0; i < fields; ++i) {
            if (i) text += ',';
            auto it = row.find(i);
            text += it != row.end() ? it->second : "0";
        }
        text += '\n';
    }
    return text;
}

// hero.csv: id, name, rarity, level, attribute, defence, hp, time, turn, pattern, type, voice.
struct HeroCols {
    enum : int {
        id = 0,
        name = 1,
        rarity = 2,
        lv = 3,
        attribute = 4,
        defense = 5,
        hp = 6,
        time = 9,
        turn = 10,
        pattern = 11,
        type = 15,
        sound = 16,
        paralysis = 17,
        sleep = 18,
        poison = 19,
        resist0 = 20,
        isEnable = 39,
        fields = 44
    };
};
inline Cells Hero(int id, const char* rarity, Cells more = {}) {
    more.emplace(HeroCols::id, std::to_string(id));
    more.emplace(HeroCols::name, "hero" + std::to_string(id));
    more.emplace(HeroCols::rarity, rarity);
    more.emplace(HeroCols::isEnable, "1");
    return more;
}

// The event stage files (guerrilla, hierarchy) share one layout; stage.csv has its own.
struct EventStageCols {
    enum : int {
        eventId = 0,
        landId = 1,
        dungeonId = 2,
        stageId = 3,
        name = 4,
        encounter = 5,
        rankC = 15,
        blockType = 20,
        bgId = 21,
        heroStart = 22,
        fields = 28
    };
};
struct StageCols {
    enum : int {
        landId = 0,
        eventId = 1,
        dungeonId = 2,
        stageId = 3,
        name = 5,
        rankC = 13,
        blockType = 20,
        heroStart = 21,
        bgId = 28,
        fields = 31
    };
};

// event.csv: id, kind, public flag (close time empty: never closes).
inline Cells EventRow(int id, int kind, int publicFlag = 1) {
    return {{0, std::to_string(id)},
            {1, std::to_string(kind)},
            {7, std::to_string(publicFlag)},
            {16, ""}};
}
constexpr int kEventFields = 19;

}  // namespace domaintest
