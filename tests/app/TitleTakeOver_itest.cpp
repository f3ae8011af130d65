// The title's account takeover against the local game server: its pages with their back key,
// the fields' cuts and masks, a refused code and a lost answer behind the error dialog, and
// the restart at the version check that follows a success.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Sprite.h"
#include "support/FrameCapture.h"
#include "title_home/title/Title.h"
#include "title_home/title/TitleUserTakeOver.h"
#include "ui/MenuButton.h"

namespace {

using Qel::Title;
using Qel::TitleUserTakeOver;
using Page = TitleUserTakeOver::State;
constexpr const char* kOverCamera = "OverUIRoot/Camera/";

class TitleTakeOverTest : public apptest::HomePanelFixture {
protected:
    TitleUserTakeOver* Panel() { return TakeOverPanel(); }
    ::testing::AssertionResult Settled(Page page) { return TakeOverSettled(page); }
    void Type(const char* field, const std::string& text) { TypeTakeOver(field, text); }
    std::string Field(const char* field) {
        const Qel::MenuButton* button = Panel()->Button(field);
        EXPECT_NE(button, nullptr) << field;
        return button ? button->GetText() : std::string();
    }
};

TEST_F(TitleTakeOverTest, PagesBackKeyFieldsAndTheDialogRoad) {
    ASSERT_TRUE(ReachTitle());
    ASSERT_TRUE(h.Tap(std::string(kOverCamera) + "TitleSprite/TakeOverBtn"));
    ASSERT_TRUE(Settled(Page::StoneCheck));
    EXPECT_EQ(TitleRoot()->GetState(), Title::State::TakeOverWait);
    // The back key on the first page moves on to the entry page.
    h.PressBack();
    ASSERT_TRUE(Settled(Page::Password));
    EXPECT_EQ(Field("PasswordPanel/CodeBtn"), Text(TextID::PASS_CODE_INPUT));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), Text(TextID::PASSWORD_INPUT));
    EXPECT_FALSE(
        h.IsActive(std::string(kOverCamera) + "TitleUserTakeOver/PasswordPanel/DownSubLabel"));

    // Yes with a field empty only sounds.
    Panel()->Button("PasswordPanel/YesBtn")->OnClick();
    h.Step(3);
    EXPECT_EQ(Panel()->GetState(), Page::Password);

    // Both fields keep 16 of 20 characters; the password shows one "*" per character.
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/CodeBtn", "12345678901234567890"));
    EXPECT_EQ(Field("PasswordPanel/CodeBtn"), "1234567890123456");
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", "abcde"));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), "*****");
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", ""));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), Text(TextID::PASSWORD_INPUT));
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", "abcdefghijklmnopqrst"));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), std::string(16, '*'));

    // The back key on the entry page cancels: the title screen again, its back key the
    // app-end dialog.
    h.PressBack();
    ASSERT_TRUE(Await([&] { return TitleRoot()->GetState() == Title::State::TitleWait; },
                      "title screen back"));
    EXPECT_EQ(Panel()->GetState(), Page::ErrorEnd);
    h.PressBack();
    ASSERT_TRUE(Await([&] { return TitleRoot()->GetState() == Title::State::AppEnd; }, "app end"));
    h.PressBack();
    ASSERT_TRUE(Await([&] { return TitleRoot()->GetState() == Title::State::TitleWait; },
                      "app end closed"));
    ASSERT_TRUE(Await([&] { return !TitleRoot()->IsAppEndFading(); }, "app end faded"));

    // The notice's Cancel leaves before anything is entered.
    ASSERT_TRUE(h.Tap(std::string(kOverCamera) + "TitleSprite/TakeOverBtn"));
    ASSERT_TRUE(Settled(Page::StoneCheck));
    EXPECT_EQ(Field("StoneCheckPanel/CancelBtn"), "キャンセル");
    ASSERT_TRUE(h.Tap(std::string(kOverCamera) + "TitleUserTakeOver/StoneCheckPanel/CancelBtn"));
    ASSERT_TRUE(Await([&] { return TitleRoot()->GetState() == Title::State::TitleWait; },
                      "title screen after the cancel"));
    EXPECT_EQ(Panel()->GetState(), Page::ErrorEnd);

    // A second opening starts on the first page with empty fields.
    ASSERT_TRUE(h.Tap(std::string(kOverCamera) + "TitleSprite/TakeOverBtn"));
    ASSERT_TRUE(Settled(Page::StoneCheck));
    EXPECT_GT(Panel()->PageAlpha("StoneCheckPanel"), 0.99f);
    EXPECT_LT(Panel()->PageAlpha("PasswordPanel"), 0.01f);
    EXPECT_EQ(Field("PasswordPanel/CodeBtn"), Text(TextID::PASS_CODE_INPUT));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), Text(TextID::PASSWORD_INPUT));
    Panel()->Button("StoneCheckPanel/Button")->OnClick();
    ASSERT_TRUE(Settled(Page::Password));

    // A code the server does not know: the connecting page stays behind the error dialog.
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/CodeBtn", "12345678"));
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    Panel()->Button("PasswordPanel/YesBtn")->OnClick();
    ASSERT_TRUE(Await([&] { return DialogShown(); }, "refused"));
    const std::string uid = Qel::GlobalVariable::Instance()->GetPlayerUID();
    EXPECT_EQ(Bodies("transfer_code_verify").back(),
              R"({"uid":")" + uid + R"(","passward":"abcdefgh","transfercode":"12345678"})");
    ASSERT_TRUE(Await([&] { return !Panel()->IsFading(); }, "connecting page"));
    h.Step(10);
    EXPECT_EQ(Panel()->GetState(), Page::Connecting);
    EXPECT_GT(Panel()->PageAlpha("ConnectingPanel"), 0.99f);
    ASSERT_NE(Panel()->Musume(), nullptr);
    EXPECT_TRUE(h.IsActive(std::string(kOverCamera) + "TitleUserTakeOver/ConnectingPanel/Musume"));

    // The refusal's only button, Close, enters the title again, where the player starts over.
    ASSERT_TRUE(h.TapErrorDialog("閉じる"));
    ASSERT_TRUE(Await(
        [&] {
            auto* button = h.Find(std::string(kOverCamera) + "TitleSprite/TakeOverBtn");
            auto* menu = button ? button->GetComponent<Qel::MenuButton>() : nullptr;
            return TitleRoot() && TitleRoot()->GetState() == Title::State::TitleWait &&
                   Qel::FadeTask::Instance()->isShow() && menu && menu->IsEnableTouch();
        },
        "the title screen again"));

    // Accepted, but the answer is lost once: Retry reaches the complete page, whose button
    // starts the title again at the version check.
    ASSERT_TRUE(h.Tap(std::string(kOverCamera) + "TitleSprite/TakeOverBtn"));
    ASSERT_TRUE(Settled(Page::StoneCheck));
    Panel()->Button("StoneCheckPanel/Button")->OnClick();
    ASSERT_TRUE(Settled(Page::Password));
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/CodeBtn", "12345678"));
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    server->Control("POST", "answers", {{"path", "transfer_code_verify"}, {"data", nullptr}});
    server->Control("POST", "faults", {{"path", "transfer_code_verify"}, {"kind", "drop"}});
    Panel()->Button("PasswordPanel/YesBtn")->OnClick();
    ASSERT_TRUE(Await([&] { return Sent("transfer_code_verify") >= 2; }, "dropped"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Settled(Page::Complete));
    server->ClearLog();
    auto* background = h.Find("UI Root/Camera/TitleSprite")->GetComponent<eng::ui::TextureWidget>();
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->GetTexture(), nullptr);
    h.PressBack();
    ASSERT_TRUE(Await(
        [&] {
            return TitleRoot()->GetState() == Title::State::VersionDownload ||
                   TitleRoot()->GetState() == Title::State::Download;
        },
        "version check again"));
    // The second download runs over a cleared screen, not the old title picture.
    EXPECT_EQ(background->GetTexture(), nullptr);
    ASSERT_TRUE(Await([&] { return TitleRoot()->GetState() == Title::State::TitleWait; },
                      "title screen after the takeover"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"check_version", "login"}));
    server->Control("POST", "answers/clear", {{"path", "transfer_code_verify"}});
}

}  // namespace

namespace {

// A headless frame of the takeover's entry page over the title, the password as stars.
TEST_F(TitleTakeOverTest, TheEntryPageIsDrawnOverTheTitle) {
    ASSERT_TRUE(ReachTitle());
    qeltest::FrameCapture frame(h);
    const std::string field =
        std::string(kOverCamera) + "TitleUserTakeOver/PasswordPanel/PasswordBtn";
    ASSERT_TRUE(frame.Capture());
    const eng::Color titleAtField = frame.At(*h.ScreenPointOf(field));
    ASSERT_TRUE(OpenTakeOver());
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/CodeBtn", "12345678"));
    ASSERT_NO_FATAL_FAILURE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    h.Step(5);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(root / "takeover-password.png"));
    EXPECT_GT(Panel()->PageAlpha("PasswordPanel"), 0.99f);
    EXPECT_EQ(Field("PasswordPanel/CodeBtn"), "12345678");
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), "********");
    const eng::Color drawn = frame.At(*h.ScreenPointOf(field));
    EXPECT_TRUE(qeltest::Differs(drawn, titleAtField))
        << "the field over the title: " << qeltest::Rgb(drawn);
}

}  // namespace
