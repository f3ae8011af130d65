// Passive-skill icons. The panel beside the battle board keeps one row per kind of passive
// effect on the field, in the order the kinds first appear; icons of a kind stack in its
// row, slightly offset, except for three kinds that show once. The view shows one monster's
// passive effects on a fixed row of slots, in ascending effect-id order.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Grid;
class Sprite;
}  // namespace eng::ui

namespace Qel {

// One row of the panel: its icon objects in the order added.
class PassiveSkillIconGroup : public eng::Component {
public:
    void AddIcon(eng::GameObject* icon);
    void DeleteIcon();
    int GetIconNum() const { return static_cast<int>(_iconList.size()); }

private:
    std::vector<eng::Ref<eng::GameObject>> _iconList;
};

class PassiveSkillIconPanel : public eng::Component {
public:
    enum class IconType {
        Skill_01 = 0,
        Skill_02,
        Skill_03,
        Skill_04,
        Skill_05,
        Skill_06,
        Skill_07,
        Skill_08,
        Skill_09,
        Max
    };
    static constexpr const char* kIconTemplate = "Prefab/UI/PassiveSkillIcon";

    // What the kinds and icons are decided by: a block level's passive effect time and
    // value of an effect id, and the icon name of an effect. The domain's skill tables by
    // default.
    struct Lookup {
        std::function<float(int block, std::string_view id)> effectTime;
        std::function<float(int block, std::string_view id)> effectValue;
        std::function<std::string(std::string_view id, int block)> iconName;
    };

    PassiveSkillIconPanel() = default;
    PassiveSkillIconPanel(const PassiveSkillIconPanel&) = delete;
    PassiveSkillIconPanel& operator=(const PassiveSkillIconPanel&) = delete;

    void Initialize();
    IconType GetIconType(std::string_view id, int block) const;
    bool IsContains(std::string_view id, int block) const;
    bool CreateIcon(std::string_view id, int block);
    eng::GameObject* CreateIconParent(IconType eType);
    void DeleteIcon(std::string_view id, int block);
    int GetIconNum() const;
    static bool IsStack(IconType eType);
    static std::string TypeName(IconType eType);
    void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }

    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::GameObject> _skillIconPanal;
    eng::Ref<eng::ui::Grid> _skillIconPanalGrid;

private:
    void AddIcon(PassiveSkillIconGroup& row, std::string_view id, int block);
    void EnableGrid();
    float EffectTime(int block, std::string_view id) const;
    float EffectValue(int block, std::string_view id) const;
    std::string IconName(std::string_view id, int block) const;

    std::map<IconType, eng::Ref<PassiveSkillIconGroup>> m_pIconTypeList;
    Lookup lookup_;
};

class PassiveSkillIconView : public eng::Component {
public:
    // A monster's passive skill and that skill's effects; the domain's entities by default.
    struct Source {
        std::function<int(int monsterId)> passiveSkillId;
        std::function<int(int skillId, int slot)> effectId;
        std::function<float(int skillId)> effectTime;
        std::function<float(int skillId, int slot)> effectValue;
        std::function<std::string(std::string_view id, float value)> iconName;
    };

    PassiveSkillIconView() = default;
    PassiveSkillIconView(const PassiveSkillIconView&) = delete;
    PassiveSkillIconView& operator=(const PassiveSkillIconView&) = delete;

    void EntrySkillIconSprite(std::vector<eng::ui::Sprite*> sprites);
    // Shows the monster's passive-skill icons. Slots not entered by hand are the sprites
    // under the view's object; an object with none gets `slots` sprites in a row, so every
    // screen places the view as one object with its depth.
    void SetSkillIcon(int monsterId);
    void EntryEffectId(int effectId);
    void SetSource(Source source) { source_ = std::move(source); }
    const std::vector<int>& Ids() const { return _ids; }

    static void DescribeProperties(eng::PropertyTable& t);

    int slots = 3;
    float spacing = 34.f;
    float iconSize = 30.f;
    float depth = 6.f;
    std::string atlas = "Atlas/PuzzlePause";

private:
    void EnsureSlots();

    std::vector<eng::Ref<eng::ui::Sprite>> _skillIconSprites;
    std::vector<int> _ids;
    std::map<int, int> _indexes;
    Source source_;
};

}  // namespace Qel
