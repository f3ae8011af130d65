/*
 * Fills the special login bonus window from one entry of the home's list and claims that entry
 * from the server. SetItemData has to come first: it stores the entry's index and sequence number
 * along with the visible texts and pictures. ConnectLoginBonusGet sends that sequence number and
 * passes the outcome to the base class, and OnReceived returns the index to the home so it can
 * close the right entry.
 */
#include "title_home/home/SpecialLoginBonusManager.h"

#include "api/ApiController.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/MainMenu.h"

namespace Qel {

// Adds this class's widget references to those of the base, whose own must be described too. The
// strings are lookup names, so renaming a member does not require changing them.
void SpecialLoginBonusManager::DescribeProperties(eng::PropertyTable& t) {
    LoginBonusBase::DescribeProperties(t);
    t.Ref("boxEventSprite", &SpecialLoginBonusManager::_boxEventSprite);
    t.Ref("loginTypeNameLabel", &SpecialLoginBonusManager::_loginTypeNameLabel);
    t.Ref("loginTitleNameLabel", &SpecialLoginBonusManager::_loginTitleNameLabel);
    t.Ref("loginDaysLabel", &SpecialLoginBonusManager::_loginDaysLabel);
    t.Ref("itemNameLabel", &SpecialLoginBonusManager::_itemNameLabel);
    t.Ref("itemNumLabel", &SpecialLoginBonusManager::_itemNumLabel);
    t.Ref("closeTreasureSprite", &SpecialLoginBonusManager::_closeTreasureSprite);
    t.Ref("openTreasureSprite", &SpecialLoginBonusManager::_openTreasureSprite);
}

// The type and the state digit are joined without a separator: type 3 gives "item_open_30" closed
// and "item_open_31" open.
std::string SpecialLoginBonusManager::GetTreasureSpriteName(int treasureType, bool isClose) {
    return "item_open_" + std::to_string(treasureType) + (isClose ? "0" : "1");
}

bool SpecialLoginBonusManager::SetItemData(const std::vector<SpecialLoginBonusResponse>& responses,
                                           int responseIndex) {
    // Rejected before anything is stored, so a bad index leaves the earlier entry and its widgets
    // as they were.
    if (responseIndex < 0 || responseIndex >= static_cast<int>(responses.size())) return false;
    const SpecialLoginBonusResponse& r = responses[static_cast<size_t>(responseIndex)];
    _responseIndex = responseIndex;
    _loginBonusSeq = r.loginBonusSeq;
    SetLabel(_loginTypeNameLabel, r.typeName.value_or(""));
    SetLabel(_loginTitleNameLabel, r.titleName.value_or(""));
    SetLabel(_loginDaysLabel, "～ " + std::to_string(r.loginCount) + "日目～");
    SetLabel(_itemNameLabel, r.itemName.value_or(""));
    SetLabel(_itemNumLabel, "× " + std::to_string(r.itemNum));
    // Only the value 1 means closed; any other number gives the open look.
    const std::string look = GetTreasureSpriteName(r.treasureType, r.isClose == 1);
    // Both treasure sprites get the same look, while the event box below is always drawn closed.
    // For type 2 with isClose 0 they show "item_open_21" and the box "item_open_20".
    for (const auto& sprite : {_closeTreasureSprite, _openTreasureSprite})
        if (eng::ui::Sprite* s = sprite.Get()) s->SetSpriteName(look);
    if (eng::ui::Sprite* box = _boxEventSprite.Get())
        box->SetSpriteName(GetTreasureSpriteName(r.treasureType, true));
    ShowItemPicture(r.itemKind, r.itemID);
    // The entry picks its own clip: animationType 3 plays "SpecialLoginBonus_3".
    SetPlayAnimation(kPlayAnimationPrefix + std::to_string(r.animationType));
    return true;
}

void SpecialLoginBonusManager::ConnectLoginBonusGet() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    API::Request::Home::SpecialLoginBonusGetRequestParam request;
    request.loginBonusSeq = _loginBonusSeq;
    // The callbacks hold a checked reference instead of this, as the window may be gone when the
    // answer comes; they then do nothing.
    eng::Ref<SpecialLoginBonusManager> self(this);
    ApiController::Send<ApiKind::No::SpecialLoginbonusGet>(
        request,
        [self](auto& response) {
            // The player info is optional in the answer, and its absence is passed on as null. The
            // pointer leads into the response, so it should not be kept after the call.
            if (SpecialLoginBonusManager* m = self.Get())
                m->EndApi(response.playerinfo ? &*response.playerinfo : nullptr);
        },
        [self] {
            if (SpecialLoginBonusManager* m = self.Get()) m->EndApiFailed();
        });
}

void SpecialLoginBonusManager::OnReceived() {
    // The index is the entry's place in the list given to SetItemData, or -1 if none was ever set.
    if (MainMenu* home = Home()) home->CloseSpecialLoginBonus(_responseIndex);
}

}  // namespace Qel
