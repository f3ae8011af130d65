// The error dialog: buttons from the flag row and the settle rules, the message per code,
// fades that keep the buttons dead, touch switched off while shown, and what each button does.
#include "ApiTestSupport.h"
#include "engine/InputGate.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiComponents.h"

namespace apitest {
namespace {

using Qel::API::View::ApiViewDialog;
using BT = ApiViewDialog::ButtonType;
using Qel::API::Response::ResultBase;

// What the dialog says for a code the error-code table does not know.
constexpr const char* kDefaultMessage =
    "サーバーとの通信に失敗しました。\n通信環境を確認してください。";

class ApiViewTest : public ApiFixture {
protected:
    ApiViewDialog& Shown(const std::string& code, const std::string& extraJson = "") {
        ResultBase r;
        r.code = code;
        if (!extraJson.empty()) {
            auto e = Qel::JsonMapper::ToObject<ResultBase>(extraJson);
            EXPECT_TRUE(e.ok());
            r = *e;
        }
        view_->DisplayApiErrorDialog(&r);
        h_.Step(5);  // past the fade-in
        return Dialog();
    }
};

TEST_F(ApiViewTest, ButtonRowsAndSettleRules) {
    const struct {
        const char* row;
        const char* storeUrl;
        BT left;
        BT right;
    } cases[] = {
        {"|0||1|1|", "", BT::Retry, BT::Close},  // the built-in row of "0001"
        {"|1|1|", "", BT::Title, BT::Retry},     // and of every other code
        {"0|0|0|1", "", BT::Title, BT::None},    // a lone Store without a page is Title
        {"0|0|0|1", "https://s", BT::Store, BT::None},
        {"1|0|1", "", BT::Title, BT::Close},
        {"0|0|0|0|0|1|1", "", BT::HomePage, BT::AppEnd},
        {"||0||||1|", "", BT::Retry, BT::None},        // empty items are no positions
        {"1|0|0|1", "", BT::Title, BT::None},          // Store became Title: equal, right goes
        {"", "", BT::Title, BT::None},                 // nothing set: a single Title
        {"0|0|0|0|0|0|0|1", "", BT::Title, BT::None},  // past AppEnd: no such button, so Title
        {"0|1|0|0|0|0|0|0|1", "", BT::Retry, BT::None},
        {"0|x|1", "", BT::Close, BT::None},  // not a number reads as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto& d = Dialog();
        d.Initialize();
        d.SetStoreUrl(c.storeUrl);
        d.Display("1234", "m", c.row);
        EXPECT_EQ(d.LeftType(), c.left);
        EXPECT_EQ(d.RightType(), c.right);
    }
}

TEST_F(ApiViewTest, MessagePerCode) {
    ASSERT_TRUE(tables_.LoadMasterCsvErrorCode(
        "errorCode,dialogMessage,buttonType\n1234,所持数が上限です\\n確認してください,|0|0|1|\n"));
    EXPECT_EQ(Shown("1234").Text(), "所持数が上限です\n確認してください\n[1234]");
    EXPECT_EQ(Dialog().LeftType(), BT::Close);
    // A code the table lacks: the default message and a single Title button.
    EXPECT_EQ(Shown("4321").Text(), std::string(kDefaultMessage) + "\n[4321]");
    EXPECT_EQ(Dialog().LeftType(), BT::Title);
    EXPECT_EQ(Dialog().RightType(), BT::None);
    EXPECT_EQ(
        Shown("9000", R"({"code":"9000","resultMessage":"ただいまメンテナンス中です"})").Text(),
        "ただいまメンテナンス中です\n[9000]");
    view_->DisplayApiErrorDialog(nullptr);
    EXPECT_NE(Dialog().Text().find("[9900]"), std::string::npos);
    // The store page of "0018" stays for later dialogs.
    Shown("0018", R"({"code":"0018","androidStoreUrlVersionUp":"https://store.test/a"})");
    Shown("4321");
    EXPECT_EQ(Dialog().StoreUrl(), "https://store.test/a");
}

TEST_F(ApiViewTest, FadesKeepButtonsDeadAndTouchOff) {
    int retries = 0;
    view_->DisplayApiErrorDialogByErrorCode(
        "0001", [&] { ++retries; }, nullptr, nullptr);
    auto& d = Dialog();
    using eng::InputGate;
    EXPECT_FALSE(InputGate::IsOpen(InputGate::kPolling));
    EXPECT_FALSE(InputGate::IsOpen(InputGate::kMenuButtons));
    for (int frame = 1; frame <= 5; ++frame) {
        d.OnButtonRetry();  // dead while fading in
        h_.Step();
        EXPECT_EQ(d.IsFading(), frame < 5) << frame;
    }
    EXPECT_FLOAT_EQ(d.Alpha(), 1.f);
    EXPECT_EQ(retries, 0);
    d.OnButtonRetry();
    EXPECT_EQ(retries, 1);
    d.OnButtonRetry();  // dead while fading out
    EXPECT_EQ(retries, 1);
    const float expected[] = {0.7f, 0.4f, 0.1f, 0.f};
    for (float a : expected) {
        EXPECT_FALSE(InputGate::IsOpen(InputGate::kPolling));
        EXPECT_TRUE(InputGate::IsOpen(InputGate::kMenuButtons));  // released by the hide
        h_.Step();
        EXPECT_NEAR(d.Alpha(), a, 1e-4);
    }
    EXPECT_FALSE(d.IsShown());
    EXPECT_TRUE(InputGate::IsOpen());
}

TEST_F(ApiViewTest, EachButtonsEffect) {
    const struct {
        const char* row;
        std::function<void(ApiViewDialog&)> press;
        bool staysShown;
        std::function<void(const HookLog&)> check;
    } cases[] = {
        {"1", [](ApiViewDialog& d) { d.OnButtonTitle(); }, false,
         [](const HookLog& l) { EXPECT_EQ(l.scenes, std::vector<std::string>{"Title"}); }},
        {"0|0|1", [](ApiViewDialog& d) { d.OnButtonClose(); }, false,
         [](const HookLog& l) { EXPECT_EQ(l.reloads, 1); }},
        {"0|0|0|1", [](ApiViewDialog& d) { d.OnButtonStore(); }, false,
         [](const HookLog& l) {
             EXPECT_EQ(l.urls, std::vector<std::string>{"https://store.test/a"});
         }},
        {"0|0|0|0|1", [](ApiViewDialog& d) { d.OnButtonSupport(); }, true,
         [](const HookLog& l) { EXPECT_EQ(l.urls.size(), 1u); }},
        {"0|0|0|0|0|1", [](ApiViewDialog& d) { d.OnButtonHomePage(); }, true,
         [](const HookLog& l) { EXPECT_EQ(l.urls.size(), 1u); }},
        {"0|0|0|0|0|0|1", [](ApiViewDialog& d) { d.OnButtonAppEnd(); }, false,
         [](const HookLog& l) { EXPECT_EQ(l.quits, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        hooks_ = HookLog{};
        auto& d = Dialog();
        d.Initialize();
        d.SetStoreUrl("https://store.test/a");
        d.Display("1234", "", c.row);
        h_.Step(5);
        c.press(d);
        h_.Step(5);
        EXPECT_EQ(d.IsShown(), c.staysShown);
        c.check(hooks_);
        d.Hide();
        h_.Step(5);
    }
}

// Installed callbacks run once and go together; the request dialog never runs the asset
// loader's callbacks.
TEST_F(ApiViewTest, CallbacksOfTheAssetLoader) {
    int retries = 0, closes = 0;
    view_->DisplayApiErrorDialogByErrorCode(
        "0001", [&] { ++retries; }, nullptr, [&] { ++closes; });
    h_.Step(5);
    Dialog().OnButtonRetry();
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(peer_.SeenRequests().empty());  // the loader's retry, not a request retry
    h_.Step(5);
    view_->DisplayApiErrorDialogByErrorCode(
        "0001", [&] { ++retries; }, nullptr, [&] { ++closes; });
    h_.Step(5);
    Dialog().OnButtonClose();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hooks_.reloads, 0);
    h_.Step(5);
    // Afterwards nothing is left: Close of the next dialog reloads the scene.
    view_->DisplayApiErrorDialogByErrorCode(
        "0001", [&] { ++retries; }, nullptr, nullptr);
    ResultBase r;
    r.code = "0001";
    view_->DisplayApiErrorDialog(&r);
    h_.Step(5);
    Dialog().OnButtonRetry();
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace apitest

namespace apitest {
namespace {

// The dialog built from its layout: what a person sees and presses.
TEST_F(ApiViewTest, LayoutShowsTextAndCaptionsAndButtonsAct) {
    eng::ui::RegisterUiComponents();
    eng::Destroy(view_->gameObject());
    h_.Step();
    auto* view = Qel::API::View::ApiView::CreateDefault();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view, view_);
    view->DisplayApiErrorDialogByErrorCode("0001", nullptr, nullptr, nullptr);
    h_.Step(5);
    auto* body = eng::GameObject::FindByPath("ApiView/Dialog/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(body->GetComponent<eng::ui::Panel>()->Alpha(), 1.f);
    auto text = [](const char* path) {
        auto* go = eng::GameObject::FindByPath(path);
        auto* label = go ? go->GetComponent<eng::ui::Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    };
    EXPECT_EQ(text("ApiView/Dialog/Body/Text"), std::string(kDefaultMessage) + "\n[0001]");
    EXPECT_EQ(text("ApiView/Dialog/Body/ButtonLeft/Label"), "リトライ");
    EXPECT_EQ(text("ApiView/Dialog/Body/ButtonRight/Label"), "閉じる");

    ASSERT_TRUE(tables_.LoadMasterCsvErrorCode(
        "errorCode,dialogMessage,buttonType\n9900,読めません,|1|\n"));
    view->DisplayApiErrorDialog(nullptr);  // one button: Title
    h_.Step(5);
    EXPECT_EQ(text("ApiView/Dialog/Body/Text"), "読めません\n[9900]");
    EXPECT_EQ(text("ApiView/Dialog/Body/ButtonLeft/Label"), "タイトルへ");
    EXPECT_FALSE(eng::GameObject::FindByPath("ApiView/Dialog/Body/ButtonRight")->ActiveSelf());
    eng::GameObject::FindByPath("ApiView/Dialog/Body/ButtonLeft")
        ->GetComponent<eng::ui::Button>()
        ->OnClick();
    h_.Step(5);
    EXPECT_EQ(hooks_.scenes, std::vector<std::string>{"Title"});
    EXPECT_FALSE(body->ActiveInHierarchy());
}

}  // namespace
}  // namespace apitest
