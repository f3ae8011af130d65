#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"

#include <algorithm>
#include <array>

#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutValues.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel::Puzzle {

namespace {
// The type's name in the class label is this text id plus the type.
constexpr int kTypeTextId = 745;
}  // namespace

void PuzzleMonsterFirstCreateEffect::Awake() {
    if (_anim) _anim->SetEnabled(false);
    if (_cutInGroup) _cutInGroup->SetActive(false);
}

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
    if (monsterRarity < DISPLAY_MONSTER_RARITY && !_isRankCheckDisabled) return false;
    return !LocalStorage::HasKeyPlayerPrefs(StoredKey(monsterId));
}

void PuzzleMonsterFirstCreateEffect::Display(int monsterId, int blockType) {
    Hide(0, false);
    // The battle's monsters show their levels' board pictures, not sprite sheets, so the
    // portraits stay empty.
    for (auto& view : _charaViews)
        if (view) view->Initialize();
    if (monsterId != _monsterId) {
        const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        const int type = Domain::Monster::MonsterUtility::GetType(monsterId);
        if (_nameLabel) _nameLabel->SetText(monsters ? monsters->GetMonsterName(monsterId) : "");
        const PuzzleTextResource* texts = PuzzleTextResource::Instance();
        if (_classLabel) _classLabel->SetText(texts ? texts->Get(kTypeTextId + type) : "");
        _animName = GetAnimationName(type, monsters ? monsters->GetRarity(monsterId) : 0);
    }
    LocalStorage::SetPlayerPrefs(StoredKey(monsterId), 1);
    _displayedList.push_back(monsterId);
    _monsterId = monsterId;
    if (_windowSprite && blockType >= 0 && blockType < static_cast<int>(_levelColor.size()))
        _windowSprite->SetColor(_levelColor[static_cast<size_t>(blockType)]);
    if (_cutInGroup) _cutInGroup->SetActive(true);
    if (_anim) {
        _anim->SetEnabled(true);
        _anim->Play(_animName);
    }
}

void PuzzleMonsterFirstCreateEffect::Hide(float delay, bool isHideAction) {
    hide_.Hide(*this, delay, isHideAction, [this] {
        if (_cutInGroup && _cutInGroup->ActiveSelf()) _cutInGroup->SetActive(false);
        if (_anim) _anim->SetEnabled(false);
    });
}

void PuzzleMonsterFirstCreateEffect::DescribeProperties(eng::PropertyTable& t) {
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
