// The daily login bonus on "LoginBonusPanel": today's item with its day and count, received
// with loginbonus_get when the mine's box is tapped.
#pragma once

#include "api/messages/HomeMessages.h"
#include "title_home/home/LoginBonusBase.h"

namespace Qel {

class LoginBonusManager final : public LoginBonusBase {
public:
    using LoginBonusItem = API::Response::Home::LoginBonusItem;
    static constexpr const char* kPlayAnimation = "LoginBonus";

    // Labels and pictures of the day's item; itemkind and itemid that are no numbers read 0.
    void SetItemData(const LoginBonusItem& item);

    static void DescribeProperties(eng::PropertyTable& t);

protected:
    void ConnectLoginBonusGet() override;
    void OnReceived() override;

private:
    eng::Ref<eng::ui::Label> _loginNumLabel;
    eng::Ref<eng::ui::Label> _itemStateTitleLabel;
    eng::Ref<eng::ui::Label> _itemStateNumLabel;
};

}  // namespace Qel
