// The level-5 delete animation over the board, a component of the object the battle makes
// once: the level-5 monster's picture played by the object's clip when a level-5 group
// goes. Its update runs with the engine's frames; a start while it plays is ignored.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class PropertyTable;
class Texture;
namespace ui {
class ClipPlayer;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Puzzle {

class BlockLevel5DeleteAnim : public eng::Component {
public:
    static constexpr const char* kClip = "BlockDeleteAnim";
    enum class State { None = 0, Update = 1, End = 2 };

    // Hidden and stopped, showing the monster's picture.
    void Initialize(int monsterId, std::shared_ptr<eng::Texture> texture = nullptr);
    // Only when idle: shows the object and plays the clip once.
    void StartAnimation();
    void Update() override;

    bool IsInitialized() const { return m_bInitialize; }
    int MonsterId() const { return monsterId_; }
    int Initializations() const { return initializations_; }
    int Starts() const { return starts_; }
    State GetState() const { return m_eState; }
    eng::ui::TextureWidget* Picture() const { return _texture.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::TextureWidget> _texture;
    eng::Ref<eng::GameObject> m_pGameObj;
    eng::Ref<eng::ui::ClipPlayer> m_pAnimation;
    bool m_bInitialize = false;
    State m_eState = State::None;
    int monsterId_ = -1;
    int initializations_ = 0;
    int starts_ = 0;
};

}  // namespace Qel::Puzzle
