// The monster skill cut-in's widgets: the level's background, the monster's picture (and its
// white flash copy), the dark common ground, the coloured effect and the skill's name plate.
// Its clip player plays the cut-in; the cut-in player prepares and shows it.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng
namespace eng::ui {
class ClipPlayer;
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel::Puzzle {

class PuzzleSkillCutIn : public eng::Component {
public:
    static constexpr const char* kCutInClip = "SkillCutIn";
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::TextureWidget> Background, Monster, WhiteMonster, CmnBg;
    eng::Ref<eng::ui::Sprite> Effect, NameBackground;
    eng::Ref<eng::GameObject> NameObj00;
    eng::Ref<eng::ui::Label> NameItem00;
    eng::Ref<eng::ui::ClipPlayer> Animation;
};

}  // namespace Qel::Puzzle
