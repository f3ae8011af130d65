/*
 * Presents a newly born monster in a cut-in window and remembers that it was shown. Display closes
 * whatever is still open, hands the block level's sheets to the portraits, refreshes the texts and
 * the clip name if the monster changed, records the showing, and then starts the clip. From there
 * the clip's events drive the portraits through ChangeAnim, until Hide closes the window. The last
 * monster's id ties the calls together: it decides what Display may keep from the showing before.
 */
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"

#include <algorithm>
#include <array>

#include "battle/monsters/DungeonMonsterList.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutValues.h"
#include "puzzle/PuzzleStartData.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Puzzle {

namespace {
// The type's name in the class label is this text id plus the type.
constexpr int kTypeTextId = 745;
}  // namespace

void PuzzleMonsterFirstCreateEffect::Awake() {
    // The four events differ in the two flags they hand to ChangeAnim: Direct or Flip decides
    // isDirect, and the Loop ending sets isLoop. They are bound by name, so the strings must match
    // the clips' event names.
    if (eng::ui::ClipPlayer* clips = _anim.Get()) {
        clips->intMethods["OnAnimationChangeAnimDirect"] = [this](int a) {
            OnAnimationChangeAnimDirect(a);
        };
        clips->intMethods["OnAnimationChangeAnimDirectLoop"] = [this](int a) {
            OnAnimationChangeAnimDirectLoop(a);
        };
        clips->intMethods["OnAnimationChangeAnimFlip"] = [this](int a) {
            OnAnimationChangeAnimFlip(a);
        };
        clips->intMethods["OnAnimationChangeAnimFlipLoop"] = [this](int a) {
            OnAnimationChangeAnimFlipLoop(a);
        };
    }
    if (_anim) _anim->SetEnabled(false);
    if (_cutInGroup) _cutInGroup->SetActive(false);
}

// Types 0 to 4 index the table, and a type outside it leaves the first part empty. Type 3 with
// rarity 2 gives "Rare_4", type 1 with rarity 5 gives "Extra_5", and type 7 with rarity 6 gives
// "_6".
std::string PuzzleMonsterFirstCreateEffect::GetAnimationName(int monsterType, int monsterRarity) {
    static constexpr std::array<const char*, 5> kTypes{"Normal", "Extra", "Huge", "Rare", "Pure"};
    const std::string type = monsterType >= 0 && monsterType < static_cast<int>(kTypes.size())
                                 ? kTypes[static_cast<size_t>(monsterType)]
                                 : "";
    return type + "_" + std::to_string(std::max(monsterRarity, DISPLAY_MONSTER_RARITY));
}

std::string PuzzleMonsterFirstCreateEffect::StoredKey(int monsterId) const {
    return LocalStorageKeys::GetMonsterCutInEffKey(monsterId,
                                                   _isDarkCheck ? PuzzleStartData::s_dataKind : "");
}

bool PuzzleMonsterFirstCreateEffect::IsDisplayable(int monsterId, int monsterRarity) const {
    if (!_isFirstCheckDisabled &&
        std::find(_displayedList.begin(), _displayedList.end(), monsterId) != _displayedList.end())
        return false;
    // Rarity 4 and above passes; rarity 3 passes only while _isRankCheckDisabled is on.
    if (monsterRarity < DISPLAY_MONSTER_RARITY && !_isRankCheckDisabled) return false;
    return !LocalStorage::HasKeyPlayerPrefs(StoredKey(monsterId));
}

void PuzzleMonsterFirstCreateEffect::Display(int monsterId, int blockType) {
    // An immediate hide comes first so that a delayed hide still pending from the previous showing
    // cannot close this one. The false leaves out the hide action, as the cut-in is about to open
    // again.
    Hide(0, false);
    // A monster whose sheets did not load shows empty portraits.
    MonsterAnimTexture* sheets = GetMonsterAnimTexture(blockType);
    for (auto& view : _charaViews) {
        if (!view) continue;
        // A portrait keeps its sheets when the same monster is shown again. The test needs the
        // previous id, which is why _monsterId is assigned only further down.
        if (!view->IsInitialized() || monsterId != _monsterId) view->SetMonsterTexture(sheets);
    }
    // Has to follow the loop above, since ChangeAnim reads the sheets from each portrait. The
    // looping walk gives the portraits a pose before the clip's first event arrives.
    ChangeAnim(static_cast<int>(Data::Master::Csv::MonsterAnimation::MonsterAnimationWalkDown),
               true, true, true);
    // Name, type and clip name depend on the monster alone, so a repeat reuses them. Type 2, for
    // example, takes text 745 + 2 = 747. Without the monster table the name is empty and the
    // rarity counts as 0, which GetAnimationName raises to 4.
    if (monsterId != _monsterId) {
        const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        const int type = Domain::Monster::MonsterUtility::GetType(monsterId);
        if (_nameLabel) _nameLabel->SetText(monsters ? monsters->GetMonsterName(monsterId) : "");
        if (_classLabel) _classLabel->SetText(Screen::Text(kTypeTextId + type));
        _animName = GetAnimationName(type, monsters ? monsters->GetRarity(monsterId) : 0);
    }
    LocalStorage::SetPlayerPrefs(StoredKey(monsterId), 1);
    _displayedList.push_back(monsterId);
    _monsterId = monsterId;
    // A block level without an entry in _levelColor leaves the window in the colour it had.
    if (_windowSprite && blockType >= 0 && blockType < static_cast<int>(_levelColor.size()))
        _windowSprite->SetColor(_levelColor[static_cast<size_t>(blockType)]);
    if (_cutInGroup) _cutInGroup->SetActive(true);
    if (_anim) {
        // Awake and Hide leave the player disabled, so it is switched on before the clip is
        // started.
        _anim->SetEnabled(true);
        _anim->Play(_animName);
    }
}

MonsterAnimTexture* PuzzleMonsterFirstCreateEffect::GetMonsterAnimTexture(int blockType) const {
    const Battle::DungeonMonsterList* list = _dungeonMonsterList.Get();
    MonsterAnimTexture* sheets = list ? list->SheetsOf(blockType) : nullptr;
    // Null comes back in three cases: no monster list, no sheet set for this level, or a set that
    // has no texture yet. Callers must expect it; ChangeAnim skips a portrait without sheets.
    return sheets && sheets->AnimeTexture() ? sheets : nullptr;
}

void PuzzleMonsterFirstCreateEffect::ChangeAnim(int index, int animType, bool isAnim, bool isLoop,
                                                bool isDirect) {
    if (index < 0 || index >= static_cast<int>(_charaViews.size())) return;
    PuzzleCharaView* view = _charaViews[static_cast<size_t>(index)].Get();
    MonsterAnimTexture* sheets = view ? view->GetMonsterTexture() : nullptr;
    if (!sheets) return;
    // Selects the animation first, because the texture, frame count, speed, sizes and start
    // position read below all come from the sheet set after this switch.
    sheets->ChangeData(animType);
    eng::ui::TextureWidget* sprite = view->GetCharaSprite();
    if (sprite) sprite->SetTexture(sheets->AnimeTexture());
    if (sprite) sprite->SetEnabled(true);
    if (AnimationInfo* anim = view->GetCharaAnim()) {
        anim->SetEnabled(true);
        anim->ActiveFlag = isAnim;
        // The direct flag is passed on as 1 and flip as 0, so OnAnimationChangeAnimFlipLoop
        // arrives here as looping with 0.
        anim->ChangeTexture(true, isLoop, isDirect ? 1 : 0, sheets->GetTexCount(),
                            sheets->GetAnimSpeed(), sheets->GetTerritorySize(),
                            sheets->GetHVNum(), true, sprite, sheets->GetStartPos().x,
                            sheets->GetStartPos().y);
    }
}

void PuzzleMonsterFirstCreateEffect::ChangeAnim(int animType, bool isAnim, bool isLoop,
                                                bool isDirect) {
    // Empty portrait slots need no check here, as the overload for a single index skips them.
    for (int i = 0; i < static_cast<int>(_charaViews.size()); ++i)
        ChangeAnim(i, animType, isAnim, isLoop, isDirect);
}

void PuzzleMonsterFirstCreateEffect::Hide(float delay, bool isHideAction) {
    hide_.Hide(*this, delay, isHideAction, [this] {
        if (_cutInGroup && _cutInGroup->ActiveSelf()) _cutInGroup->SetActive(false);
        // Switched off even if the group was already inactive, so no clip keeps running behind a
        // closed window.
        if (_anim) _anim->SetEnabled(false);
    });
}

void PuzzleMonsterFirstCreateEffect::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("dungeonMonsterList", &PuzzleMonsterFirstCreateEffect::_dungeonMonsterList);
    t.Ref("cutInGroup", &PuzzleMonsterFirstCreateEffect::_cutInGroup);
    t.Ref("nameLabel", &PuzzleMonsterFirstCreateEffect::_nameLabel);
    t.Ref("classLabel", &PuzzleMonsterFirstCreateEffect::_classLabel);
    t.Ref("windowSprite", &PuzzleMonsterFirstCreateEffect::_windowSprite);
    t.Ref("anim", &PuzzleMonsterFirstCreateEffect::_anim);
    t.Value("levelColor", &PuzzleMonsterFirstCreateEffect::_levelColor);
    t.Ref("charaViews", &PuzzleMonsterFirstCreateEffect::_charaViews);
    t.Value("isRankCheckDisabled", &PuzzleMonsterFirstCreateEffect::_isRankCheckDisabled);
    t.Value("isFirstCheckDisabled", &PuzzleMonsterFirstCreateEffect::_isFirstCheckDisabled);
    t.Value("isGameTimeStop", &PuzzleMonsterFirstCreateEffect::_isGameTimeStop);
    t.Value("isDarkCheck", &PuzzleMonsterFirstCreateEffect::_isDarkCheck);
}

}  // namespace Qel::Puzzle
