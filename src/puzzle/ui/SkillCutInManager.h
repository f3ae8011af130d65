// The one player of the monster skill cut-in. It keeps each level's cut-in picture as it
// arrives, prepares the cut-in of a level (picture, background, colours, name plate) and
// plays it in its own per-frame update, so the cut-in runs while the battle waits on it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
class PropertyTable;
class Texture;
}  // namespace eng

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;
class PuzzleSkillCutIn;

class SkillCutInManager : public eng::Component {
public:
    enum class State { Wait = 0, Start, Update, End };
    enum SkillBlockType { Level1 = 0, Level2, Level3, Level4, Level5, Max };
    static constexpr const char* kBackgroundPath = "UI/Animation/SkillCutIn/Background/";

    // The name plate of a skill's client text: its sprite and the name's colour.
    struct NamePlate {
        const char* sprite;
        eng::Color color;
    };
    static std::optional<NamePlate> NamePlateOf(std::string_view clientText);
    // The background resource of a level (0 to 4).
    static std::string BackgroundOf(int blockType);
    static eng::Color EffectColorOf(int blockType);

    // The scene's player, found on first use; logs "SkillCutInManager Instance Error" and
    // answers null when the scene has none.
    static SkillCutInManager* Instance();
    static void DescribeProperties(eng::PropertyTable& t);

    void Awake() override;
    void Update() override;

    // Loads the level's cut-in picture of the monster into its slot when it arrives.
    void SetTextureList(int blockType, int monsterId);
    // A level's picture has arrived.
    void EntryTexture(int blockType, std::shared_ptr<eng::Texture> texture);
    // Prepares the level's cut-in and starts it; eType (the monster's class) picks nothing.
    void Initialize(int eType, int blockType);
    bool IsPlaying() const { return m_eState != State::Wait; }
    State GetState() const { return m_eState; }
    PuzzleSkillCutIn* CutIn() const { return _skillCutIn.Get(); }
    const std::shared_ptr<eng::Texture>& Picture(int blockType) const;

private:
    void Bind();

    eng::Ref<PuzzleSerializeFieldManager> _puzzleSerializeFieldManager;
    eng::Ref<PuzzleSkillCutIn> _skillCutIn;
    int _blockType = -1;
    State m_eState = State::Wait;
    eng::Ref<eng::GameObject> m_pGameObj;
    std::array<std::shared_ptr<eng::Texture>, Max> m_pTextureList;
    // Bumped by every request, so a picture of a monster no longer asked for is dropped.
    std::array<int, Max> _requests{};
};

}  // namespace Qel::Puzzle
