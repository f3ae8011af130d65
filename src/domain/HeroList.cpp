/*
 * Holds the heroes of the current stage together with the stage's text keys, rank thresholds and
 * block code. The stage form of CreateHeroList clears the old roster through InitData, reads the
 * stage row and then adds the heroes one by one. AddHero copies a hero's table data into a slot,
 * so later reads by index need no table. The catch and skill vectors run parallel to data and must
 * grow and be cleared with it. The message getters turn the stored keys into TextID values, with a
 * fallback for a key they cannot resolve.
 */
#include "domain/HeroList.h"

#include <charconv>

#include "core/ConvertClass.h"
#include "core/DebugLog.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroTypeUtility.h"
#include "domain/HeroUtility.h"
#include "domain/StageUtility.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvHero.h"

namespace Qel::Domain::Hero {

namespace {

// Built at first use and shared by all lists, so SetBattleStartInfo replaces the callbacks for
// every HeroList at once.
HeroList::BattleStartInfo& BattleStart() {
    static HeroList::BattleStartInfo info;
    return info;
}

// GetStageRank indexes this by rank value, so the names must keep the order of ResultRank.
constexpr std::array<std::string_view, ResultRank_Max> kRankNames{
    "ResultRank_Z", "ResultRank_D", "ResultRank_C", "ResultRank_B",
    "ResultRank_A", "ResultRank_S", "ResultRank_SS"};

// The layouts of the demon lord's line families in the text table.
constexpr int kHeroStart01 = static_cast<int>(TextID::ID_MAOU_HERO_START_01);
constexpr int kGameOver01 = static_cast<int>(TextID::ID_MAOU_GAMEOVER_01);
constexpr int kBossStart01 = static_cast<int>(TextID::ID_MAOU_BOSS_START_01);
constexpr int kBossDead01 = static_cast<int>(TextID::ID_MAOU_BOSS_DEAD_01_1);
// The functions below compute an id as the family's first id plus an offset; these checks stop the
// build when a family's last id is not where that arithmetic expects it.
static_assert(static_cast<int>(TextID::ID_MAOU_HERO_START_08) == kHeroStart01 + 7);
static_assert(static_cast<int>(TextID::ID_MAOU_GAMEOVER_08) == kGameOver01 + 7);
static_assert(static_cast<int>(TextID::ID_MAOU_GAMEOVER_09) == 10 &&
              static_cast<int>(TextID::ID_MAOU_GAMEOVER_10) == 11);
// Each number has two ids, the plain line and then its "b" line, so eight numbers end at offset
// 15.
static_assert(static_cast<int>(TextID::ID_MAOU_BOSS_START_08b) == kBossStart01 + 15);
static_assert(static_cast<int>(TextID::ID_MAOU_BOSS_DEAD_08_8) == kBossDead01 + 63);

// Two digits "01".."nn" within [1, max]; nothing otherwise.
std::optional<int> Number(std::string_view digits, int max) {
    if (digits.size() != 2) return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + 2, n);
    // from_chars stops at the first non-digit without an error, so "1x" reads as 1; the test of
    // end rejects it.
    if (ec != std::errc{} || end != digits.data() + 2 || n < 1 || n > max) return std::nullopt;
    return n;
}

std::optional<int> HeroStartId(std::string_view key) {
    constexpr std::string_view prefix = "ID_MAOU_HERO_START_";
    if (!key.starts_with(prefix)) return std::nullopt;
    const auto n = Number(key.substr(prefix.size()), 8);
    return n ? std::optional<int>(kHeroStart01 + *n - 1) : std::nullopt;
}

std::optional<int> GameOverId(std::string_view key) {
    constexpr std::string_view prefix = "ID_MAOU_GAMEOVER_";
    if (!key.starts_with(prefix)) return std::nullopt;
    const auto n = Number(key.substr(prefix.size()), 10);
    if (!n) return std::nullopt;
    if (*n == 9) return static_cast<int>(TextID::ID_MAOU_GAMEOVER_09);
    if (*n == 10) return static_cast<int>(TextID::ID_MAOU_GAMEOVER_10);
    return kGameOver01 + *n - 1;
}

std::optional<int> BossStartId(std::string_view key) {
    constexpr std::string_view prefix = "ID_MAOU_BOSS_START_";
    if (!key.starts_with(prefix)) return std::nullopt;
    std::string_view rest = key.substr(prefix.size());
    // The suffix must go before Number, which takes exactly two characters. "03b" gives offset 2 x
    // 2 + 1 = 5.
    const bool second = rest.ends_with("b");
    if (second) rest.remove_suffix(1);
    const auto n = Number(rest, 8);
    return n ? std::optional<int>(kBossStart01 + 2 * (*n - 1) + (second ? 1 : 0)) : std::nullopt;
}

}  // namespace

void HeroList::SetBattleStartInfo(BattleStartInfo info) {
    BattleStart() = std::move(info);
}

bool HeroList::IsTraining() {
    const auto& f = BattleStart().isTraining;
    return f && f();
}

std::string HeroList::Text(TextID id) {
    const PuzzleTextResource* text = PuzzleTextResource::Instance();
    return text ? text->Get(id) : std::string{};
}

HeroList::HeroList(const HeroEntity* owner) : owner_(owner) {
    InitData();
}

HeroList::HeroList(const HeroEntity* owner, const std::vector<ListInfo>& list) : HeroList(owner) {
    for (const ListInfo& info : list) {
        const int rarity = static_cast<int>(info.rarityType);
        // A skipped entry leaves no gap, so later heroes sit at lower positions in data than in
        // the given list.
        if (rarity < 0 || rarity > 3) continue;
        AddHero(info.id, info.rarityType, LookupTreasure(info.id, info.rarityType));
    }
}

const HeroEntity* HeroList::Entity() const {
    // GlobalData does not hold a HeroEntity that is still being constructed, so its list relies on
    // the owner pointer. Without an owner the result is null until Initilize has run, which
    // callers must check.
    return owner_ ? owner_ : Core::GlobalData::Instance().HeroEntity();
}

void HeroList::InitData() {
    // The objects are destroyed before data is cleared, because the references to them go with the
    // slots.
    for (HeroData& hero : data)
        if (eng::GameObject* obj = hero.HeroObje.Get()) eng::Destroy(obj);
    // The voice data is read only while the flag is unset, and AddHero uses it without a null
    // test, relying on the constructors' call of InitData.
    if (!sInitialized) {
        m_pHeroVoiceInfo = std::make_unique<HeroVoiceInfo>();
        m_pHeroVoiceInfo->Read();
        sInitialized = true;
    }
    data.clear();
    mCatchRatio.clear();
    mCatchTreasureRatio.clear();
    mCatch.clear();
    mSkillName.clear();
    mSkillLevel.clear();
}

void HeroList::CreateHeroList(
    int landNo, int dungeonNo_, int stageNo_, int eventId,
    const std::optional<std::vector<API::Response::Stage::ServerHeroData>>& heroList, bool bEvent) {
    using Stage::StageUtility;
    dungeonNo = dungeonNo_;
    stageNo = stageNo_;
    mEvent = false;
    // Otherwise a later LookupTreasure would still judge heroes by the previous stage's counts.
    OverkillList.reset();
    InitData();

    // The arguments count from 0 and the stage table from 1: landNo 0 is land 1.
    const int land = landNo + 1, dungeon = dungeonNo_ + 1, stage = stageNo_ + 1;
    const auto* row = StageUtility::GetStageRecord(eventId, land, dungeon, stage);
    if (!row) {
        eng::Log::Warning("HeroList: no stage row for eventId = " + std::to_string(eventId) +
                          ", land " + std::to_string(land) + ", dungeon " +
                          std::to_string(dungeon) + ", stage " + std::to_string(stage) +
                          "; default lines and no rank thresholds");
    }
    using T = StageUtility::RecordDataType;
    msgStartId = StageUtility::GetRecordData<std::string>(T::HeroStartTextId, row);
    msgGameOverId = StageUtility::GetRecordData<std::string>(T::GameoverTextId, row);
    msgBossStartId = StageUtility::GetRecordData<std::string>(T::BossHeroStartTextId, row);
    msgBossDeadId = StageUtility::GetRecordData<std::string>(T::BossHeroDeadTextId, row);
    // Z and D get no threshold from the row and stay 0; GetStageRank does not compare them.
    rankScores.fill(0);
    rankScores[ResultRank_C] = StageUtility::GetRecordData<int>(T::RankScoreC, row);
    rankScores[ResultRank_B] = StageUtility::GetRecordData<int>(T::RankScoreB, row);
    rankScores[ResultRank_A] = StageUtility::GetRecordData<int>(T::RankScoreA, row);
    rankScores[ResultRank_S] = StageUtility::GetRecordData<int>(T::RankScoreS, row);
    rankScores[ResultRank_SS] = StageUtility::GetRecordData<int>(T::RankScoreSS, row);
    catchRate = 0;
    rouletteRate = 0;
    useItem = true;
    hardBlock = HardBlockCode(StageUtility::GetRecordData<std::string>(T::BlockType, row));

    if (!bEvent) {
        AddStageHero(heroList);
    } else if (heroList) {
        for (const auto& hero : *heroList)
            AddHero(ConvertClass::TryParseInt(hero.heroid.value_or("")));
    }
    mEvent = bEvent;
}

void HeroList::CreateHeroList(int heroRarityType, int heroID, bool isDataClear) {
    dungeonNo = 0;
    stageNo = 0;
    mEvent = false;
    // Clearing drops the overkill lists before the lookup below, so the hero is then no treasure.
    // Without clearing, the hero joins the present roster and lists still held decide. A rarity
    // outside 0 to 3 adds nobody, though the clearing has been done.
    if (isDataClear) {
        OverkillList.reset();
        InitData();
    }
    if (heroRarityType < 0 || heroRarityType > 3) return;
    const auto rarity = static_cast<HeroRarityType>(heroRarityType);
    AddHero(heroID, rarity, LookupTreasure(heroID, rarity));
}

void HeroList::AddStageHero(
    const std::optional<std::vector<API::Response::Stage::ServerHeroData>>& heroList) {
    if (!heroList) return;
    // Slots are filled with normal heroes first, then super and ultra rare ones, then rare ones,
    // each group in server order: rare, normal, ultra rare becomes normal, ultra rare, rare. Event
    // stages bypass this and keep the server's order throughout.
    std::vector<int> normal, rareTop, rare;
    for (const auto& hero : *heroList) {
        const int id = ConvertClass::TryParseInt(hero.heroid.value_or(""));
        switch (HeroUtility::GetRarityType(Entity() ? Entity()->GetHeroRarityTypeStr(id)
                                                    : std::string{})) {
            case HeroRarityType::Normal:
                normal.push_back(id);
                break;
            case HeroRarityType::SuperRare:
            case HeroRarityType::UltraRare:
                rareTop.push_back(id);
                break;
            case HeroRarityType::Rare:
                rare.push_back(id);
                break;
        }
    }
    for (int id : normal) AddHero(id);
    for (int id : rareTop) AddHero(id);
    for (int id : rare) AddHero(id);
}

void HeroList::AddHero(int id) {
    const HeroEntity* e = Entity();
    AddHero(id, HeroUtility::GetRarityType(e ? e->GetHeroRarityTypeStr(id) : std::string{}), false);
}

// The rarity is taken from the caller as it is, even when the id has no row in the hero table.
void HeroList::AddHero(int id, HeroRarityType rarityType, bool treFlag) {
    HeroData hero;
    hero.rarityType = rarityType;
    hero.id = id;
    const HeroEntity* e = Entity();
    if (e && e->FindFromMaster(id)) {
        hero.name = e->GetName(id);
        hero.job = e->GetJobText(id);
        hero.type = static_cast<HeroType>(HeroTypeUtility::GetHeroType(e->GetHeroTypeStr(id)));
        hero.hp = e->GetHitPoint(id);
        hero.turn = e->GetAttackTurn(id);
        hero.voice = m_pHeroVoiceInfo->GetSoundType(e->GetSoundTypeStr(id));
        // The table counts seconds and the slot milliseconds: 90 becomes 90000.
        hero.time = e->GetTime(id) * 1000;
        const std::string pattern = e->GetAttackPattern(id);
        hero.skill = HeroUtility::GetAttack(pattern);
        hero.isSkillHard = HeroUtility::IsSpecialAttackType(pattern);
        hero.level = e->GetLv(id);
        hero.defense = e->GetDefense(id);
        hero.isSleep = e->IsSleepResist(id);
        hero.isPalsy = e->IsParalysisResist(id);
        hero.isPoison = e->IsPoisonResist(id);
        for (int c = 0; c < HeroData::kResistNum; ++c)
            hero.resist[static_cast<size_t>(c)] = e->GetMonsterResist(id, c);
        hero.msgStart = e->GetMessageAppearance(id);
        hero.msgWait = e->GetMessageWait(id);
        hero.msgDead = e->GetMessageDead(id);
        hero.msgFind = e->GetMessageMaouFind(id);
        for (int k = 0; k < 3; ++k)
            hero.msgSkill[static_cast<size_t>(k)] = e->GetMessageSkill(id, k);
        hero.msgPalsy = e->GetMessageParalysis(id);
        hero.msgSleep = e->GetMessageSleep(id);
        hero.msgPoison = e->GetMessagePoison(id);
        hero.attr = HeroUtility::AttributeOfValue(e->GetAttributeValue(id));
        const int voiceNum = m_pHeroVoiceInfo->GetSoundNum(hero.voice);
        const std::string path = m_pHeroVoiceInfo->GetSoundPath(hero.voice);
        for (int v = 0; v < voiceNum; ++v)
            hero.voiceName.push_back(path + "/" + m_pHeroVoiceInfo->GetSoundName(hero.voice, v));
    } else {
        // The slot is kept so the boss stays third; a neutral hero fights in it.
        eng::Log::Warning("HeroList: hero " + std::to_string(id) +
                          " is not in the hero table; a default hero takes its place");
        hero.resist.fill(1.0f);
    }
    hero.isTreasure = treFlag;
    hero.overkill = 0;
    data.push_back(std::move(hero));
    // Every parallel vector gets its entry for the new slot here, or the same index would no
    // longer mean the same hero. The skill name and level are placeholders until
    // UpdateHeroSkillData.
    mCatchRatio.push_back(0);
    mCatchTreasureRatio.push_back(0);
    mCatch.push_back(false);
    mSkillName.push_back("なし");
    mSkillLevel.push_back(1);
}

// The lists are grouped by rarity, and the first entry with this id decides: an overkill of 0
// makes the hero a treasure, 3 does not. No lists, no group for the rarity or no entry means no
// treasure.
bool HeroList::LookupTreasure(int id, HeroRarityType rarity) const {
    if (!OverkillList) return false;
    const auto r = static_cast<size_t>(rarity);
    if (r >= OverkillList->size()) return false;
    for (const OverkillData& entry : (*OverkillList)[r])
        if (ConvertClass::TryParseInt(entry.heroid) == id)
            return ConvertClass::TryParseInt(entry.overkill) == 0;
    return false;
}

void HeroList::ReadHeroData(const Data::Master::Csv::MasterCsvHero& table) {
    const auto count = table.CountHeroesByRarity();
    _normalHeroNum = count.normal;
    // Rare heroes are counted as the bosses, which GetHeroNum answers for rarity 1.
    _bossHeroNum = count.rare;
    _superRareHeroNum = count.superRare;
    _ultraRareHeroNum = count.ultraRare;
}

int HeroList::GetHeroNum(int heroRarityType) const {
    switch (heroRarityType) {
        case 0:
            return _normalHeroNum;
        case 1:
            return _bossHeroNum;
        case 2:
            return _superRareHeroNum;
        case 3:
            return _ultraRareHeroNum;
        default:
            return 0;
    }
}

int HeroList::GetHeroIndex(int heroRarityType) {
    switch (heroRarityType) {
        case 1:
            return 90;
        case 2:
            return 218;
        case 3:
            return 154;
        default:
            return 1;
    }
}

std::string HeroList::GetRarityTypeString(int i) const {
    return HeroUtility::GetRarityName(static_cast<int>(GetRarityType(i)));
}

const std::string& HeroList::GetMsgSkill(int i) const {
    const auto& lines = data[At(i)].msgSkill;
    int n = 0;
    for (const auto& line : lines)
        if (line != HeroData::kNoSkillLine) ++n;
    // With no usable line the first slot is answered, and no draw is made.
    if (n == 0) return lines[0];
    // The draw runs over the number of usable lines, not over their positions, so it expects them
    // to fill the first slots: with two usable lines r is 0 or 1. A result other than 1 or 2 takes
    // slot 0. The returned reference points into data and ends with the slot.
    const int r = libdef::g_random.GetI() % n;
    return lines[static_cast<size_t>(r == 1 || r == 2 ? r : 0)];
}

float HeroList::GetResist(int i, int type) const {
    if (type < 0 || type >= HeroData::kResistNum) return 1.0f;
    return data[At(i)].resist[static_cast<size_t>(type)];
}

std::string HeroList::GetAttributeIconName(int i) const {
    return CharaAttrIconName(GetAttribute(i));
}

void HeroList::CatchHero(int i, float ratef) {
    // Only a higher rate replaces the stored one: after 0.5, a call with 0.3 changes nothing.
    // Slots start at 0.
    if (ratef > mCatchRatio[At(i)]) mCatchRatio[At(i)] = ratef;
}

void HeroList::CatchTreasure(int i, float ratef) {
    if (ratef > mCatchTreasureRatio[At(i)]) mCatchTreasureRatio[At(i)] = ratef;
}

bool HeroList::IsHeroCatch() const {
    return std::find(mCatch.begin(), mCatch.end(), true) != mCatch.end();
}

void HeroList::UpdateHeroSkillData(int i, std::string name, int level) {
    mSkillName[At(i)] = std::move(name);
    mSkillLevel[At(i)] = level;
}

// Goes down from SS to C and returns the first rank whose threshold the score reaches, or D when
// none is. With thresholds 100, 200, 300, 400 and 500 for C to SS, a score of 350 fails SS and S
// and gives A. This order expects thresholds that rise with the rank.
ResultRank HeroList::GetStageRank(uint32_t score) const {
    eng::Log::Info("########## クリアランク チェック！！  [Score : " + std::to_string(score) + "]");
    for (int k = ResultRank_SS; k >= ResultRank_C; --k) {
        const int threshold = rankScores[static_cast<size_t>(k)];
        eng::Log::Info("########## " + std::to_string(score) + " >= " + std::to_string(threshold));
        // A negative threshold counts as reached by any score, and so does 0.
        if (threshold < 0 || static_cast<int64_t>(score) >= threshold) {
            eng::Log::Info("########## " + std::string(kRankNames[static_cast<size_t>(k)]));
            return static_cast<ResultRank>(k);
        }
    }
    return ResultRank_D;
}

int HeroList::HardBlockCode(std::string_view blockType) {
    // The code is the position plus one, so the order is part of the result: "H1" is 1, "HB" 11,
    // "O1" 12 and "C3" 25. Any other text gives 0.
    static constexpr std::array<std::string_view, 25> kCodes{
        "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "HA", "HB", "O1", "O2",
        "O3", "O4", "O5", "O6", "O7", "O8", "O9", "OA", "OB", "C1", "C2", "C3"};
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == blockType) return static_cast<int>(i) + 1;
    return 0;
}

std::string HeroList::GetStageLabel() const {
    const auto& info = BattleStart();
    // An unset callback leaves its line empty, but the line break between the two stays.
    return (info.dungeonName ? info.dungeonName() : std::string{}) + "\n" +
           (info.stageName ? info.stageName() : std::string{});
}

TextID HeroList::GetMsgStageStartId() const {
    if (mEvent) return TextID::ID_MAOU_EVENT_START_01;
    // A key that HeroStartId cannot resolve falls back to the first line of the family.
    return static_cast<TextID>(HeroStartId(msgStartId).value_or(kHeroStart01));
}

TextID HeroList::GetMsgStageGameOverId() const {
    return static_cast<TextID>(GameOverId(msgGameOverId).value_or(kGameOver01));
}

TextID HeroList::GetMsgBossStartId() const {
    if (mEvent) return TextID::ID_MAOU_EVENT_BOSS_START_01;
    return static_cast<TextID>(BossStartId(msgBossStartId).value_or(kBossStart01));
}

// Outside events the key is either one text name or two joined by a dash, which stand for a range
// to draw from. A part that names no text sends the whole key to the fallback.
TextID HeroList::GetMsgBossDeadId(int dungeonNo_, int stageNo_) const {
    if (mEvent) return TextID::ID_MAOU_EVENT_BOSS_DEAD_01;
    const auto fallback = [&] {
        DebugLog::LogError("HeroList: boss-defeated key \"" + msgBossDeadId + "\" names no text");
        // Eight lines per dungeon, both numbers counted from 0: dungeon 2, stage 3 is offset 19.
        return static_cast<TextID>(kBossDead01 + 8 * dungeonNo_ + stageNo_);
    };
    std::vector<std::string_view> parts;
    std::string_view key = msgBossDeadId;
    for (size_t start = 0;;) {
        const size_t dash = key.find('-', start);
        parts.push_back(key.substr(
            start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // Any member may be named, not only the boss-defeated family.
    std::vector<int> ids;
    for (std::string_view part : parts) {
        const auto id = TextIdFromName(part);
        if (!id) return fallback();
        ids.push_back(static_cast<int>(*id));
    }
    if (ids.size() == 1) return static_cast<TextID>(ids[0]);
    const auto bound = [](std::string_view part) {
        // The bound is the number after the last underscore, so a name ending in "_01_4" gives 4.
        const size_t us = part.rfind('_');
        return ConvertClass::TryParseInt(us == std::string_view::npos ? part : part.substr(us + 1));
    };
    // Bounds 1 and 4 give a span of 3, and the draw modulo 4 adds 0 to 3 to the first id, both
    // ends included. The ids between the two names must therefore be consecutive. A range written
    // backwards answers its first name.
    const int span = bound(parts[1]) - bound(parts[0]);
    if (span < 0) return static_cast<TextID>(ids[0]);
    return static_cast<TextID>(ids[0] + libdef::g_random.GetI() % (span + 1));
}

}  // namespace Qel::Domain::Hero
