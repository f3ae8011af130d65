// One hero of a stage on the party choice (and the event party screens): the hero's
// picture tinted by whether it was met, its attribute, level and name, the boss marker and,
// where the screen has one, the reward icon.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectPanels.h"

namespace eng {
class Texture;
}
namespace eng::ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

using StageHeroInfo = API::Response::Dungeon::StageHeroInfo;

class PartyHeroItem final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/WorldMap/PartyHeroItem";

    // The level as the label shows it: two leading spaces below 10 keep the digits aligned.
    static std::string LevelText(int level);

    void SetData(const StageHeroInfo& info, bool isBoss);
    // info may be null: an unmet hero.
    void SetData(int heroId, const StageHeroInfo* info, bool isRewardHero, bool isBoss);
    void SetRewardIconTexture(std::shared_ptr<eng::Texture> texture);
    void Display();

    int HeroId = 0;
    eng::Ref<eng::ui::TextureWidget> _iconTexture;
    eng::Ref<eng::ui::Sprite> _attrSprite;
    eng::Ref<eng::ui::Label> _lvLabel;
    eng::Ref<eng::ui::Label> _nameLabel;
    eng::Ref<eng::GameObject> _bossObject;
    eng::Ref<eng::ui::TextureWidget> _rewardIconTexture;

    static void DescribeProperties(eng::PropertyTable& t);
};

}  // namespace Qel
