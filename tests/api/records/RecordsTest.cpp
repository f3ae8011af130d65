/*
 * Checks the getters that turn the text fields of LoginUserInfo into numbers, flags and names,
 * then the exact JSON of two session requests and the reading of a login response. The getter test
 * starts from a parsed record and goes on to a default one, which it alters step by step, so the
 * order of those lines matters.
 */
#include <gtest/gtest.h>

#include "api/packing/JsonMapper.h"
#include "api/records/LoginUserInfo.h"
#include "api/records/SessionRecords.h"

namespace {

using Qel::JsonMapper;
using Qel::API::ResponseParam::LoginUserInfo;

TEST(LoginUserInfo, Getters) {
    auto info = JsonMapper::ToObject<LoginUserInfo>(
        R"({"axelv":"3","exp_next":"99","power":"-5","axe":" 12 ","boxfull":"2",)"
        R"("subtutorial":"0101","maintutorial":"19","noticecnt":"x"})");
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_EQ(info->GetPickIcon(), "pickel_03");
    EXPECT_EQ(info->GetPickSmallIcon(), "PickelSmall_03");
    // One is added to the stored 99. An absent value counts as 0 and gives 1.
    EXPECT_EQ(info->GetExpNext(), 100u);
    // A negative number gives 0 and does not wrap to 4294967291.
    EXPECT_EQ(info->GetPower(), 0u);
    EXPECT_EQ(info->GetAxe(), 12u);
    EXPECT_TRUE(info->IsBoxFull());
    // One flag for each character of "0101", so the length follows the text.
    EXPECT_EQ(info->GetSubTutorialState(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(info->GetMainTutorialState(), 19);
    EXPECT_EQ(info->GetNoticeNum(), 0);

    LoginUserInfo empty;
    EXPECT_EQ(empty.GetPickIcon(), "pickel_00");
    EXPECT_EQ(empty.GetExpNext(), 1u);
    EXPECT_TRUE(empty.GetSubTutorialState().empty());
    EXPECT_FALSE(empty.GetMainTutorialState());
    empty.maintutorial = "x";
    EXPECT_FALSE(empty.GetMainTutorialState());
    empty.axelv = "12";
    EXPECT_EQ(empty.GetPickIcon(), "pickel_12");
    // The largest 32-bit value: adding one wraps to 0.
    empty.exp_next = "4294967295";
    EXPECT_EQ(empty.GetExpNext(), 0u);

    empty.SetPlayerName("破壊神 Maou");
    EXPECT_EQ(empty.GetPlayerName(), "破壊神 Maou");
    // The getter cannot decode this, so it returns an empty name and not the raw text.
    empty.name = "%%%";
    EXPECT_EQ(empty.GetPlayerName(), "");
}

TEST(SessionRecords, LoginBodyAndHomeRequestText) {
    Qel::API::Request::Login::LoginApiRequest login;
    login.pushdeviceid = "";
    login.snsid = "";
    login.language = "1";
    login.appversion = 1000004;
    EXPECT_EQ(JsonMapper::ToJson(login),
              R"({"pushdeviceid":"","snsid":"","language":"1","appversion":1000004})");
    // An unset optional is sent as null, which differs from the empty strings above; the plain
    // integer is sent as 0.
    EXPECT_EQ(JsonMapper::ToJson(Qel::API::Request::Login::LoginApiRequest{}),
              R"({"pushdeviceid":null,"snsid":null,"language":null,"appversion":0})");
    Qel::API::Request::Home::HomeDataApiRequest home;
    home.zublogin = "0";
    EXPECT_EQ(JsonMapper::ToJson(home), R"({"zublogin":"0"})");

    auto r = JsonMapper::ToObject<Qel::API::Response::Login::LoginApiResponse>(
        R"({"sid":"s","uid":"u","pid":"12","time":"5250082658427387904","freezeTime":"",)"
        R"("offsetSec":30,"showStoreReview":1,"unknown":"x"})");
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->pid, "12");
    EXPECT_EQ(r->offsetSec, 30);
    EXPECT_EQ(r->freezeTime, "");
    EXPECT_FALSE(r->from.has_value());
    // offsetSec is numeric, so quoting it fails the whole read, although pid and time are
    // themselves quoted.
    EXPECT_FALSE(
        (JsonMapper::ToObject<Qel::API::Response::Login::LoginApiResponse>(R"({"offsetSec":"30"})"))
            .ok());
}

}  // namespace
