// The hero cut-in: a band across the screen with the hero's animated portraits and his name
// with the attack or defeat wording, at a hero's first special attack and at the boss's
// defeat. Each shows once per hero, kind and data kind, ever: the fact is kept in the
// preference store. The battle waits for the portraits before stepping at all (IsLoaded).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/ui/CutInHide.h"
#include "puzzle/ui/PuzzleCharaView.h"

namespace Qel::Puzzle {

class PuzzleHeroCutInEffect : public eng::Component {
public:
    // Heroes below this rarity (Normal) are subject to the rank check.
    static constexpr int DISPLAY_HERO_RARITY_TYPE = 1;
    static constexpr const char* kAttackClip = "HeroAttack";
    static constexpr const char* kDeadClip = "HeroDead";

    eng::Ref<eng::GameObject> _cutInGroup;
    eng::Ref<eng::ui::Label> _nameLabel;
    eng::Ref<eng::ui::Sprite> _windowSprite;
    eng::Ref<eng::ui::Label> _textLabel;
    std::string _attackText;
    std::string _deadText;
    eng::Ref<eng::ui::ClipPlayer> _heroAnimation;
    eng::Ref<PuzzleCharaViewManager> _charaViewManager;
    bool _isRankCheckDisabled = true;    // Normal heroes get cut-ins too
    bool _isFirstCheckDisabled = false;  // on: neither once a battle nor the stored keys count
    bool _isGameTimeStop = false;        // on: the battle holds its game while it shows
    bool _isEnableCutIn = true;
    bool _isDarkCheck = true;  // the stage's data kind is part of the stored key

    // Starts loading the stage's heroes' portraits.
    void CreateHeroTexture();
    bool IsLoaded() const;
    bool IsGameTimeStop() const { return _isGameTimeStop; }
    bool IsDisplayable(int index, int heroID, int heroRarityType, bool isAttack) const;
    void ChangeHero(int heroIndex, int heroID, int animType, bool isLoop, bool isDirect);
    void ChangeAnim(int animType, bool isLoop, bool isDirect);
    void SetHideAction(std::function<void()> hideAction) {
        hide_.SetHideAction(std::move(hideAction));
    }
    void Display(bool isAttack, const std::string& heroName);
    // delay 0: at once, cancelling a pending delayed hide; otherwise after delay seconds
    // unless an immediate hide or a later delayed one came in between.
    void Hide(float delay, bool isHideAction);
    bool IsShowing() const { return _cutInGroup && _cutInGroup->ActiveSelf(); }
    // The stored key of a hero's cut-in of a kind in the current stage.
    std::string StoredKey(int heroID, bool isAttack) const;

    // The band's clip events.
    void OnAnimationChangeAnim(int animType) { ChangeAnim(animType, false, true); }
    void OnAnimationChangeAnimLoop(int animType) { ChangeAnim(animType, true, true); }
    void OnAnimationHide() { Hide(0, true); }

    // Tests hold the battle before its first frame.
    void SetLoadedForTests(bool loaded) { loadedOverride_ = loaded; }

    void Awake() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    int _heroIndex = -1;
    int _heroID = 0;
    CutInHide hide_;
    std::vector<int> _displayedList;
    std::optional<bool> loadedOverride_;
};

}  // namespace Qel::Puzzle
