// The monster grid of the battle: five block levels of thirty slots, made once per battle
// and reused. Births take free slots of the level's row and send them flying to formation
// places around the hero; the hero's blows take their hit points; orders make every standing
// monster strike. The hero field steps it and talks to it as its MonsterField.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/heroes/MonsterField.h"
#include "battle/monsters/DungeonMonster.h"
#include "domain/MonsterAnimTexture.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class Texture;
}

namespace Qel::Battle {

class EndlessDungeon;

class DungeonMonsterList : public eng::Component, public MonsterField {
public:
    static constexpr int kLevels = 5;
    static constexpr int kBulk = 10;
    static constexpr int kInterval = 2;
    static constexpr const char* kTemplateTag = "Monster";
    // How long the grid waits, over all its sheet pictures, for those that do not come at
    // once; past it, a picture not there a frame after its request is gone without.
    static constexpr int kSheetWaitFrames = 150;
    // The attack-effect families (the monster table's effect id).
    enum EffectFamily : int {
        kEffectNone = 0,
        kEffectDragon = 1,
        kEffectLongDragon = 2,
        kEffectWater = 3,
        kEffectMandra = 4
    };
    using EffectSheets = std::vector<std::unique_ptr<MonsterTexture>>;
    using SheetCallback = std::function<void(std::shared_ptr<eng::Texture>)>;

    // What a slot needs to know of its monster; the domain's tables by default, tests hand
    // in their own.
    struct Sources {
        // The party's monster of a block level; -1 for an empty level.
        std::function<int(int level)> monsterId;
        std::function<bool(int id)> isSideOnly, isDemon, isDragon;
        // The event attack bonus of the running battle, fixed per slot.
        std::function<int(int id)> bonusDamage;
        std::function<void(int id, MonsterVoice voice)> playVoice;
        // The picture a level's slots show until its sprite sheets join; none keeps the
        // template's.
        std::function<std::shared_ptr<eng::Texture>(int level)> picture;
        // Registers a monster's voices with the sound manager, and drops them all again.
        std::function<void(int id)> loadVoices;
        std::function<void()> releaseVoices;
        // Drops the monsters' bundle with its loaded objects, so a battle's sheets come
        // fresh and the last battle's stop holding memory.
        std::function<void()> unloadBundle;
        // The monster's effect family; none when unset.
        std::function<int(int id)> effectId;
        // The monster's texture id and the delivery of one of its sheet pictures (null when
        // it has none); without them a level has no sheets and counts its own plays.
        std::function<int(int id)> textureId;
        std::function<void(int id, int sheetNo, SheetCallback done)> loadSheet;
    };
    static Sources DefaultSources(std::function<int(int level)> monsterId);

    void Init(EndlessDungeon* parent);
    void SetSources(Sources sources) { sources_ = std::move(sources); }
    // Builds the grid over frames (levels one a frame); IsLoadEnd after.
    eng::Routine CreateMonsterList(int monsterMaxNum);
    void StartCreate(int monsterMaxNum);
    bool IsLoadEnd() const { return _isLoadEnd; }
    // The battle is over: the slots and the monsters' voices go.
    void PartialClear();

    // A united group asks for count monsters of monsterID, born at srcPos (board coordinates)
    // flying to the hero at dstPos.
    eng::Routine BornAndAttack(int count, int monsterID, int damage, eng::Vec2 srcPos,
                               eng::Vec2 dstPos, EndlessDungeon* dungeon);
    void BeginBornAndAttack(int count, int monsterID, int damage, eng::Vec2 srcPos,
                            eng::Vec2 dstPos, EndlessDungeon* dungeon);
    // Every standing monster strikes at once.
    int BeginAttack(EndlessDungeon* dungeon, bool dead, bool stat);
    void SetAttck(bool attack) { _isAttack = attack; }
    bool IsAttack() const { return _isAttack; }
    // The damage the gathered monsters will deal when they next strike.
    int GetFeverTotalDamage() const override;

    // The formation place of a monster around pos (the hero's position).
    eng::Vec2 GetMovePos(const DungeonMonster& monster, eng::Vec2 pos) const;
    // Where a monster walks back to: a lower free formation place if there is one.
    eng::Vec2 CalcMovePos(DungeonMonster& monster);
    DungeonMonster* GetMonsterAtFirst() const;
    bool IsDisableAll() const;
    int AliveCount() const;

    // MonsterField.
    bool IsMonster() const override;
    bool IsAllDisable() const override { return IsDisableAll(); }
    int FirstMonsterDirection() const override;
    void BeginDead(bool bCritical, bool bContainMove) override;
    void Process() override { Process(0.f); }
    void Process(float elapsedTime);
    void Draw() override;
    void AllAnimationStart() override;
    void AllAnimationStop() override;

    EndlessDungeon* Parent() const { return _parent; }
    eng::Vec2 AdjustPos() const { return _adjustPos; }
    void SetAdjustPos(eng::Vec2 pos) { _adjustPos = pos; }
    // The view's half width and bottom edge, in the level holders' frame (the frame monster
    // positions are in): a monster standing outside it is not drawn.
    eng::Vec2 ViewPos() const { return _viewPos; }
    void SetViewPos(eng::Vec2 pos) { _viewPos = pos; }
    // The cell size of a level's sheet set; none while the level has nothing to show.
    std::optional<eng::Vec2> LevelCellSize(int level) const;
    void SetLevelCellSize(int level, std::optional<eng::Vec2> cell);
    eng::Vec2 HeroPos() const;
    // The field's stored hero position (kept when no hero stands).
    eng::Vec2 StoredHeroPos() const;
    int MonsterMaxNum() const { return _monsterMaxNum; }
    const std::vector<std::unique_ptr<DungeonMonster>>& Row(int level) const;
    // The row of a monster id; -1 when none of the party's levels has it.
    int LevelOf(int monsterId) const;
    const Sources& GetSources() const { return sources_; }

    // The sheet numbers a texture id's six animations use, each once, in animation order.
    static std::map<int, int> GetTexturePath(int textureId);
    int EffectIdOf(int monsterId) const;
    // Below (negative) or above (positive) its monsters: the number of its family's sheets.
    int GetEffectCount(int monsterId) const;
    const EffectSheets* EffectSheetsOf(int monsterId) const;
    const EffectSheets& EffTextureLongFlames() const { return _effTextureLongFlames; }
    const EffectSheets& EffTextureFlames() const { return _effTextureFlames; }
    const EffectSheets& EffTextureWaters() const { return _effTextureWaters; }
    const EffectSheets& EffTextureMandras() const { return _effTextureMandras; }
    // A level's sheet set; null before it is built or for an empty level.
    MonsterAnimTexture* SheetsOf(int level) const;
    ~DungeonMonsterList() override;

private:
    std::array<std::vector<std::unique_ptr<DungeonMonster>>, kLevels> _monsterList;
    // Keyed by block level, not by monster id: an empty level or a monster on two levels
    // keeps every other row where it belongs.
    std::array<int, kLevels> _levelIds{-1, -1, -1, -1, -1};
    bool _isAnimeStop = false;
    int _monsterMaxNum = 0;
    eng::Vec2 _adjustPos;
    EndlessDungeon* _parent = nullptr;
    bool _isLoadEnd = false;
    bool _isAttack = true;
    eng::Vec2 _viewPos;
    std::array<std::optional<eng::Vec2>, kLevels> _levelCellSize{};
    Sources sources_;
    std::array<std::unique_ptr<MonsterAnimTexture>, kLevels> _monsterTextures;
    EffectSheets _effTextureLongFlames, _effTextureFlames, _effTextureWaters, _effTextureMandras;
    int _sheetWaitLeft = kSheetWaitFrames;

    eng::Routine LoadSheets(int level, int id);
    eng::Routine CreateEffectTexture(int id);
};

}  // namespace Qel::Battle
