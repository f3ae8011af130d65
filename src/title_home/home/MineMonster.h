// One walker of the mine: a copy of a party monster that pauses, walks a straight line over
// free cells, and attacks when tapped; the fire of the two dragon families rides on its
// effect objects. The list that owns it shares the animation data and effect sheets.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "masterdata/MasterCsvMonsterAnimation.h"
#include "puzzle/BlockPos.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class BoxCollider2D;
class GameObject;
namespace ui {
class TextureWidget;
}
}  // namespace eng

namespace Qel {

class AnimationInfo;
class CRandom;
class MineMonsterList;
class MinePanelManager;
class MonsterTexture;
class MineMonster;

using Data::Master::Csv::MonsterAnimation;

// A dragon's fire: seven effect objects shown in a fixed order over 14 frames.
class EffectMineDragonFlame {
public:
    EffectMineDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                          MineMonster* walker);
    void Begin(MineMonster* walker);
    void Update(float elapsedTime);
    bool IsSuspend() const { return dispAnim.IsSuspend(); }

private:
    std::vector<eng::Ref<eng::GameObject>> flameAnim_a, flameAnim_b, flameAnim_c;
    AnimationProc dispAnim{7, false, false, 0};
    MineMonster* m_pMineMonster;
    int animFrame = -1;
};

// A long dragon's fire: a delay, the opening sheet, then the sliding second sheet.
class EffectMineLongDragonFlame {
public:
    EffectMineLongDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                              MineMonster* walker);
    void Begin(float srcPos_x, float srcPos_y, float dstPos_x, float dstPos_y, bool direct);
    void Update(float elapsedTime);
    bool IsSuspend() const { return dispAnim.IsSuspend(); }

private:
    eng::Ref<eng::GameObject> firstAnim, secondAnim;
    AnimationProc waitAnim{2, true, false, 0};
    AnimationProc dispAnim{2, true, false, 0};
    MineMonster* m_pMineMonster;
};

class MineMonster {
public:
    enum MonsterDir : int {
        MonsterDirVert = 0,
        MonsterDirDown = 1,
        MonsterDirLeft = 2,
        MonsterDirRight = 3,
    };
    static constexpr const char* kTemplate = "Prefab/Monster/MenuMonster";

    // The three draws of a walk and what they give: the cell reached, the direction code,
    // the pause in frames.
    struct WalkPlan {
        BlockPos next;
        int code = 2;
        int wait = 0;
    };
    struct Facing {
        MonsterAnimation anim;
        bool mirrored;
        MonsterDir nowDir;
    };
    static WalkPlan PlanWalk(const MinePanelManager& mine, BlockPos from, CRandom& random);
    static Facing FacingFor(int code, MonsterDir nowDir);

    MineMonster(eng::GameObject* parentObject, MineMonsterList* list, int blockLv, int num,
                int monsterId, int x, int y);
    ~MineMonster();

    void SetBlockPos(int x, int y);
    void SetEffectTexture();
    void BornEffect();
    void ChangeAnim(MonsterAnimation type, bool loop, bool horizontal, bool active);
    void BeginRandomWalk();
    void MoveTo(BlockPos src, BlockPos dst);
    void Update(float elapsedTime);
    void Draw(bool forceUseMonsterZ);
    void AttackTo(int x, int y);
    void ChangeEfAnim(const std::vector<std::unique_ptr<MonsterTexture>>& efList, bool view,
                      bool flag, bool loop, bool active, int direct);
    bool IsAttackAnim() const;
    bool IsBorn() const { return !waitAnim.IsSuspend(); }
    int GetHeight() const;

    eng::GameObject* Object() const { return MonsterObj.Get(); }
    eng::ui::TextureWidget* Texture() const { return MonsterTex.Get(); }
    AnimationInfo* Animator() const { return anim.Get(); }
    const std::vector<eng::Ref<eng::GameObject>>& EffectObjects() const { return MonsterEfObjList; }
    MineMonsterList* List() const { return m_pMineMonsterList; }
    bool IsEnable() const { return Enable; }
    MonsterAnimation GetAnimType() const { return AnimType; }
    MonsterDir GetNowDir() const { return nowDir; }
    bool IsReversed() const { return IsReverse; }
    BlockPos GetBlockPos() const { return blockPos; }
    BlockPos GetNextBlockPos() const { return nextBlockPos; }
    eng::Vec3 GetPosition() const { return Position; }
    int GetId() const { return Id; }
    int GetBlockLevel() const { return BlockLevel; }
    bool IsBornAnimEnd() const { return bornAnim.IsEndAnimation(); }
    const EffectMineDragonFlame* Flame() const { return effectFlame.get(); }
    const EffectMineLongDragonFlame* LongFlame() const { return effectLongFlame.get(); }

    int IndexSp = 0;

private:
    bool IsWalking() const;
    bool IsDragonAttackOver() const;

    eng::Ref<eng::GameObject> MonsterObj;
    eng::Ref<eng::ui::TextureWidget> MonsterTex;
    std::vector<eng::Ref<eng::GameObject>> MonsterEfObjList;
    eng::Ref<eng::BoxCollider2D> touchCollider;
    MineMonsterList* m_pMineMonsterList;
    MonsterAnimation AnimType = MonsterAnimation::MonsterAnimationDead;
    MonsterAnimation backAnimType = MonsterAnimation::MonsterAnimationDead;
    MonsterDir nowDir = MonsterDirVert;
    int Id;
    eng::Vec3 Position;
    BlockPos blockPos, nextBlockPos;
    bool Enable = false;
    std::unique_ptr<EffectMineDragonFlame> effectFlame;
    std::unique_ptr<EffectMineLongDragonFlame> effectLongFlame;
    int BlockLevel;
    eng::Ref<AnimationInfo> anim;
    AnimationProc waitAnim{2, true, false, 0};
    bool IsReverse = false;
    AnimationProc moveXAnim{2, true, false, 0};
    AnimationProc moveYAnim{2, true, false, 0};
    AnimationProc bornAnim{2, true, false, 0};
};

}  // namespace Qel
