// The cut-in of a rare monster's first birth: its name and type in a window tinted in its
// block level's colour, with a presentation clip chosen by its type and rarity. Each monster
// is presented once per data kind, ever: the fact is kept in the preference store.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/ui/CutInHide.h"
#include "puzzle/ui/PuzzleCharaView.h"

namespace Qel {
class MonsterAnimTexture;
}
namespace Qel::Battle {
class DungeonMonsterList;
}

namespace Qel::Puzzle {

class PuzzleMonsterFirstCreateEffect : public eng::Component {
public:
    // The lowest rarity presented without the scene's permission.
    static constexpr int DISPLAY_MONSTER_RARITY = 4;

    eng::Ref<Battle::DungeonMonsterList> _dungeonMonsterList;  // whose sheets the portraits show
    eng::Ref<eng::GameObject> _cutInGroup;
    eng::Ref<eng::ui::Label> _nameLabel;
    eng::Ref<eng::ui::Label> _classLabel;
    eng::Ref<eng::ui::Sprite> _windowSprite;
    eng::Ref<eng::ui::ClipPlayer> _anim;
    std::vector<eng::Color> _levelColor;  // by block level 0 to 4
    std::vector<eng::Ref<PuzzleCharaView>> _charaViews;
    bool _isRankCheckDisabled = false;   // on: monsters below rarity 4 too
    bool _isFirstCheckDisabled = false;  // on: a monster shown in this battle may show again
    bool _isGameTimeStop = false;        // on: the battle holds its game while it shows
    bool _isDarkCheck = true;            // the stage's data kind is part of the stored key

    bool IsDisplayable(int monsterId, int monsterRarity) const;
    bool IsGameTimeStop() const { return _isGameTimeStop; }
    void SetHideAction(std::function<void()> hideAction) {
        hide_.SetHideAction(std::move(hideAction));
    }
    void Display(int monsterId, int blockType);
    void Hide(float delay, bool isHideAction);
    bool IsShowing() const { return _cutInGroup && _cutInGroup->ActiveSelf(); }
    const std::string& AnimName() const { return _animName; }
    std::string StoredKey(int monsterId) const;
    // Type name + "_" + rarity, the rarity raised to 4: "Normal_4", "Rare_5".
    static std::string GetAnimationName(int monsterType, int monsterRarity);
    // The battle's sheet set of a block level; null while its sheets are not loaded.
    MonsterAnimTexture* GetMonsterAnimTexture(int blockType) const;
    // Portrait index (or every portrait) plays animation animType of its sheet set.
    void ChangeAnim(int index, int animType, bool isAnim, bool isLoop, bool isDirect);
    void ChangeAnim(int animType, bool isAnim, bool isLoop, bool isDirect);

    // The presentation clips' events.
    void OnAnimationChangeAnimDirect(int animType) { ChangeAnim(animType, true, false, true); }
    void OnAnimationChangeAnimDirectLoop(int animType) { ChangeAnim(animType, true, true, true); }
    void OnAnimationChangeAnimFlip(int animType) { ChangeAnim(animType, true, false, false); }
    void OnAnimationChangeAnimFlipLoop(int animType) { ChangeAnim(animType, true, true, false); }

    void Awake() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    int _monsterId = -1;
    std::string _animName;
    std::vector<int> _displayedList;
    CutInHide hide_;
};

}  // namespace Qel::Puzzle
