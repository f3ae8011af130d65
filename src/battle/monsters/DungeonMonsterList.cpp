/*
 * Fills a grid of reusable monster slots, one row per block level, and then drives their births,
 * attacks, hits and deaths as a group. Init zeroes the slot limit, so StartCreate has to come
 * after it: its routine loads sheets, effects and voices level by level and builds the rows over
 * many frames. Until that routine sets _isLoadEnd, Process and Draw do nothing. Births find their
 * level through _levelIds and take a slot that is not enabled; attacks and blows then walk the
 * same rows. Data and sound calls go through the functions in sources_, each tested before use, so
 * the rules also run with some of them unset.
 */
#include "battle/monsters/DungeonMonsterList.h"

#include <algorithm>

#include "battle/heroes/EndlessDungeon.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/sound/SoundManager.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterEffectSheets.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterImageUtility.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Battle {

namespace {
using Domain::Monster::MonsterUtility;

// Row returns a reference, so a level out of range needs an empty row that outlives the call.
const std::vector<std::unique_ptr<DungeonMonster>> kNoRow;
// Indexed by MonsterDir: 0 Vert, 1 Left, 2 Right. The order must match that enum, and the names
// must match the children of the level holders.
constexpr const char* kSides[3] = {"Vert", "Left", "Right"};

using MonsterSheet = Domain::Monster::MonsterEffectSheet;
constexpr auto& kLongFlames = Domain::Monster::kLongFlameSheets;
constexpr auto& kFlames = Domain::Monster::kFlameSheets;
constexpr auto& kWaters = Domain::Monster::kWaterSheets;
constexpr auto& kMandras = Domain::Monster::kMandraSheets;

// The order matters: GetTexturePath numbers the sheets by their first appearance here, and the
// loaded pictures keep that order.
constexpr MonsterAnimation kSheetAnimations[] = {
    MonsterAnimationAttackUp, MonsterAnimationAttackLR, MonsterAnimationDead,
    MonsterAnimationWalkUp,   MonsterAnimationWalkLR,   MonsterAnimationWalkDown};

eng::GameObject* LevelHolder(int level) {
    return eng::GameObject::FindWithTag(std::string(DungeonMonsterList::kTemplateTag) +
                                        std::to_string(level));
}

// Puts a hidden copy of the template under the holder of its level and side. Returns null when the
// template, the level holder or its side child is absent; the slot is then built without art.
eng::GameObject* CopyTemplate(int level, int side, int num) {
    eng::GameObject* tmpl = eng::GameObject::FindWithTag(DungeonMonsterList::kTemplateTag);
    eng::GameObject* holder = eng::GameObject::FindWithTag(
        std::string(DungeonMonsterList::kTemplateTag) + std::to_string(level));
    eng::GameObject* sideObj = holder ? holder->Find(kSides[side]) : nullptr;
    if (!tmpl || !sideObj) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*tmpl, sideObj);
    if (!copy) return nullptr;
    // A copy that kept the template's tag could be found in its place by the next lookup.
    copy->SetTag("");
    copy->SetName(std::to_string(num));
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({DungeonMonster::OBJECT_SCALE, DungeonMonster::OBJECT_SCALE, 1.f});
    copy->SetActive(false);
    return copy;
}
}  // namespace

// Binds the sources to the game's own tables and managers, with only the monster of each level
// supplied by the caller. The functions capture nothing and look up their manager at each call, so
// a manager may appear or go after this runs.
DungeonMonsterList::Sources DungeonMonsterList::DefaultSources(
    std::function<int(int level)> monsterId) {
    Sources s;
    s.monsterId = std::move(monsterId);
    s.isSideOnly = [](int id) { return MonsterUtility::IsSideOnly(id); };
    s.isDemon = [](int id) { return MonsterUtility::IsDemon(id); };
    s.isDragon = [](int id) { return MonsterUtility::IsDragon(id); };
    s.bonusDamage = [](int id) {
        auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        // Without the monster table the level counts as 1. GetAttack is passed the level less one,
        // so level 1 is asked for as 0.
        const int lv = monsters ? monsters->GetLv(id) : 1;
        const int base = MonsterUtility::GetAttack(id, lv - 1, -1);
        return Domain::Event::EventSpecialUtility::GetAttackBonus(
            Domain::Event::EventSpecialUtility::Find(PuzzleStartData::EventId,
                                                     PuzzleStartData::DungeonNo + 1, id),
            base);
    };
    s.loadVoices = [](int id) {
        SoundManager* sound = SoundManager::Instance();
        if (!sound) return;
        for (MonsterVoice voice :
             {MonsterVoiceBorn, MonsterVoiceAttack, MonsterVoiceDamage, MonsterVoiceDead})
            if (auto name = MonsterUtility::GetSoundName(id, voice)) sound->LoadMonsterSE(*name);
    };
    s.releaseVoices = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->CleanMonsterSE();
    };
    s.unloadBundle = [] {
        if (AssetBundleManager* bundles = AssetBundleManager::Instance())
            bundles->UnloadAsset("monster", true);
    };
    s.effectPicturesLoaded = [] {
        TextureLoadManager* textures = TextureLoadManager::Instance();
        // With no texture manager there is nothing to wait for, so this answers true and the
        // creation routine goes on at once.
        return !textures || textures->IsLoadAsync(TextureType::TextureTypeMonster);
    };
    // The first matching test wins, so a monster that passed both dragon tests would get the
    // kEffectDragon family.
    s.effectId = [](int id) {
        if (MonsterUtility::IsDragonEffect(id)) return static_cast<int>(kEffectDragon);
        if (MonsterUtility::IsLongDragonEffect(id)) return static_cast<int>(kEffectLongDragon);
        if (MonsterUtility::IsWaterEffect(id)) return static_cast<int>(kEffectWater);
        if (MonsterUtility::IsMandraEffect(id)) return static_cast<int>(kEffectMandra);
        return static_cast<int>(kEffectNone);
    };
    s.textureId = [](int id) {
        return Domain::Monster::MonsterLoadTexture::Instance().GetTextureId(id);
    };
    s.loadSheet = [](int id, int sheetNo, SheetCallback done) {
        Domain::Monster::MonsterLoadTexture::Instance().LoadAnimationTextureAsync(
            id, sheetNo, nullptr, false, std::move(done));
    };
    s.playVoice = [](int id, MonsterVoice voice) {
        SoundManager* sound = SoundManager::Instance();
        auto name = MonsterUtility::GetSoundName(id, voice);
        if (sound && name) sound->PlayMonsterSE(*name);
    };
    return s;
}

// Resets the limit and works out the view in the frame of the level holders. With no panel it
// returns early and leaves _viewPos as it was.
void DungeonMonsterList::Init(EndlessDungeon* parent) {
    _monsterMaxNum = 0;
    _parent = parent;
    _isAttack = true;
    // The view is the hero panel's clip: half its width, and its bottom edge moved into the
    // frame of the level holders, which need not share the panel's origin.
    const auto* fields = eng::FindObjectOfType<Puzzle::PuzzleSerializeFieldManager>();
    const Puzzle::PuzzleIntroduction* intro = fields ? fields->GetIntroduction() : nullptr;
    const eng::ui::Panel* view = intro ? intro->Owner().GetComponent<eng::ui::Panel>() : nullptr;
    if (!view) return;
    float holderY = 0.f;
    if (const eng::GameObject* level0 =
            eng::GameObject::FindWithTag(std::string(kTemplateTag) + "0"))
        holderY = level0->Position().y - intro->Owner().Position().y;
    // The x part is half the clip's width, the y part its bottom edge. With a clip centred at y 0,
    // 400 high, and a holder 50 above the panel, the bottom is 0 - 200 - 50 = -250.
    _viewPos = {view->clipSize.x * 0.5f, view->clipCenter.y - view->clipSize.y * 0.5f - holderY};
}

// Empty for a level out of range, and also for one whose cell size has not been set by its sheets,
// its picture or SetLevelCellSize.
std::optional<eng::Vec2> DungeonMonsterList::LevelCellSize(int level) const {
    return level >= 0 && level < kLevels ? _levelCellSize[static_cast<size_t>(level)]
                                         : std::nullopt;
}

void DungeonMonsterList::SetLevelCellSize(int level, std::optional<eng::Vec2> cell) {
    if (level >= 0 && level < kLevels) _levelCellSize[static_cast<size_t>(level)] = cell;
}

// Lowers _isLoadEnd before the routine starts, so Process and Draw leave the rows alone while they
// are being rebuilt.
void DungeonMonsterList::StartCreate(int monsterMaxNum) {
    _isLoadEnd = false;
    StartRoutine(CreateMonsterList(monsterMaxNum));
}

DungeonMonsterList::~DungeonMonsterList() = default;

// Maps positions 0, 1, 2... to the distinct sheet numbers that the animations use. If the six
// animations answer 0, 0, 1, 0, 0, 2, the result is {0:0, 1:1, 2:2}, so a shared sheet is loaded
// once.
std::map<int, int> DungeonMonsterList::GetTexturePath(int textureId) {
    std::map<int, int> sheets;
    for (MonsterAnimation a : kSheetAnimations) {
        const int no = Domain::Monster::MonsterImageUtility::GetAnimInfoNum(textureId, a);
        const bool known = std::any_of(sheets.begin(), sheets.end(),
                                       [no](const auto& kv) { return kv.second == no; });
        if (!known) sheets[static_cast<int>(sheets.size())] = no;
    }
    return sheets;
}

int DungeonMonsterList::EffectIdOf(int monsterId) const {
    return sources_.effectId ? sources_.effectId(monsterId) : kEffectNone;
}

const DungeonMonsterList::EffectSheets* DungeonMonsterList::EffectSheetsOf(int monsterId) const {
    switch (EffectIdOf(monsterId)) {
        case kEffectLongDragon:
            return &_effTextureLongFlames;
        case kEffectDragon:
            return &_effTextureFlames;
        case kEffectWater:
            return &_effTextureWaters;
        case kEffectMandra:
            return &_effTextureMandras;
        default:
            return nullptr;
    }
}

// The size is the number of sheets in the family; the sign picks the depth order in
// CreateMonsterList. Only the water family is positive. Callers that need a quantity must take the
// absolute value.
int DungeonMonsterList::GetEffectCount(int monsterId) const {
    switch (EffectIdOf(monsterId)) {
        case kEffectLongDragon:
            return -static_cast<int>(std::size(kLongFlames));
        case kEffectDragon:
            return -static_cast<int>(std::size(kFlames));
        case kEffectWater:
            return static_cast<int>(std::size(kWaters));
        case kEffectMandra:
            return -static_cast<int>(std::size(kMandras));
        default:
            return 0;
    }
}

MonsterAnimTexture* DungeonMonsterList::SheetsOf(int level) const {
    return level >= 0 && level < kLevels ? _monsterTextures[static_cast<size_t>(level)].get()
                                         : nullptr;
}

// Loads the level's sheets one after another and stores them as one texture set. The set is made
// even when no picture was asked for or none came, so later code tests AnimeTexture() and not just
// the pointer.
eng::Routine DungeonMonsterList::LoadSheets(int level, int id) {
    const int textureId = sources_.textureId ? sources_.textureId(id) : -1;
    std::vector<std::shared_ptr<eng::Texture>> images;
    if (sources_.loadSheet && textureId >= 0) {
        for (const auto& [position, sheetNo] : GetTexturePath(textureId)) {
            // Two layers: the optional tells whether the callback has run, the pointer inside may
            // still be null. The box is shared with the callback because the picture may arrive
            // after this routine has stopped waiting, when a local variable would be gone.
            auto arrived = std::make_shared<std::optional<std::shared_ptr<eng::Texture>>>();
            sources_.loadSheet(id, sheetNo,
                               [arrived](std::shared_ptr<eng::Texture> t) { *arrived = t; });
            // Pictures that never come must not hold the battle's loading for ever: the
            // waits of the whole grid share one allowance.
            while (!arrived->has_value() && _sheetWaitLeft > 0) {
                // The allowance is not refilled between sheets or levels. Once it reaches 0, a
                // sheet counts only if its callback ran during the request itself.
                --_sheetWaitLeft;
                co_await eng::NextFrame{};
            }
            if (!arrived->has_value())
                eng::Log::Warning("DungeonMonsterList: monster " + std::to_string(id) + " sheet " +
                                  std::to_string(sheetNo) + " did not come");
            // A missing sheet still takes its place as null; skipping it would shift the later
            // pictures away from the positions given by GetTexturePath.
            images.push_back(arrived->has_value() ? **arrived : nullptr);
            co_await eng::NextFrame{};
        }
    }
    _monsterTextures[static_cast<size_t>(level)] = std::make_unique<MonsterAnimTexture>(
        1, std::move(images), textureId, MonsterAnimationAll, 0, 0, 0, 2);
}

// Builds the effect sheets of the monster's family, one a frame. The lists belong to the whole
// grid, not to a level.
eng::Routine DungeonMonsterList::CreateEffectTexture(int id) {
    struct Family {
        int effect;
        EffectSheets* list;
        const MonsterSheet* sheets;
        size_t count;
    };
    const Family families[] = {
        {kEffectLongDragon, &_effTextureLongFlames, kLongFlames, std::size(kLongFlames)},
        {kEffectDragon, &_effTextureFlames, kFlames, std::size(kFlames)},
        {kEffectWater, &_effTextureWaters, kWaters, std::size(kWaters)},
        {kEffectMandra, &_effTextureMandras, kMandras, std::size(kMandras)},
    };
    const int effect = EffectIdOf(id);
    for (const Family& f : families) {
        // A list already filled by an earlier level with the same effect is kept, so two monsters
        // of one family share its sheets.
        if (f.effect != effect || !f.list->empty()) continue;
        for (size_t i = 0; i < f.count; ++i) {
            const MonsterSheet& sheet = f.sheets[i];
            f.list->push_back(std::make_unique<MonsterTexture>(
                0, sheet.path, id, MonsterAnimationAll, sheet.cells, sheet.columns, sheet.rows,
                sheet.interval));
            co_await eng::NextFrame{};
        }
        break;
    }
    co_await eng::NextFrame{};
}

// Builds the grid level by level, yielding between the loads to spread the work over frames. It
// sets the limit and the wait allowance first, since LoadSheets and the slot counts below depend
// on them.
eng::Routine DungeonMonsterList::CreateMonsterList(int monsterMaxNum) {
    _monsterMaxNum = monsterMaxNum;
    _sheetWaitLeft = kSheetWaitFrames;
    for (int frame = 0; sources_.effectPicturesLoaded && !sources_.effectPicturesLoaded();
         ++frame) {
        // The wait is bounded: after kEffectPictureWaitFrames frames the battle goes on without
        // the remaining pictures.
        if (frame == kEffectPictureWaitFrames) {
            eng::Log::Warning("DungeonMonsterList: the effect pictures did not finish loading");
            break;
        }
        co_await eng::NextFrame{};
    }
    // Whatever an earlier battle or screen left registered goes before this party's load.
    if (sources_.unloadBundle) sources_.unloadBundle();
    if (sources_.releaseVoices) sources_.releaseVoices();
    int revision = 0;
    for (int level = 0; level < kLevels; ++level) {
        auto& row = _monsterList[static_cast<size_t>(level)];
        // The slots go before the sheets, since they were handed a raw pointer to them.
        row.clear();
        _monsterTextures[static_cast<size_t>(level)].reset();
        _levelCellSize[static_cast<size_t>(level)].reset();
        const int id = sources_.monsterId ? sources_.monsterId(level) : -1;
        // A level the party leaves empty keeps an empty row and loads nothing.
        _levelIds[static_cast<size_t>(level)] = id;
        // The id was stored first, so an empty level overwrites whatever monster an earlier
        // creation left in _levelIds.
        if (id < 0) continue;
        co_await LoadSheets(level, id);
        co_await eng::NextFrame{};
        co_await CreateEffectTexture(id);
        // A monster on two levels registers its voices once.
        const bool voicesLoaded = std::find(_levelIds.begin(), _levelIds.begin() + level, id) !=
                                  _levelIds.begin() + level;
        if (sources_.loadVoices && !voicesLoaded) sources_.loadVoices(id);
        // One voice a frame, then one more.
        for (int voice = 0; voice <= MonsterVoiceDead; ++voice) co_await eng::NextFrame{};

        const int count = GetEffectCount(id);
        const int prev = revision;
        // Running total of effect sheets over the levels so far; prev keeps the total before this
        // level, and both feed the depths below.
        revision += std::abs(count);
        if (eng::GameObject* effects =
                LevelHolder(level) ? LevelHolder(level)->Find("Effect") : nullptr) {
            for (int k = 0; k < std::abs(count); ++k) {
                eng::GameObject* holder = eng::GameObject::Create(std::to_string(k), effects);
                holder->SetLocalPosition({0, 0, 0});
                holder->SetLocalScale({1, 1, 1});
            }
        }
        // A negative count gives the effects the lower number, a positive one the higher. Say
        // level 0 has count -4: the slots get 4 and the effects 0. If level 1 then has count 3,
        // prev is 4, so the slots get 4 and the effects 4 + 3 + 3 = 10.
        const int depthOffset = count < 0 ? revision : prev;
        const int effectDepth = prev + 3 * level + (count >= 0 ? 3 : 0);

        const bool sideOnly = sources_.isSideOnly && sources_.isSideOnly(id);
        // A side-only monster has no Vert slots, so its share is split over two sides instead of
        // three. With a limit of 30 that is 15 on each of two sides or 10 on each of three; a
        // remainder is dropped.
        const int perSide = sideOnly ? _monsterMaxNum / 2 : _monsterMaxNum / 3;
        const int bonus = sources_.bonusDamage ? sources_.bonusDamage(id) : 0;
        MonsterAnimTexture* sheets = SheetsOf(level);
        if (sheets && sheets->AnimeTexture())
            _levelCellSize[static_cast<size_t>(level)] = sheets->GetTexSize();
        // Without its sheets (not downloaded) a level shows the board's picture of it.
        const std::shared_ptr<eng::Texture> picture = sheets && sheets->AnimeTexture() ? nullptr
                                                      : sources_.picture ? sources_.picture(level)
                                                                         : nullptr;
        // Slots are appended side by side, Vert first where it is used, then Left and Right.
        // GetMonsterAtFirst searches in this order.
        for (int side = sideOnly ? DungeonMonster::MonsterDirLeft : DungeonMonster::MonsterDirVert;
             side <= DungeonMonster::MonsterDirRight; ++side) {
            for (int num = 0; num < perSide; ++num) {
                eng::GameObject* object = CopyTemplate(level, side, num);
                auto monster = std::make_unique<DungeonMonster>(this, level, side, num, id, bonus,
                                                                object, depthOffset);
                monster->SetEffectTexture(effectDepth, side);
                monster->SetDir(side);
                monster->ChangeTextureOfAnimation(sheets);
                if (auto* tex = object && picture ? object->GetComponent<eng::ui::TextureWidget>()
                                                  : nullptr) {
                    tex->SetTexture(picture);
                    // Without its sheets, the level shows its picture as one cell.
                    _levelCellSize[static_cast<size_t>(level)] =
                        eng::Vec2{tex->Width(), tex->Height()};
                }
                row.push_back(std::move(monster));
            }
        }
    }
    // Raised only when every level is done; from the next call Process and Draw touch the slots.
    _isLoadEnd = true;
}

// Hides the scene objects, then drops the slots, sheets, effects and voices. Objects are switched
// off before row.clear(), because they are reached through the slots. The grid needs a new
// StartCreate before it runs again.
void DungeonMonsterList::PartialClear() {
    for (auto& row : _monsterList) {
        for (auto& m : row) {
            if (eng::GameObject* o = m->Object()) o->SetActive(false);
            for (const auto& eff : m->EffectObjects())
                if (eng::GameObject* o = eff.Get()) o->SetActive(false);
        }
        row.clear();
    }
    _levelIds.fill(-1);
    for (auto& sheets : _monsterTextures) sheets.reset();
    _effTextureLongFlames.clear();
    _effTextureFlames.clear();
    _effTextureWaters.clear();
    _effTextureMandras.clear();
    _levelCellSize.fill(std::nullopt);
    _isLoadEnd = false;
    if (sources_.releaseVoices) sources_.releaseVoices();
}

const std::vector<std::unique_ptr<DungeonMonster>>& DungeonMonsterList::Row(int level) const {
    return level >= 0 && level < kLevels ? _monsterList[static_cast<size_t>(level)] : kNoRow;
}

// Finds the lowest level that holds the monster, or -1. A monster set on two levels is therefore
// born only on the first of them.
int DungeonMonsterList::LevelOf(int monsterId) const {
    // Empty levels are stored as -1, so without this test a negative id would match one of them.
    if (monsterId < 0) return -1;
    for (int level = 0; level < kLevels; ++level)
        if (_levelIds[static_cast<size_t>(level)] == monsterId) return level;
    return -1;
}

// Counts over all levels, including monsters still in flight; those in the death animation are
// left out.
int DungeonMonsterList::AliveCount() const {
    int alive = 0;
    for (const auto& row : _monsterList)
        for (const auto& m : row) alive += m->IsEnable() && m->AnimType() != MonsterAnimationDead;
    return alive;
}

// Gives the origin when Init was passed no dungeon.
eng::Vec2 DungeonMonsterList::HeroPos() const {
    return _parent ? _parent->getHeroPos() : eng::Vec2{};
}

eng::Vec2 DungeonMonsterList::StoredHeroPos() const {
    return _parent ? eng::Vec2{_parent->getHeroPosX(), _parent->getHeroPosY()} : eng::Vec2{};
}

void DungeonMonsterList::BeginBornAndAttack(int count, int monsterID, int damage, eng::Vec2 srcPos,
                                            eng::Vec2 dstPos, EndlessDungeon* dungeon) {
    StartRoutine(BornAndAttack(count, monsterID, damage, srcPos, dstPos, dungeon));
}

// Bears up to count monsters, choosing side and place from the number alive at that moment. The
// number is capped by kBulk and by the slot limit. An unknown monster ends the routine without
// effect.
eng::Routine DungeonMonsterList::BornAndAttack(int count, int monsterID, int damage,
                                               eng::Vec2 srcPos, eng::Vec2 dstPos,
                                               EndlessDungeon* dungeon) {
    const int level = LevelOf(monsterID);
    if (level < 0) co_return;
    count = std::min(count, kBulk);
    const bool sideOnly = sources_.isSideOnly && sources_.isSideOnly(monsterID);
    int delay = 0;
    for (int i = 0; i < count && i < _monsterMaxNum; ++i) {
        int index = AliveCount();
        if (index == _monsterMaxNum * kLevels) co_await eng::NextFrame{};
        MonsterAnimation animation = MonsterAnimationAttackLR;
        bool reverse = true;
        int side = index % 3;
        if (sideOnly && side == DungeonMonster::MonsterDirVert) {
            // A Vert index is a multiple of 3, so adding 4 always lands on Left: index 3 becomes
            // 7, which gives side 1 and place 7 / 3 = 2.
            index += 4;
            side = index % 3;
        }
        auto& row = _monsterList[static_cast<size_t>(level)];
        auto slot = std::find_if(row.begin(), row.end(), [&](const auto& m) {
            // The slot must be free and already belong to this side and monster. If none is left,
            // this birth is skipped, yet the delay below still grows.
            return !m->IsEnable() && m->Dir() == side && m->Id() == monsterID;
        });
        if (slot != row.end()) {
            DungeonMonster& m = **slot;
            // The place must be set before GetMovePos, which reads it from the slot.
            m.SetPosIndex(index / 3);
            if (side == DungeonMonster::MonsterDirLeft) reverse = false;
            if (side == DungeonMonster::MonsterDirVert) animation = MonsterAnimationAttackUp;
            const eng::Vec2 destination = GetMovePos(m, dstPos);
            // The number of ordinary blows the monster takes: BeginDead removes one per hit and
            // kills it below 1. The demon test comes first.
            m.SetHP(sources_.isDemon && sources_.isDemon(monsterID)     ? 3
                    : sources_.isDragon && sources_.isDragon(monsterID) ? 6
                                                                        : 1);
            m.BeginAttackAnim(animation, damage, srcPos, destination, reverse, delay, dungeon);
            if (sources_.playVoice) sources_.playVoice(monsterID, MonsterVoiceBorn);
        }
        // Spreads the births over frames: with a limit of 30 it pauses after births 0 and 15. The
        // lower bound of 1 keeps the remainder from dividing by zero when the limit is 1.
        if (i % std::max(1, _monsterMaxNum / 2) == 0) co_await eng::NextFrame{};
        delay += kInterval;
    }
}

// Turns a place number into a spot around pos, in groups of five that fan out sideways. The centre
// one stands nearest, the pair at 60 is 60 further out and the pair at 100 another 60. Place 7 on
// the left gives a = 2, a distance of 100 + 80 + 60 = 240 and an offset of -60.
eng::Vec2 DungeonMonsterList::GetMovePos(const DungeonMonster& monster, eng::Vec2 pos) const {
    const int k = monster.PosIndex() % (EndlessDungeon::s_monsterNum / 3);
    const int a = k % 5;
    const bool vert = monster.Dir() == DungeonMonster::MonsterDirVert;
    // The sides step back by 80 at every fifth place, the vertical file at every tenth.
    float distance = 100.f + 80.f * static_cast<float>(vert ? k / 10 : k / 5);
    if (a != 0) distance += 60.f;
    if (a >= 3) distance += 60.f;
    static constexpr float kAcross[5] = {0.f, 60.f, -60.f, 100.f, -100.f};
    const float offset = kAcross[a];
    switch (monster.Dir()) {
        case DungeonMonster::MonsterDirVert:
            // The limits on each side keep far places within the field, so outer places may end at
            // the same distance.
            return {pos.x + offset, std::max(40.f, pos.y - distance)};
        case DungeonMonster::MonsterDirLeft:
            return {std::max(-210.f, pos.x - distance), pos.y + offset};
        default:
            return {std::min(390.f, pos.x + distance), pos.y + offset};
    }
}

// Closes gaps: takes the lowest free place ahead of the monster on its own level and side, and
// returns that spot around the hero's present position. It also stores the new place in the
// monster. With no free place, or already at place 0, the monster stays where it is.
eng::Vec2 DungeonMonsterList::CalcMovePos(DungeonMonster& monster) {
    const eng::Vec3 here = monster.Position();
    if (monster.PosIndex() <= 0) return {here.x, here.y};
    const auto& row = Row(monster.BlockLevel());
    for (int c = 0; c < monster.PosIndex(); ++c) {
        const bool taken = std::any_of(row.begin(), row.end(), [&](const auto& other) {
            return other.get() != &monster && other->IsEnable() && other->Dir() == monster.Dir() &&
                   other->PosIndex() == c;
        });
        if (taken) continue;
        monster.SetPosIndex(c);
        return GetMovePos(monster, HeroPos());
    }
    return {here.x, here.y};
}

// Orders every living monster to strike, turning a walk back into the matching attack first. Those
// still in flight get the order too; AttackTo decides whether the hit lands. The result is always
// 0, so it tells the caller nothing.
int DungeonMonsterList::BeginAttack(EndlessDungeon* dungeon, bool dead, bool stat) {
    for (auto& row : _monsterList) {
        for (auto& m : row) {
            if (!m->IsEnable() || m->AnimType() == MonsterAnimationDead) continue;
            MonsterAnimation attack = m->AnimType();
            if (attack == MonsterAnimationWalkLR) attack = MonsterAnimationAttackLR;
            if (attack == MonsterAnimationWalkUp) attack = MonsterAnimationAttackUp;
            m->SetAnimType(MonsterAnimationDead);  // so that the change happens
            m->ChangeAnim(attack, dungeon, true, false, m->IsReverse(), true);
            m->AttackTo(dead, stat);
        }
    }
    return 0;
}

int DungeonMonsterList::GetFeverTotalDamage() const {
    // Only those that will strike: dying ones and those still on their way deal nothing.
    int total = 0;
    for (const auto& row : _monsterList)
        for (const auto& m : row)
            if (m->WillStrike()) total += m->AttackDamage();
    return total;
}

// First in grid order, lowest level and then slot order, not the one born first. It may still be
// in flight. Null when none is alive.
DungeonMonster* DungeonMonsterList::GetMonsterAtFirst() const {
    for (const auto& row : _monsterList)
        for (const auto& m : row)
            if (m->IsEnable() && m->AnimType() != MonsterAnimationDead) return m.get();
    return nullptr;
}

// True when no enabled monster stands on the field. Those in flight or dying do not count, so this
// can be true while IsMonster is true as well.
bool DungeonMonsterList::IsDisableAll() const {
    for (const auto& row : _monsterList)
        for (const auto& m : row)
            if (m->IsEnable() && m->IsAttackAnim()) return false;
    return true;
}

// Counts every enabled slot, including those in flight or dying.
bool DungeonMonsterList::IsMonster() const {
    for (const auto& row : _monsterList)
        for (const auto& m : row)
            if (m->IsEnable()) return true;
    return false;
}

int DungeonMonsterList::FirstMonsterDirection() const {
    const DungeonMonster* first = GetMonsterAtFirst();
    return first ? first->Dir() : -1;
}

// Deals one blow to the monsters that can be hit. An ordinary blow reaches only enabled ones that
// have arrived; a critical one kills whatever health is left. bContainMove matters only together
// with bCritical, because a monster in flight fails the ordinary test anyway.
void DungeonMonsterList::BeginDead(bool bCritical, bool bContainMove) {
    for (auto& row : _monsterList) {
        for (auto& m : row) {
            if (m->IsBorn() && !bContainMove) continue;
            // A dying monster takes no further blows, so its death voice and animation are not
            // started again.
            if (m->AnimType() == MonsterAnimationDead) continue;
            const bool hit = m->IsEnable() ? (m->IsAttackAnim() || bCritical) : bCritical;
            if (!hit) continue;
            m->SubHP();
            const bool dies = m->Hp() < 1 || bCritical;
            if (sources_.playVoice)
                sources_.playVoice(m->Id(), dies ? MonsterVoiceDead : MonsterVoiceDamage);
            if (dies) {
                // Ends the wait and the flight before the death starts; otherwise IsBorn would
                // still report a monster killed in the air as on its way.
                m->_waitAnim.Suspend();
                m->_bornXAnim.Suspend();
                m->_bornYAnim.Suspend();
                m->ChangeAnim(MonsterAnimationDead, nullptr, true, false, m->IsReverse(), false);
            }
            m->BeginDamage();
        }
    }
}

void DungeonMonsterList::Process(float elapsedTime) {
    if (!_isLoadEnd) return;
    for (auto& row : _monsterList)
        for (auto& m : row)
            if (m->IsEnable()) m->Update(elapsedTime);
}

void DungeonMonsterList::Draw() {
    if (!_isLoadEnd) return;
    for (auto& row : _monsterList)
        for (auto& m : row)
            if (m->IsEnable()) m->Draw(false);
}

// The flag makes repeated calls harmless: only the first one after a start reaches the slots.
void DungeonMonsterList::AllAnimationStop() {
    if (_isAnimeStop) return;
    _isAnimeStop = true;
    for (auto& row : _monsterList)
        for (auto& m : row)
            if (m->IsEnable()) m->AnimationStop();
}

// Unlike the stop, this goes to every slot, enabled or not, so a slot that was stopped and has
// been freed since does not stay stopped for its next birth.
void DungeonMonsterList::AllAnimationStart() {
    if (!_isAnimeStop) return;
    _isAnimeStop = false;
    for (auto& row : _monsterList)
        for (auto& m : row) m->AnimationStart();
}

}  // namespace Qel::Battle
