// The home's start-up costs that grow with the player's data: reading a home data answer
// with a box of 500 monsters, and reading the largest shipped mine map. A returning
// player's whole road from the title to the home's Waiting is in startup_home.cpp.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "api/messages/HomeMessages.h"
#include "api/packing/JsonMapper.h"
#include "title_home/home/MineMap.h"

namespace {

std::string HomeAnswer(int monsters) {
    std::string json = R"({"loginbonusflg":"1","presentcnt":"3","noticecnt":"2","monsters":[)";
    for (int i = 0; i < monsters; ++i) {
        if (i) json += ',';
        json += R"({"monsterID":)" + std::to_string(1 + i % 60) + R"(,"attack":120,"lv":)" +
                std::to_string(1 + i % 50) + R"(,"plus":3})";
    }
    json += R"(],"monsterlist":{"monsterlist":[{"monsterid":"1"},{"monsterid":"2"}]}})";
    return json;
}

void BM_HomeDataAnswer500Monsters(benchmark::State& state) {
    const std::string json = HomeAnswer(500);
    for (auto _ : state) {
        auto r = Qel::JsonMapper::ToObject<Qel::API::Response::Home::HomeDataApiResponse>(json);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_HomeDataAnswer500Monsters);

void BM_LargestMineMap(benchmark::State& state) {
    // All shipped maps share one size; the first stands for them.
    std::ifstream in(std::string(QEL_SOURCE_CONTENT_DIR) + "/data/Mine/Map1.csv");
    std::stringstream text;
    text << in.rdbuf();
    const std::string map = text.str();
    for (auto _ : state) {
        auto parsed = Qel::ParseMineMap(map);
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(parsed->CountBreakableBlocks());
    }
}
BENCHMARK(BM_LargestMineMap);

}  // namespace
