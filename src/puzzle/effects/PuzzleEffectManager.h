// The scene's registry of effect templates and of the named groups their clones live
// under: loaded once at scene start beneath the board panel's effect layer, it hands out
// clones by effect type. It keeps no pool; the owners of effects keep their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;

enum class EffectType : int {
    Slide = 0,
    Scrap = 1,
    BlockBlink = 2,
    BlockBright = 3,
    BlockChange = 4,
    Twinkle = 5,
    Union = 6,
    ComboLabel = 7,
    LogoEffect = 8,
    ActiveSkill = 9,
    BlockBarrier = 10,
    Max = 11,
};

class PuzzleEffectManager : public eng::Component {
public:
    struct EffectItem {
        EffectType m_eType;
        eng::Ref<eng::GameObject> m_pObject;
    };
    struct EffectGroup {
        std::string m_strName;
        eng::Ref<eng::GameObject> m_pObject;
    };

    // The template resource of a type; empty for Max.
    static const char* TemplateOf(EffectType type);
    // The group GetEffect parents clones of a type under; empty for Slide and Scrap.
    static const char* GroupOf(EffectType type);

    // The scene's manager, found on first use and kept; when the scene has none, logs
    // "PuzzleEffectManager Instance Error" and answers null.
    static PuzzleEffectManager* Instance();

    // Under the scene references' effect layer.
    void Initialize();
    // Under the given layer (a board built without the battle scene).
    void Initialize(eng::GameObject* parent);
    eng::GameObject* GetEffectGroup(std::string_view name);
    // The template, or a fresh clone of it; null when no template has that type.
    eng::GameObject* GetEffectObject(EffectType type, bool clone);
    // An active clone under its group, for BlockBlink to BlockBarrier; null otherwise.
    eng::GameObject* GetEffect(EffectType type);
    eng::GameObject* GetEffectBaseObject() const { return m_pParentObject.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<PuzzleSerializeFieldManager> _puzzleSerializeFieldManager;
    std::vector<EffectItem> m_pEffectItemList;
    std::vector<EffectGroup> m_pEffectGroupList;
    eng::Ref<eng::GameObject> m_pParentObject;
};

}  // namespace Qel::Puzzle
