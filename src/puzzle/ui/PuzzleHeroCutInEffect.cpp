/*
 * Decides whether a hero's cut-in may appear, which hero it presents, and how it opens and closes.
 * ChangeHero has to run before Display, because Display takes the index and id kept there for the
 * list of attack cut-ins already shown and for the stored key. While the band plays, the clip's
 * events come back into ChangeAnim and Hide, so the clip itself times the portrait changes and the
 * closing.
 */
#include "puzzle/ui/PuzzleHeroCutInEffect.h"

#include <algorithm>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/GameObject.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel::Puzzle {

void PuzzleHeroCutInEffect::Awake() {
    // The clip events find their handlers by these strings, so a key renamed here cuts its event
    // off. The player then stays off until Display turns it on.
    if (eng::ui::ClipPlayer* clips = _heroAnimation.Get()) {
        clips->intMethods["OnAnimationChangeAnim"] = [this](int a) { OnAnimationChangeAnim(a); };
        clips->intMethods["OnAnimationChangeAnimLoop"] = [this](int a) {
            OnAnimationChangeAnimLoop(a);
        };
        clips->methods["OnAnimationHide"] = [this] { OnAnimationHide(); };
        clips->SetEnabled(false);
    }
    if (_cutInGroup) _cutInGroup->SetActive(false);
}

void PuzzleHeroCutInEffect::CreateHeroTexture() {
    if (_charaViewManager) _charaViewManager->Initialize(*this);
}

bool PuzzleHeroCutInEffect::IsLoaded() const {
    if (loadedOverride_) return *loadedOverride_;
    // Without a view manager there are no portraits to wait for, so this counts as loaded.
    return !_charaViewManager || _charaViewManager->IsLoaded();
}

std::string PuzzleHeroCutInEffect::StoredKey(int heroID, bool isAttack) const {
    return LocalStorageKeys::GetHeroCutInEffKey(heroID, isAttack,
                                                _isDarkCheck ? PuzzleStartData::s_dataKind : "");
}

bool PuzzleHeroCutInEffect::IsDisplayable(int index, int heroID, int heroRarityType,
                                          bool isAttack) const {
    if (!_isEnableCutIn) return false;
    // The list goes by hero index and guards attacks alone; a defeat is held back by the stored
    // key below.
    if (!_isFirstCheckDisabled && isAttack &&
        std::find(_displayedList.begin(), _displayedList.end(), index) != _displayedList.end())
        return false;
    // With the limit at 1, a hero of rarity type 0 passes only while _isRankCheckDisabled is on.
    if (heroRarityType < DISPLAY_HERO_RARITY_TYPE && !_isRankCheckDisabled) return false;
    // Returns before the store is read, so a key that Display wrote earlier does not count here.
    if (_isFirstCheckDisabled) return true;
    return !LocalStorage::HasKeyPlayerPrefs(StoredKey(heroID, isAttack));
}

void PuzzleHeroCutInEffect::ChangeHero(int heroIndex, int heroID, int animType, bool /*isLoop*/,
                                       bool /*isDirect*/) {
    _heroIndex = heroIndex;
    _heroID = heroID;
    if (_charaViewManager) _charaViewManager->ChangeHero(heroIndex, animType, false, true);
}

void PuzzleHeroCutInEffect::ChangeAnim(int animType, bool isLoop, bool isDirect) {
    // Works on the hero last given to ChangeHero; until then the index is -1.
    if (_charaViewManager) _charaViewManager->ChangeHero(_heroIndex, animType, isLoop, isDirect);
}

void PuzzleHeroCutInEffect::Display(bool isAttack, const std::string& heroName) {
    if (_cutInGroup) _cutInGroup->SetActive(true);
    eng::ui::ClipPlayer* clips = _heroAnimation.Get();
    if (clips) clips->SetEnabled(true);
    if (isAttack) _displayedList.push_back(_heroIndex);
    if (_textLabel) _textLabel->SetText(heroName + (isAttack ? _attackText : _deadText));
    if (clips) clips->Play(isAttack ? kAttackClip : kDeadClip);
    // Written as the showing starts, so a cut-in that is closed early still counts as shown.
    LocalStorage::SetPlayerPrefs(StoredKey(_heroID, isAttack), 1);
}

void PuzzleHeroCutInEffect::Hide(float delay, bool isHideAction) {
    hide_.Hide(*this, delay, isHideAction, [this] {
        if (_cutInGroup && _cutInGroup->ActiveSelf()) _cutInGroup->SetActive(false);
        // Together with the inactive group this restores the state Awake left, ready for the next
        // Display.
        if (_heroAnimation) _heroAnimation->SetEnabled(false);
    });
}

void PuzzleHeroCutInEffect::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("cutInGroup", &PuzzleHeroCutInEffect::_cutInGroup);
    t.Ref("nameLabel", &PuzzleHeroCutInEffect::_nameLabel);
    t.Ref("windowSprite", &PuzzleHeroCutInEffect::_windowSprite);
    t.Ref("textLabel", &PuzzleHeroCutInEffect::_textLabel);
    t.Value("attackText", &PuzzleHeroCutInEffect::_attackText);
    t.Value("deadText", &PuzzleHeroCutInEffect::_deadText);
    t.Ref("heroAnimation", &PuzzleHeroCutInEffect::_heroAnimation);
    t.Ref("charaViewManager", &PuzzleHeroCutInEffect::_charaViewManager);
    t.Value("isRankCheckDisabled", &PuzzleHeroCutInEffect::_isRankCheckDisabled);
    t.Value("isFirstCheckDisabled", &PuzzleHeroCutInEffect::_isFirstCheckDisabled);
    t.Value("isGameTimeStop", &PuzzleHeroCutInEffect::_isGameTimeStop);
    t.Value("isEnableCutIn", &PuzzleHeroCutInEffect::_isEnableCutIn);
    t.Value("isDarkCheck", &PuzzleHeroCutInEffect::_isDarkCheck);
}

}  // namespace Qel::Puzzle
