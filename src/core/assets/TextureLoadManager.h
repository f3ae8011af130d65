// The cache of effect pictures of heroes and monsters for the battle, the mine and the
// viewers: paths worked out from the stage's heroes and the party's monsters, loaded over
// frames, copied into the cache once loaded, and released by kind or by character. The
// picture cache of ResourcesLoadManager answers from here for the paths held here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/ResourcesLoadInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Texture;
}

namespace Qel {

enum class TextureType {
    TextureTypeHero = 0,
    TextureTypeMonster = 1,
    TextureTypeEffect = 2,
    TextureTypeSkill = 3,
    TextureTypeMax = 4
};

// What the manager asks of the domain model, which sits above this layer.
struct TextureLoadHooks {
    // HeroList.GetType of the current stage's roster.
    std::function<int(int index)> heroTypeAt;
    // HeroTypeUtility.HasAttackEffect and GetEffectFileName.
    std::function<bool(int heroType)> hasAttackEffect;
    std::function<std::string(int heroType)> effectFileName;
    // MonsterEntity's effect id of a monster (DRAGON 1, LONG_DRAGON 2, WATER 3, MANDRA 4).
    std::function<int(int monsterId)> monsterEffectId;
    // AssetBundleManager.UnloadAsset("hero", true), when a bundle manager exists.
    std::function<void(const std::string& bundle)> unloadBundle;
};

class TextureLoadManager : public eng::Component {
public:
    struct TextureInfoClass {
        TextureInfoClass(std::string p, TextureType t, int chara, int pallet)
            : path(std::move(p)), texType(t), charaNo(chara), palletNo(pallet) {}
        std::string path;
        TextureType texType;
        int charaNo;
        int palletNo;
        std::shared_ptr<eng::Texture> pTexture;
    };
    struct CharaInfoClass {
        int charaNo = 0;
        int palletNo = 0;
        std::vector<std::string> path;
    };

    // The built-in versions; the login's answer may raise them for the process.
    static constexpr int kBuiltInVer[4] = {13, 15, 2, 1};
    static inline int HeroTextureVer = kBuiltInVer[0];
    static inline int MonsterTextureVer = kBuiltInVer[1];
    static inline int SkillMonsterTextureVer = kBuiltInVer[2];
    static inline int CsvVer = kBuiltInVer[3];

    TextureLoadManager();
    ~TextureLoadManager() override;

    // Found by type; "TextureLoadManager Instance Error" on the engine error log when missing.
    static TextureLoadManager* Instance();
    static TextureLoadHooks& Hooks();
    // The loaders' hooks nothing has installed.
    static std::vector<std::string> VerifyHooks();

    void Init();
    void Reset() { loadNum = 0; }
    bool TextureContainsKey(std::string_view val) const;
    std::shared_ptr<eng::Texture> GetTexture(std::string_view val, int repeat) const;
    std::vector<int> GetTextureCharaNoList(TextureType eTexType) const;
    void ReleaseTexture(TextureType eTexType);
    void ReleaseTexture(TextureType eTexType, int charaNo);
    void ReleaseEffectTexture();
    void HeroLoadInit(int heroNum, bool bLoadEffect);
    void MonsterLoadInit(int id, bool bLoadEffect);
    void MonsterLoadInit(int id0, int id1, int id2, int id3, int id4, bool loadskill);
    bool IsLoadAsync() const { return loadNum == 0; }
    // Polled once per frame until true: copies every finished load into the cache, once.
    bool IsLoadAsync(TextureType type);

    // The paths the last HeroLoadInit and MonsterLoadInit asked for, in order (diagnostics).
    static std::vector<std::string> HeroEffectPaths(int heroNum);
    static std::vector<std::string> MonsterEffectPaths(const std::vector<int>& ids);
    const std::vector<TextureInfoClass>& TextureList() const { return textureList_; }

    void Awake() override;
    void OnDestroy() override;

private:
    struct PendingLoad {
        std::shared_ptr<ResourcesLoadInfo> info;
        bool copied = false;
    };
    void StartLoads(const std::vector<std::string>& paths, std::vector<PendingLoad>& list);
    TextureInfoClass* FindEntry(std::string_view path);

    static inline eng::Ref<TextureLoadManager> instance;
    std::vector<TextureInfoClass> textureList_;
    std::vector<PendingLoad> m_pHeroEffectLoadList;
    std::vector<PendingLoad> m_pMonsterEffectLoadList;
    int loadNum = 0;
};

}  // namespace Qel
