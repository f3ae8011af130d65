// The transport against a scripted peer on 127.0.0.1: what the form carries, when an answer
// still counts and when it is a time-out, transport failures, and the in-flight count.
#include "ApiTestSupport.h"

namespace apitest {
namespace {

using Qel::API::NetworkManager;
using Qel::API::Controller::ApiController;
using Qel::API::Controller::ApiKind;
using Qel::API::Response::ResultBase;
using No = ApiKind::No;

// Tests here queue answers on the scripted peer and advance the client by frame steps. An Answer
// whose last field is true stays held until peer_.Release(), so a test chooses the step in which
// the answer can first be seen.
class TransportTest : public ApiFixture {};

TEST_F(TransportTest, FormFieldsInOrderPerKind) {
    gv_->SetPlayerGUID("guid-stored");
    gv_->SetServerSID(std::string("sid-1"));
    // The text is 13 + 600 + 2 = 615 bytes, which goes out with comp "1"; the 13-byte registration
    // body stays at comp "0".
    const std::string longJson = R"({"zublogin":")" + std::string(600, 'a') + "\"}";

    ASSERT_TRUE(ApiController::SendApi(No::CheckVersion, std::nullopt, nullptr, true));
    ASSERT_TRUE(ApiController::SendApi(No::Regist, std::string("guid-fresh"),
                                       std::string(R"({"sName":"x"})"), nullptr, true));
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, longJson, nullptr, true));
    ASSERT_TRUE(ApiController::SendApi(No::BoxConfirm, std::nullopt, nullptr, true));
    // Waiting for the in-flight requests as well as the four arrivals keeps a transfer from
    // running on past the checks.
    ASSERT_TRUE(StepUntil(
        [&] { return peer_.SeenRequests().size() == 4 && !NetworkManager::IsConnecting(); }));

    std::map<std::string, Seen> by;
    // Keyed by path, the checks do not depend on the order in which the four requests arrive. This
    // works because each kind is sent once.
    for (auto& s : peer_.SeenRequests()) by[s.path] = s;
    using V = std::vector<std::string>;
    const struct {
        const char* path;
        V names;
        const char* uid;
        const char* comp;
        // Null stands for longJson, which is built at run time and so cannot be a literal in this
        // table.
        const char* json;
    } cases[] = {
        // No session id for the version check, nor data when no payload is given.
        {"check_version", V{"uid", "cipher", "comp", "version"}, "guid-stored", "0", "<absent>"},
        // The registration carries the fresh GUID, not the stored one.
        {"regist", V{"uid", "cipher", "comp", "version", "data"}, "guid-fresh", "0",
         R"({"sName":"x"})"},
        {"home_data", V{"uid", "sid", "cipher", "comp", "version", "data"}, "guid-stored", "1",
         nullptr},
        {"box_confirm", V{"uid", "sid", "cipher", "comp", "version"}, "guid-stored", "0",
         "<absent>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Stops before by[] below, which would insert an empty request for a path that never
        // arrived.
        ASSERT_TRUE(by.count(c.path));
        const Seen& s = by[c.path];
        EXPECT_EQ(s.Names(), c.names);
        EXPECT_EQ(s.Field("uid"), c.uid);
        EXPECT_EQ(s.Field("cipher"), "1");
        EXPECT_EQ(s.Field("comp"), c.comp);
        EXPECT_EQ(s.Field("version"), "1000004");
        // The null test comes first because a std::string must not be built from a null pointer.
        // Json() gives the plain text even for the request sent with comp "1".
        EXPECT_EQ(s.Json(), c.json ? std::string(c.json) : longJson);
        if (s.Field("sid") != "<absent>") {
            EXPECT_EQ(s.Field("sid"), "sid-1");
        }
    }
}

// Some HTTP clients announce a large POST body with "Expect: 100-continue" and hold the body back
// until the server agrees, which costs a round trip.
TEST_F(TransportTest, NoExpectHeaderOnALargeBody) {
    std::string big = "{\"zublogin\":\"";
    uint32_t x = 12345;
    for (int i = 0; i < 6000; ++i) {
        x = x * 1103515245u + 12345u;  // no pattern for the compressor to find
        // The upper bits are used because the low bits of such a generator repeat after short
        // cycles. The fixed seed gives the same body on every run.
        big += static_cast<char>('a' + (x >> 16) % 26);
    }
    big += "\"}";
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, big, nullptr, true));
    ASSERT_TRUE(StepUntil([&] { return !peer_.SeenRequests().empty(); }));
    // Guards the test itself: the data field must still be large after compression, or the missing
    // header would prove nothing.
    EXPECT_GT(peer_.SeenRequests()[0].Field("data").size(), 1024u);
    EXPECT_FALSE(peer_.SeenRequests()[0].hasExpect);
}

// An answer that is complete when the request takes its 900th step is delivered; one that
// is first seen in step 901 is a time-out.
TEST_F(TransportTest, AnswerInStep900IsDeliveredAndInStep901TimesOut) {
    for (int answerStep : {900, 901}) {
        SCOPED_TRACE(answerStep);
        // Held, so the number of steps taken before Release() alone decides between delivery and
        // time-out.
        peer_.Queue("box_confirm", Answer{200, Envelope("0000"), true});
        int calls = 0;
        ResultBase* got = nullptr;
        std::shared_ptr<ConnectionInfo> info;
        info = nm_->ConnectApi("box_confirm", std::string("u"), std::nullopt, std::nullopt, false,
                               [&](ConnectionInfo& i) {
                                   ++calls;
                                   // The cast 1 is only a non-null mark for "no error" and must
                                   // never be dereferenced.
                                   got = i.IsError() ? nullptr : reinterpret_cast<ResultBase*>(1);
                               });
        ASSERT_EQ(info->iTime, 1);  // the first step ran inside the call
        // One step is already taken, so for 900 this adds 898 and iTime stands at 899; for 901 it
        // adds 899 and iTime stands at 900.
        h_.Step(answerStep - 2);
        ASSERT_EQ(info->iTime, answerStep - 1);
        peer_.Release();
        // Waits for the transfer without stepping frames, so the answer is complete before the
        // deciding step begins.
        ASSERT_TRUE(WaitTransfer(*info));
        h_.Step();
        // The first step is the deciding one; the extra step shows that the callback does not run
        // a second time.
        h_.Step();
        EXPECT_EQ(calls, 1);
        if (answerStep == 900) {
            EXPECT_FALSE(info->IsError());
            EXPECT_NE(got, nullptr);
        } else {
            EXPECT_TRUE(info->IsError());
            // On a time-out the download text is an envelope made by the client, although the
            // peer's complete "0000" answer had come in by then.
            auto env = Qel::JsonMapper::ToObject<ResultBase>(info->GetDownloadText());
            ASSERT_TRUE(env.ok());
            EXPECT_EQ(env->result, "TimeOut");
            EXPECT_EQ(env->code, "0001");
            EXPECT_FALSE(env->data);
        }
    }
}

TEST_F(TransportTest, TimeOutReachesTheCallerAsDialogAndNothing) {
    peer_.Queue("home_data", Answer{200, Envelope("0000"), true});
    int calls = 0;
    // Starts non-null so that the null seen at the end must have been written by the callback.
    ResultBase* got = reinterpret_cast<ResultBase*>(1);
    ASSERT_TRUE(ApiController::SendApi(
        No::HomeData, std::string("{}"),
        [&](ResultBase* r) {
            ++calls;
            got = r;
        },
        true));
    // With the step taken inside SendApi this makes 900, the last step in which an answer would
    // still count. The next one is step 901 and ends the request.
    h_.Step(899);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(NetworkManager::IsConnecting());
    h_.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(NetworkManager::IsConnecting());
    EXPECT_TRUE(Dialog().IsDisplay());
    EXPECT_NE(Dialog().Text().find("[0001]"), std::string::npos);
    // Let go only after the checks, so the answer cannot be what ended the request.
    peer_.Release();
}

TEST_F(TransportTest, HttpErrorsBecomeTheClientEnvelope) {
    // The body "boom" is no envelope, so the code shown in the dialog has to come from the client.
    // The caller gets one callback with null.
    peer_.Queue("home_data", Answer{500, "boom", false});
    int calls = 0;
    ResultBase* got = reinterpret_cast<ResultBase*>(1);
    ASSERT_TRUE(ApiController::SendApi(
        No::HomeData, std::string("{}"),
        [&](ResultBase* r) {
            ++calls;
            got = r;
        },
        true));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    // Without the error-code table, "0001" offers Retry and Close.
    EXPECT_NE(Dialog().Text().find("[0001]"), std::string::npos);
    EXPECT_EQ(Dialog().LeftType(), Qel::API::View::ApiViewDialog::ButtonType::Retry);
    EXPECT_EQ(Dialog().RightType(), Qel::API::View::ApiViewDialog::ButtonType::Close);
}

TEST_F(TransportTest, ConnectionRefusedIsATransportError) {
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused at once and no time-out is needed.
    Qel::Plugins::ServerClass::SetServerList(TestServers("http://127.0.0.1:1/api/"));
    auto info = nm_->Connect("home_data", std::string("u"), std::nullopt, std::nullopt, false);
    // No callback is given here; the returned info is polled until it ends.
    ASSERT_TRUE(StepUntil([&] { return info->IsEnd(); }));
    EXPECT_TRUE(info->IsError());
    auto env = Qel::JsonMapper::ToObject<ResultBase>(info->GetDownloadText());
    ASSERT_TRUE(env.ok());
    EXPECT_EQ(env->code, "0001");
    // Only required to be non-empty, unlike the fixed "TimeOut" text of a request that ran out of
    // steps.
    EXPECT_FALSE(env->result.value_or("").empty());
}

// Touch must stay off until the last request has ended, not the first.
TEST_F(TransportTest, InFlightCountsEveryRequest) {
    // Only box_confirm is held, so the first end must be that of home_data, and the count goes 2,
    // 1, 0 in a known order.
    peer_.Queue("box_confirm", Answer{200, Envelope("0000"), true});
    int ends = 0;
    ASSERT_TRUE(ApiController::SendApi(
        No::HomeData, std::string("{}"), [&](ResultBase*) { ++ends; }, true));
    ASSERT_TRUE(ApiController::SendApi(
        No::BoxConfirm, std::nullopt, [&](ResultBase*) { ++ends; }, true));
    EXPECT_EQ(NetworkManager::InFlightCount(), 2);
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }));
    EXPECT_EQ(NetworkManager::InFlightCount(), 1);
    EXPECT_TRUE(NetworkManager::IsConnecting());
    peer_.Release();
    ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
    EXPECT_EQ(NetworkManager::InFlightCount(), 0);
}

// A large answer is read on a worker; an answer that comes in behind it waits, so callbacks
// keep the order of the requests.
TEST_F(TransportTest, ALargeAnswerIsReadAsideAndALaterAnswerWaitsForIt) {
    peer_.Queue("home_data",
                Answer{200, Envelope("0000", LargePayload(R"({"a":1})", 2 * 1024 * 1024)), true});
    peer_.Queue("box_confirm", Answer{200, Envelope("0000"), true});
    std::vector<std::string> order;
    // Shared by both requests, so the list shows the order in which their callbacks ran.
    auto record = [&](ConnectionInfo& i) { order.push_back(i.apiName); };
    auto large =
        nm_->ConnectApi("home_data", std::string("u"), std::nullopt, std::nullopt, false, record);
    auto small =
        nm_->ConnectApi("box_confirm", std::string("u"), std::nullopt, std::nullopt, false, record);
    // One release for each of the two held answers.
    peer_.Release();
    peer_.Release();
    // Both transfers finish before another frame step. The small answer is therefore ready while
    // the large one still has to be read, and the order below can only come from the waiting.
    ASSERT_TRUE(WaitTransfer(*large));
    ASSERT_TRUE(WaitTransfer(*small));
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"home_data", "box_confirm"}));
    // A set reader marks an answer that was handed to a worker; the small one must do without.
    EXPECT_TRUE(large->reader) << "the large answer was read on the frame thread";
    EXPECT_FALSE(small->reader);
    EXPECT_FALSE(large->IsError());
    EXPECT_EQ(NetworkManager::InFlightCount(), 0);
}

}  // namespace
}  // namespace apitest
