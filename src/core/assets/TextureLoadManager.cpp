/*
 * Works out which effect pictures a battle needs, loads them in routines and keeps copies in a
 * list searched by path. Starting a load reserves an entry without a picture and adds a pending
 * record; polling IsLoadAsync with the hero or monster type moves finished pictures into the
 * entries. Without that polling the entries stay empty, even when the routines are done. Entries
 * are added only after a search by path finds none, so a path has at most one. Facts about heroes
 * and monsters come through the hooks, which must be installed before paths are computed.
 */
#include "core/assets/TextureLoadManager.h"

#include <algorithm>

#include "core/HookSlots.h"
#include "core/SingletonComponent.h"
#include "core/assets/ResourcesLoadManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Resources.h"
#include "engine/ui/Texture.h"

namespace Qel {

namespace {

// Each process starts from the built-in art versions, whatever a login answered before.
[[maybe_unused]] const bool kVersionsReset = eng::AddProcessReset("texture versions", [] {
    TextureLoadManager::HeroTextureVer = TextureLoadManager::kBuiltInVer[0];
    TextureLoadManager::MonsterTextureVer = TextureLoadManager::kBuiltInVer[1];
    TextureLoadManager::SkillMonsterTextureVer = TextureLoadManager::kBuiltInVer[2];
    TextureLoadManager::CsvVer = TextureLoadManager::kBuiltInVer[3];
});
// The routine holds its load, so emptying a load list never frees a load that is running.
eng::Routine KeepLoading(std::shared_ptr<ResourcesLoadInfo> info, std::string path) {
    co_await info->Load(std::move(path));
}
}  // namespace

TextureLoadManager::TextureLoadManager() = default;
TextureLoadManager::~TextureLoadManager() = default;

TextureLoadHooks& TextureLoadManager::Hooks() {
    static TextureLoadHooks hooks;
    return hooks;
}

std::vector<std::string> TextureLoadManager::VerifyHooks() {
    const TextureLoadHooks& h = Hooks();
    return HookSlots("TextureLoadHooks")
        .Check("heroTypeAt", h.heroTypeAt)
        .Check("hasAttackEffect", h.hasAttackEffect)
        .Check("effectFileName", h.effectFileName)
        .Check("monsterEffectId", h.monsterEffectId)
        .Check("unloadBundle", h.unloadBundle)
        .Missing();
}

TextureLoadManager* TextureLoadManager::Instance() {
    // Searches only while the slot is empty, so later calls reuse the component found first.
    if (!instance) instance = eng::FindObjectOfType<TextureLoadManager>();
    if (!instance) eng::Log::Error("TextureLoadManager Instance Error");
    return instance.Get();
}

void TextureLoadManager::Awake() {
    // The manager outlives scene changes only when an object of this name exists at this moment.
    if (eng::GameObject::FindByName("MonsterLoadManagerObj")) eng::DontDestroyOnLoad(gameObject());
    // The picture cache asks here first for the paths this cache holds.
    eng::Ref<TextureLoadManager> self(this);
    ResourcesLoadManager::SetEffectTextureLookup(
        [self](std::string_view path, int repeat) -> std::optional<std::shared_ptr<eng::Texture>> {
            const TextureLoadManager* m = self.Get();
            // The lookup stays installed after this component is gone; it then reports no entry,
            // and the picture cache goes on to storage.
            if (!m || !m->TextureContainsKey(path)) return std::nullopt;
            return m->GetTexture(path, repeat);
        });
}

void TextureLoadManager::OnDestroy() {
    // Another manager may already occupy the shared slot, so only its own reference is cleared.
    if (instance.Get() == this) instance.Reset();
}

void TextureLoadManager::Init() {
    if (const auto& unload = Hooks().unloadBundle) unload("hero");
    loadNum = 0;
}

// The pointer leads into textureList_, so adding or erasing entries can invalidate it; look it up
// again afterwards.
TextureLoadManager::TextureInfoClass* TextureLoadManager::FindEntry(std::string_view path) {
    for (auto& e : textureList_)
        if (e.path == path) return &e;
    return nullptr;
}

bool TextureLoadManager::TextureContainsKey(std::string_view val) const {
    return std::any_of(textureList_.begin(), textureList_.end(),
                       [&](const auto& e) { return e.path == val; });
}

std::shared_ptr<eng::Texture> TextureLoadManager::GetTexture(std::string_view val,
                                                             int repeat) const {
    int seen = 0;
    for (const auto& e : textureList_)
        if (e.path == val && seen++ == repeat) return e.pTexture;
    return nullptr;
}

std::vector<int> TextureLoadManager::GetTextureCharaNoList(TextureType eTexType) const {
    std::vector<int> out;
    for (const auto& e : textureList_)
        if (e.texType == eTexType && std::find(out.begin(), out.end(), e.charaNo) == out.end())
            out.push_back(e.charaNo);
    return out;
}

void TextureLoadManager::ReleaseTexture(TextureType eTexType) {
    // Drops the cache's share only; a picture still held elsewhere lives on.
    std::erase_if(textureList_, [&](const auto& e) { return e.texType == eTexType; });
}

void TextureLoadManager::ReleaseTexture(TextureType eTexType, int charaNo) {
    std::erase_if(textureList_,
                  [&](const auto& e) { return e.texType == eTexType && e.charaNo == charaNo; });
}

void TextureLoadManager::ReleaseEffectTexture() {
    // Forgets pending loads but leaves textureList_ alone. Routines already running finish, yet
    // their pictures are no longer copied into the cache, and IsLoadAsync reports true for the
    // emptied lists.
    m_pHeroEffectLoadList.clear();
    m_pMonsterEffectLoadList.clear();
}

std::vector<std::string> TextureLoadManager::HeroEffectPaths(int heroNum) {
    const TextureLoadHooks& hooks = Hooks();
    std::vector<std::string> paths;
    std::vector<std::string> seen;
    for (int i = 0;
         i < heroNum && hooks.heroTypeAt && hooks.hasAttackEffect && hooks.effectFileName; ++i) {
        // Several heroes can share an effect file: names a, b, a give the _d and _h paths of a,
        // then those of b, then the bone picture.
        const int type = hooks.heroTypeAt(i);
        if (!hooks.hasAttackEffect(type)) continue;
        const std::string name = hooks.effectFileName(type);
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        // Recorded before the name check, so a rejected name is tested only once.
        seen.push_back(name);
        if (!eng::Resources::AcceptName(name, "TextureLoadManager")) continue;
        paths.push_back("Hero/" + name + "_d");
        paths.push_back("Hero/" + name + "_h");
    }
    // Added even with no heroes or with hero hooks missing.
    paths.push_back("Hero/puz_hero_bone");
    return paths;
}

std::vector<std::string> TextureLoadManager::MonsterEffectPaths(const std::vector<int>& ids) {
    // In test order: an id adds the first family it belongs to that is not added yet.
    static const std::vector<std::pair<int, std::vector<std::string>>> families = {
        {2, {"Monster/Long_dra_flame_first", "Monster/Long_dra_flame"}},
        {1,
         {"Monster/dragonflame_a_first", "Monster/dragonflame_a_middle",
          "Monster/dragonflame_a_end", "Monster/dragonflame_b_first",
          "Monster/dragonflame_b_middle", "Monster/dragonflame_c_first",
          "Monster/dragonflame_c_middle"}},
        {3, {"Monster/zappan_small"}},
        {4, {"Monster/Mandra_branch"}},
    };
    std::vector<std::string> paths;
    std::vector<bool> added(families.size(), false);
    const auto& effectOf = Hooks().monsterEffectId;
    if (!effectOf) return paths;
    // Paths follow the order of the ids, not of the table: effects 3, 1, 3 give the zappan
    // picture, then the seven dragonflame ones, and nothing for the last id.
    for (int id : ids) {
        const int effect = effectOf(id);
        for (size_t f = 0; f < families.size(); ++f) {
            if (families[f].first != effect || added[f]) continue;
            added[f] = true;
            paths.insert(paths.end(), families[f].second.begin(), families[f].second.end());
            break;
        }
    }
    return paths;
}

void TextureLoadManager::StartLoads(const std::vector<std::string>& paths,
                                    std::vector<PendingLoad>& list) {
    for (const std::string& path : paths) {
        TextureInfoClass* entry = FindEntry(path);
        if (!entry) {
            // Reserved before the load starts, so TextureContainsKey is true at once while
            // GetTexture still gives null. The number -1 ties the entry to no character, and the
            // effect type keeps it out of the monster release in MonsterLoadInit.
            textureList_.emplace_back(path, TextureType::TextureTypeEffect, -1, 0);
        } else if (entry->pTexture) {
            continue;  // already loaded: loading it again would only make another copy
        }
        // Reached for a new entry and also for one without a picture, so a path whose load failed
        // or was forgotten is tried again.
        PendingLoad load{std::make_shared<ResourcesLoadInfo>(), false};
        // The routine receives its own share of the info; the other share moves into the list on
        // the next line.
        StartRoutine(KeepLoading(load.info, path));
        list.push_back(std::move(load));
    }
}

void TextureLoadManager::HeroLoadInit(int heroNum, bool bLoadEffect) {
    // The old list goes even when no effects are wanted; polling the hero type then returns true
    // immediately.
    m_pHeroEffectLoadList.clear();
    if (bLoadEffect) StartLoads(HeroEffectPaths(heroNum), m_pHeroEffectLoadList);
}

void TextureLoadManager::MonsterLoadInit(int id, bool bLoadEffect) {
    m_pMonsterEffectLoadList.clear();
    loadNum = 0;
    if (bLoadEffect) StartLoads(MonsterEffectPaths({id}), m_pMonsterEffectLoadList);
}

void TextureLoadManager::MonsterLoadInit(int id0, int id1, int id2, int id3, int id4,
                                         bool /*loadskill*/) {
    m_pMonsterEffectLoadList.clear();
    loadNum = 0;
    const std::vector<int> ids = {id0, id1, id2, id3, id4};
    // The numbers come as a separate list, so erasing entries in the body does not disturb this
    // loop. Monsters among the five new ids keep their pictures.
    for (int chara : GetTextureCharaNoList(TextureType::TextureTypeMonster))
        if (std::find(ids.begin(), ids.end(), chara) == ids.end())
            ReleaseTexture(TextureType::TextureTypeMonster, chara);
    StartLoads(MonsterEffectPaths(ids), m_pMonsterEffectLoadList);
}

bool TextureLoadManager::IsLoadAsync(TextureType type) {
    if (loadNum > 0) return false;
    std::vector<PendingLoad>* list = type == TextureType::TextureTypeMonster
                                         ? &m_pMonsterEffectLoadList
                                     : type == TextureType::TextureTypeHero ? &m_pHeroEffectLoadList
                                                                            : nullptr;
    // Types other than hero and monster have no pending list and count as loaded.
    if (!list) return true;
    for (PendingLoad& load : *list) {
        // Stops at the first unfinished load. With three loads and the second still running, the
        // first is copied and the answer is false; the next poll skips the first and resumes at
        // the second.
        if (!load.info->IsLoad()) return false;
        if (load.copied) continue;  // one copy per load, however often the caller polls
        load.copied = true;
        TextureInfoClass* entry = FindEntry(load.info->FilePath);
        // The reserved entry can have been released while the load ran. Its replacement takes the
        // polled type instead of the effect type, so releases by hero or monster type reach it.
        if (!entry) {
            textureList_.emplace_back(load.info->FilePath, type, -1, 0);
            entry = &textureList_.back();
        }
        const auto& loaded = load.info->IsResource();
        // The cache keeps a duplicate, separate from the loaded picture. A failed load leaves null
        // here but still counts as finished, so polling does not hang on a missing picture.
        entry->pTexture = loaded ? std::shared_ptr<eng::Texture>(loaded->Duplicate()) : nullptr;
    }
    return true;
}

}  // namespace Qel
