// The room's parameter sheet: one thing in detail over the current screen. Its monster face
// shows two cards side by side (before and after, the after card's numbers coloured where
// they differ) or one card alone; the member change confirmation fills its cards the same way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Qel::Domain::Box {
class BoxEntryModel;
}
namespace Qel {
class PassiveSkillIconView;
}

namespace Qel::Room {

// The widgets of one monster card and the plain numbers it last showed.
struct ItemObjects {
    eng::Ref<eng::ui::TextureWidget> monsterTexture;
    eng::Ref<eng::ui::Sprite> monsterBG;
    eng::Ref<eng::ui::Sprite> nameBG;
    eng::Ref<eng::ui::Label> name;
    eng::Ref<eng::ui::Label> cost;
    eng::Ref<eng::ui::Label> attack;
    eng::Ref<eng::ui::Label> levellimit;
    eng::Ref<eng::ui::Label> skillname;
    eng::Ref<eng::ui::Label> skilllevel;
    eng::Ref<eng::ui::Label> pskillname;
    eng::Ref<eng::ui::Label> pskilllevel;
    eng::Ref<PassiveSkillIconView> passiveSkillIconView;
    // Only the comparison cards have one.
    eng::Ref<eng::GameObject> skillline;
    // The party cards' own widgets: attribute, stars, turn count and the two skill rows.
    eng::Ref<eng::ui::Sprite> attribute;
    std::vector<eng::GameObject*> starList;
    eng::Ref<eng::ui::Label> skillturn;
    eng::Ref<eng::GameObject> skilllevelFix;
    eng::Ref<eng::GameObject> skillturnFix;
    std::string level;
    std::string limit;
    std::string boxseq;
    std::string partyno;
    std::string orderno;

    // Binds the widgets under a card root; a missing child leaves its widget null. The
    // separator line is the child at linePath (none when null).
    void Bind(eng::GameObject* root, const char* linePath);
};

// The widgets of the hero face.
struct ParameterHeroObjects {
    eng::Ref<eng::ui::TextureWidget> imageTexture;
    eng::Ref<eng::ui::Label> name;
    eng::Ref<eng::ui::Label> rare;
    eng::Ref<eng::ui::Label> level;
    eng::Ref<eng::ui::Label> type;
    eng::Ref<eng::ui::Label> explain;
    eng::Ref<eng::ui::Label> haveCount;
};

// The widgets of the item (bait) face.
struct ParameterItemObjects {
    std::vector<eng::Ref<eng::GameObject>> m_goStarList;
    eng::Ref<eng::ui::TextureWidget> imageTexture;
    eng::Ref<eng::ui::Label> name;
    eng::Ref<eng::ui::Label> explain;
    eng::Ref<eng::ui::Label> haveCount;
};

class MaouRoomParameter {
public:
    enum class ParameterType { Monster = 0, Hero = 1, Item = 2, Max = 3 };
    enum class MonsterParameter { MonsterCompare = 0, MonsterSolo = 1, Max = 2 };
    enum class ParameterCompare { Befor = 0, After = 1, Max = 2 };

    // The numbers a monster card shows.
    struct ParameterData {
        std::string boxseq;
        std::string bgspritename;
        std::string name;
        std::string skillname;
        std::string pskillname;
        int cost = 0;
        int attack = 0;
        int level = 0;
        int levellimit = 0;
        int skilllevel = 0;
        int pskilllevel = 0;
    };

    // What the hero face shows of a hero material.
    struct HeroParameter {
        int id = 0;
        std::string type;  // the hero's type text
        std::string name;
        std::string rare;
        int level = 0;  // the level it needs
        std::string appearance;
    };
    // What the after card shows of an evolution destination.
    struct EvolveParameter {
        int id = 0;
        std::string name;
        std::string skillname;
        std::string pskillname;
        int cost = 0;
        int level = 0;
        int skilllevel = 0;
        int pskilllevel = 0;
    };
    // What the item face shows of a bait material.
    struct ItemParameter {
        int id = 0;
        std::string name;
        std::string explain;
    };

    MaouRoomParameter() = default;
    virtual ~MaouRoomParameter() = default;
    MaouRoomParameter(const MaouRoomParameter&) = delete;
    MaouRoomParameter& operator=(const MaouRoomParameter&) = delete;

    // Binds the faces, views and cards under the sheet's panel object.
    void StartInitialize(eng::GameObject* baseObj);
    // Hides the three faces, then shows `type`.
    void ChangeTypeDisplay(ParameterType type);

    // Fills comparison card `compare` from a box entry, compared with the before card.
    void SetMonsterItemObjects(ParameterCompare compare, const Domain::Box::BoxEntryModel& box,
                               bool coloring);
    // Fills the after card with an evolution destination, coloured against the before card:
    // it keeps the base's name plate and level limit, its attack is its first level's.
    void SetEvolveMonsterItemObjects(const EvolveParameter& evolve);
    // Fills the single card from a box entry, uncoloured.
    void SetComposeMonsterItemObjects(const Domain::Box::BoxEntryModel& box);

    // The hero face; `haveCount` is how many of that hero the box holds, favourites not counted.
    void SetHeroObject(const HeroParameter& hero, int haveCount);
    // The item face, never with stars; `haveCount` as for heroes.
    void SetItemObject(const ItemParameter& item, int haveCount);
    // "n 所持" in yellow, or in red when none is held.
    static std::string HaveCountText(int haveCount);

    // Fills `setItem` with `p`, its numbers compared with what `prevItem` shows.
    static void SetItemObjects(ItemObjects& setItem, const ItemObjects& prevItem,
                               const ParameterData& p, bool coloring, int id);
    // The text of one number: coloured against the reference text when colouring and the
    // two differ (higher cyan, lower red; `revers` swaps them), plain otherwise. A reference
    // text that is not a number, or is empty, reads as 0; `substr` skips a prefix first.
    static std::string CompareValue(const std::string& prevText, int next, bool coloring,
                                    int substr, bool revers);
    // The card's numbers from a box entry.
    static ParameterData FromBox(const Domain::Box::BoxEntryModel& box);

    ItemObjects& CompareObject(ParameterCompare c) { return m_CioCompareList[Index(c)]; }
    ItemObjects& SoloObject() { return m_CIOMonsterSolo; }
    const ParameterHeroObjects& HeroObjects() const { return m_phoHero; }
    const ParameterItemObjects& ItemFaceObjects() const { return m_pioItem; }
    eng::GameObject* Face(ParameterType t) const { return m_goType[Index(t)].Get(); }
    eng::GameObject* View(MonsterParameter v) const { return m_goParameter[Index(v)].Get(); }
    // The sheet's close button ("Close"), null when it has none.
    eng::GameObject* CloseButton() const { return m_mrcClose.Get(); }

private:
    template <class E>
    static size_t Index(E e) {
        return static_cast<size_t>(e);
    }
    void ShowMonsterView(MonsterParameter view);

    ItemObjects m_CIOMonsterSolo;
    std::array<ItemObjects, 2> m_CioCompareList;
    std::array<eng::Ref<eng::GameObject>, 3> m_goType;
    std::array<eng::Ref<eng::GameObject>, 2> m_goParameter;
    ParameterHeroObjects m_phoHero;
    ParameterItemObjects m_pioItem;
    eng::Ref<eng::GameObject> m_mrcClose;
};

}  // namespace Qel::Room
