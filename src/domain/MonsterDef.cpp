#include "domain/MonsterDef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/SingletonComponent.h"
#include "domain/MonsterKinds.h"
#include "engine/GameObject.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel {

namespace {
using Grids = Data::Master::Csv::MonsterLevelGrids;

int ClampLevel(int level) {
    return std::clamp(level, 0, Grids::kLevels - 1);
}
bool IsRank(int evo) {
    return evo >= 0 && evo < Grids::kRarities;
}

// Digits after the decimal point of the float's seven-significant-digit text: the
// precision the percent is written to in the table.
int DecimalPlaces(float rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(rate));
    char whole[32];
    std::snprintf(whole, sizeof whole, "%.7g", std::floor(static_cast<double>(rate)));
    return static_cast<int>(std::string(text).size()) -
           static_cast<int>(std::string(whole).size()) - 1;
}

// A uniform draw in [0, bound) from 15-bit draws: enough draws are joined to cover the
// bound, and a value from the incomplete top stretch is drawn again, so every outcome is
// equally likely. With one draw, a value below the largest multiple of bound is taken as
// draw % bound, which keeps the usual roll of a scripted draw.
int64_t UniformBelow(const std::function<int32_t()>& nextI, int64_t bound) {
    int64_t range = 32768;
    int draws = 1;
    while (range < bound) {
        range *= 32768;
        ++draws;
    }
    const int64_t limit = range - range % bound;
    for (;;) {
        int64_t v = 0;
        for (int i = 0; i < draws; ++i) v = v * 32768 + (nextI() & 0x7FFF);
        if (v < limit) return v % bound;
    }
}
}  // namespace

MonsterDef* MonsterDef::Instance() {
    return FindInstance(instance, "MonsterDef", MissingInstanceLog::Info);
}

void MonsterDef::Awake() {
    if (eng::GameObject::CountWithTag(kTag) <= 1) eng::DontDestroyOnLoad(gameObject());
}

void MonsterDef::Initialize() {
    grids_ = std::make_unique<Grids>();
}

void MonsterDef::LoadLevelData() {
    if (auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonsterLevel())
        LoadLevelData(*table);
}

void MonsterDef::LoadLevelData(const Data::Master::Csv::MasterCsvMonsterLevel& table) {
    grids_ = std::make_unique<Grids>(table.BuildLevelGrids());
}

float MonsterDef::GetAttackBonus(int evo, int level, int blockType) const {
    if (!grids_ || !IsRank(evo) || blockType < 0 || blockType >= Grids::kBlockTypes) return 0.0f;
    return grids_->attackBonus[static_cast<size_t>(evo)][static_cast<size_t>(ClampLevel(level))]
                              [static_cast<size_t>(blockType)];
}

int MonsterDef::GetStatusRate(int evo, int level) const {
    if (!grids_ || !IsRank(evo)) return 0;
    return grids_->statusRate[static_cast<size_t>(evo)][static_cast<size_t>(ClampLevel(level))];
}

float MonsterDef::GetNutrientBonus(int evo, int level) const {
    if (!grids_ || !IsRank(evo)) return 0.0f;
    return grids_->nutrientBonus[static_cast<size_t>(evo)][static_cast<size_t>(ClampLevel(level))];
}

float MonsterDef::NutrientPercent(int blockType, int monsterType, int evo, int level) const {
    if (blockType < 0 || blockType >= static_cast<int>(std::size(m_pNutrientRate))) return 0.0f;
    float rate = m_pNutrientRate[blockType];
    if (monsterType == MonsterType_Rare) rate += GetNutrientBonus(evo, std::min(level, 9));
    return rate;
}

bool MonsterDef::CalcNutrientRate(CRandom& random, int blockType, int monsterType, int evo,
                                  int level) const {
    return CalcNutrientRate([&random] { return random.GetI(); }, blockType, monsterType, evo,
                            level);
}

bool MonsterDef::CalcNutrientRate(const std::function<int32_t()>& nextI, int blockType,
                                  int monsterType, int evo, int level) const {
    const float rate = NutrientPercent(blockType, monsterType, evo, level);
    if (!(rate > 0.0f)) return false;
    const int places = DecimalPlaces(rate);
    int64_t unit = 1;
    for (int i = 0; i < places; ++i) unit *= 10;
    const float scaled = static_cast<float>(unit) * rate;
    const int64_t threshold = static_cast<int64_t>(std::ceil(scaled));
    return UniformBelow(nextI, unit * 100) < threshold;
}

}  // namespace Qel
