/*
 * Shows the day's item on the login bonus panel and sends the request that collects it.
 * SetItemData fills labels and picture and starts the animation; the request's outcome goes on to
 * EndApi or EndApiFailed, and OnReceived clears the home's login bonus flag.
 */
#include "title_home/home/LoginBonusManager.h"

#include "api/ApiController.h"
#include "api/messages/MessageGetters.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/MainMenu.h"

namespace Qel {

void LoginBonusManager::DescribeProperties(eng::PropertyTable& t) {
    LoginBonusBase::DescribeProperties(t);
    t.Ref("loginNumLabel", &LoginBonusManager::_loginNumLabel);
    t.Ref("itemStateTitleLabel", &LoginBonusManager::_itemStateTitleLabel);
    t.Ref("itemStateNumLabel", &LoginBonusManager::_itemStateNumLabel);
}

void LoginBonusManager::SetItemData(const LoginBonusItem& item) {
    namespace Get = API::Get;
    if (eng::GameObject* anim = _animationObject.Get()) anim->SetActive(true);
    const int kind = Get::Int(item.itemkind);
    const int itemId = Get::Int(item.itemid);
    // A missing day or num leaves only the text around it: day "3" gives "～ 3日目～", no day gives "～
    // 日目～".
    SetLabel(_loginNumLabel, "～ " + item.day.value_or("") + "日目～");
    SetLabel(_itemStateTitleLabel, Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(
                                       static_cast<ItemKindID>(kind), itemId));
    SetLabel(_itemStateNumLabel, "× " + item.num.value_or(""));
    ShowItemPicture(kind, itemId);
    SetPlayAnimation(kPlayAnimation);
}

void LoginBonusManager::ConnectLoginBonusGet() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    // Both callbacks hold this Ref instead of a bare this and ask it again when the answer comes,
    // so an answer that finds no manager does nothing.
    eng::Ref<LoginBonusManager> self(this);
    ApiController::Send<ApiKind::No::LoginbonusGet>(
        [self](auto& response) {
            if (LoginBonusManager* m = self.Get())
                m->EndApi(response.playerinfo ? &*response.playerinfo : nullptr);
        },
        [self] {
            if (LoginBonusManager* m = self.Get()) m->EndApiFailed();
        });
}

void LoginBonusManager::OnReceived() {
    if (MainMenu* home = Home()) home->ClearLoginBonusFlag();
}

}  // namespace Qel
