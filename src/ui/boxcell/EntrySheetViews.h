// The sheets of one box entry (hero, monster, item) as the shared sheet templates lay them
// out: their widgets found by path, and filled from the entry. The monster room's status
// sheet and the dig's team selection show the same three sheets around their own machines.
#pragma once

#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "domain/SynthesisReinforceData.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::UI {

class EntrySheetViews {
public:
    template <class T>
    using W = eng::Ref<T>;
    using L = W<eng::ui::Label>;
    using S = W<eng::ui::Sprite>;
    struct Hero {
        L id, name, attribute, rarity, hp, defense, type, level, skillname, skillexplain;
        W<eng::ui::Panel> leftpanel;
        S favorite, attributeIcon;
        W<eng::ui::TextureWidget> imageTexture;
    };
    struct Monster {
        S nameBG, equip, favorite, monsterBG, attributeIcon;
        L id, name, plusname, group, racial, attribute, attack, plusattack, cost, exp, level;
        L pskillname, pskillexplain, skillname, skilllevel, skillturn, skillexplain;
        std::vector<eng::Ref<eng::GameObject>> starList, skillList;
        W<eng::ui::Panel> leftpanel;
        W<eng::ui::TextureWidget> imageTexture;
        W<eng::ui::ProgressBar> expbar;
    };
    struct Item {
        L name, explain;
        std::vector<eng::Ref<eng::GameObject>> starList;
        W<eng::ui::Panel> leftpanel;
        W<eng::ui::TextureWidget> imageTexture;
        S favorite;
    };
    // The x the attack's right edge keeps, left of its plus label.
    static constexpr float kAttackRight = 305.f;
    static constexpr const char* kLockOn = "icon_lock_on";
    static constexpr const char* kLockOff = "icon_lock_off";
    // The lock button of every sheet.
    static constexpr const char* kLockButton = "Center/Left/BG";

    // Found under a sheet's "Top", "Center" and "Bottom"; the left panel drawn one deeper than
    // the sheet's panel (depth).
    static void Find(Hero& view, eng::GameObject* sheet, float depth);
    static void Find(Monster& view, eng::GameObject* sheet, float depth);
    static void Find(Item& view, eng::GameObject* sheet, float depth);

    static void Fill(const Hero& view, const Domain::Box::BoxEntryModel& entry);
    // The experience window comes from the level table; the party marker from partySet.
    static void Fill(const Monster& view, const Domain::Box::BoxEntryModel& entry,
                     const Domain::Monster::SynthesisReinforceData& levels, bool partySet);
    static void Fill(const Item& view, const Domain::Box::BoxEntryModel& entry);

    // The level-experience window of a level: the cumulative experience at which it starts
    // and at which the next one starts (0 at the table's end or without rows).
    static void GetLevelUpExp(const Domain::Monster::SynthesisReinforceData& table, int blockType,
                              int level, int rarity, int& startExp, int& endExp);
    static void SetMonsterExpData(const Monster& view, int start, int end, int now);
    static void SetMonsterAttack(const Monster& view, int attack);
    // The attribute's name, and its icon placed left of it by the name's length.
    static void SetAttribute(int value, eng::ui::Label* label, eng::ui::Sprite* icon);
    static void SetAttributeImage(int value, int fontSize, int length, eng::ui::Sprite* image);
    static std::string GetFavoriteSprite(bool favorite) { return favorite ? kLockOn : kLockOff; }
    // The lock icon by its state, pixel-perfect.
    static void SetFavoriteSprite(eng::ui::Sprite* sprite, bool favorite);
    // The sheet's lock button icon, drawn twice its pixel size.
    static void ShowLock(eng::ui::Sprite* sprite, bool locked);

    // The sheet an entry shows by its kind (hero 0, monster 1, item 2; no entry the monster's),
    // current for an entry of no kind; and that sheet shown alone.
    static int SheetOf(const Domain::Box::BoxEntryModel* entry, int current);
    static void ShowOnly(const std::vector<eng::Ref<eng::GameObject>>& sheets, int index);
};

}  // namespace Qel::UI
