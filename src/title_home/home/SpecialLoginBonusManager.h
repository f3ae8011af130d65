// A special (campaign) login bonus, made by the home from its template: the chosen entry's
// type, title, day count and item, its own clip and treasure look, received with
// special_loginbonus_get for its loginBonusSeq.
#pragma once

#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "title_home/home/LoginBonusBase.h"

namespace Qel {

class SpecialLoginBonusManager final : public LoginBonusBase {
public:
    using SpecialLoginBonusResponse = API::Response::Home::SpecialLoginBonusResponse;
    static constexpr const char* kTemplate = "Prefab/UI/LoginBonus/SpecialLoginBonusManager";
    static constexpr const char* kPlayAnimationPrefix = "SpecialLoginBonus_";

    // "item_open_" + type + 0 for a closed box, 1 for an open one.
    static std::string GetTreasureSpriteName(int treasureType, bool isClose);

    // Shows entry responseIndex of the home's list; nothing when there is no such entry.
    bool SetItemData(const std::vector<SpecialLoginBonusResponse>& responses, int responseIndex);
    int ResponseIndex() const { return _responseIndex; }

    static void DescribeProperties(eng::PropertyTable& t);

protected:
    void ConnectLoginBonusGet() override;
    void OnReceived() override;

private:
    eng::Ref<eng::ui::Sprite> _boxEventSprite;
    eng::Ref<eng::ui::Label> _loginTypeNameLabel;
    eng::Ref<eng::ui::Label> _loginTitleNameLabel;
    eng::Ref<eng::ui::Label> _loginDaysLabel;
    eng::Ref<eng::ui::Label> _itemNameLabel;
    eng::Ref<eng::ui::Label> _itemNumLabel;
    eng::Ref<eng::ui::Sprite> _closeTreasureSprite;
    eng::Ref<eng::ui::Sprite> _openTreasureSprite;
    int _responseIndex = -1;
    int _loginBonusSeq = 0;
};

}  // namespace Qel
