// Envelopes, result codes and the presenter: what the callback receives and which dialog
// opens for each kind of answer; the asset-version rule; the per-request binding of
// callbacks; the silent re-login and its limits; the retry history.
#include "ApiTestSupport.h"
#include "api/AnswerReader.h"
#include "api/SessionResponses.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/StageMessages.h"

namespace apitest {
namespace {

using Qel::API::NetworkManager;
using Qel::API::Controller::ApiController;
using Qel::API::Controller::ApiKind;
using Qel::API::Response::LoginResponse;
using Qel::API::Response::ResultBase;
using No = ApiKind::No;

// Scripts the answers of a test peer by path, sends through ApiController and steps frames until
// the callback or dialog arrives. Answers queued under one path are used in order, and a path with
// nothing queued still gets a successful answer, which several tests rely on for their second
// send. An answer whose last member is true is held back until Release, which lets a test choose
// the order in which overlapping requests finish. Loops over cases close the dialog at the end of
// each round, since one peer and one dialog serve the whole test.
const std::string kLoginPayload =
    R"({"sid":"sid-new","uid":"user-9","pid":"123456","time":"5249891727363686400","offsetSec":0})";

// What one callback saw. The calls add up when the same Outcome serves several sends or a retry,
// so tests wait for 1 and then for 2.
struct Outcome {
    int calls = 0;
    bool gotResponse = false;
    std::string className;
    std::string code;
};

class PresenterTest : public ApiFixture {
protected:
    // The callback holds a reference to the Outcome, which must therefore outlive the request and
    // its retries. A null response counts as a call but leaves className and code as they were.
    Qel::API::Controller::ApiCallback Record(Outcome& o) {
        return [&o](ResultBase* r) {
            ++o.calls;
            o.gotResponse = r != nullptr;
            if (r) {
                o.className = std::string(r->ClassName());
                o.code = r->CodeText();
            }
        };
    }
    // Takes what stands between the last '[' and the final character: "x\n[0003]" gives "0003".
    // The result is "" both for a hidden dialog and for one without a bracket, so "" in a case
    // table means that no code is shown.
    std::string ShownCode() {
        const std::string& t = Dialog().Text();
        auto open = t.rfind('[');
        return Dialog().IsDisplay() && open != std::string::npos
                   ? t.substr(open + 1, t.size() - open - 2)
                   : "";
    }
};

// The same envelope can be a success for one kind and a failure for another: code "0000" without
// data satisfies PartyMemberChange, which needs just the envelope, but ends in "9900" for Login,
// which needs a payload.
TEST_F(PresenterTest, AnswersAndWhatTheCallerGets) {
    const struct {
        const char* name;
        No kind;
        Answer answer;
        bool gotResponse;
        const char* dialog;  // "" : none
    } cases[] = {
        {"typed, compressed payload",
         No::Login,
         {200, Envelope("0000", kLoginPayload, true)},
         true,
         ""},
        {"typed kind without data", No::Login, {200, Envelope("0000")}, false, "9900"},
        {"envelope kind without data", No::PartyMemberChange, {200, Envelope("0000")}, true, ""},
        {"unreadable body", No::PartyMemberChange, {200, "<html>busy</html>"}, false, "9900"},
        {"payload of the wrong shape",
         No::Login,
         {200, Envelope("0000", R"({"offsetSec":"x"})")},
         false,
         "9900"},
        {"server error code", No::PartyMemberChange, {200, Envelope("1234")}, false, "1234"},
        {"payload under a wrong key",
         No::Login,
         {200,
          R"({"result":"OK","code":"0000","data":"AAAAAAAAAAAAAAAAAAAAAA==","cipher":1,"comp":0})"},
         false,
         "9900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The peer finds its answer by path, so the kind is turned into its request name first.
        peer_.Queue(std::string(*Qel::API::Controller::ApiName::GetName(c.kind)), c.answer);
        Outcome o;
        ASSERT_TRUE(ApiController::SendApi(c.kind, std::string("{}"), Record(o), true));
        ASSERT_TRUE(StepUntil([&] { return o.calls > 0; }));
        // Two more steps give a second callback the chance to show up before the count is checked.
        h_.Step(2);
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.gotResponse, c.gotResponse);
        EXPECT_EQ(ShownCode(), c.dialog);
        // Clears the dialog between cases; without this a case that expects "" could read the code
        // of the one before.
        Dialog().Initialize();
        Dialog().Hide();
        h_.Step(5);
    }
}

// Exactly one of the two callbacks runs. The failure callback has no argument, so a missing
// payload and a server code look the same to the caller and differ just in the dialog.
TEST_F(PresenterTest, TypedSendDeliversThePayloadOrTheFailureOnce) {
    const struct {
        const char* name;
        std::string envelope;
        const char* sid;  // nullptr: the failure callback runs instead
    } cases[] = {
        {"answer", Envelope("0000", kLoginPayload, true), "sid-new"},
        {"answer without its payload", Envelope("0000"), nullptr},
        {"server error code", Envelope("1234"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer_.Queue("login", c.envelope);
        int answers = 0, failures = 0;
        std::string sid;
        Qel::API::Request::Login::LoginApiRequest request;
        request.language = "1";
        ASSERT_TRUE(ApiController::Send<No::Login>(
            request,
            [&](LoginResponse& r) {
                ++answers;
                sid = r.sid.value_or("");
            },
            [&] { ++failures; }));
        // The sum ends the wait whichever callback runs, so a wrong choice shows up in the counts
        // below and not as a time-out.
        ASSERT_TRUE(StepUntil([&] { return answers + failures > 0; }));
        h_.Step(5);
        EXPECT_EQ(answers, c.sid ? 1 : 0);
        EXPECT_EQ(failures, c.sid ? 0 : 1);
        if (c.sid) {
            EXPECT_EQ(sid, c.sid);
        }
        // The typed send goes through the request entry: it is in the history, with its body.
        ASSERT_FALSE(ApiController::RetryHistory().empty());
        EXPECT_EQ(ApiController::RetryHistory().back()->ApiKindNo, No::Login);
        // Members left unset are still written, as null or as 0, and in a fixed order; of the
        // four, language is the one the test filled in.
        EXPECT_EQ(peer_.SeenRequests().back().Json(), R"({"pushdeviceid":null,"snsid":null,)"
                                                      R"("language":"1","appversion":0})");
        Dialog().Initialize();
        Dialog().Hide();
        h_.Step(5);
    }
}

// A retry must go through the typed wrapper again and not just resend bytes: the first answer
// reaches the failure callback, the second the typed one with "3".
TEST_F(PresenterTest, RetryOfATypedSendReachesItsTypedCallback) {
    peer_.Queue("home_data", Envelope("1234"));
    peer_.Queue("home_data", Envelope("0000", R"({"presentcnt":"3"})"));
    int failures = 0;
    std::vector<std::string> answers;
    Qel::API::Request::Home::HomeDataApiRequest request;
    request.zublogin = "0";
    ASSERT_TRUE(ApiController::Send<No::HomeData>(
        request,
        [&](Qel::API::Response::Home::HomeDataApiResponse& r) {
            answers.push_back(r.presentcnt.value_or(""));
        },
        [&] { ++failures; }));
    ASSERT_TRUE(StepUntil([&] { return failures > 0; }));
    // Hides the dialog without using its buttons, so that the retry below is the one resend.
    Dialog().Hide();
    h_.Step(5);
    // Index 0 is the newest entry of the history, here the one request sent.
    ApiController::RetrySendApi(0);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    h_.Step(5);
    // Still 1 after the retry: the success did not also run the failure callback.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(answers, std::vector<std::string>{"3"});
    const auto seen = peer_.SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Json(), seen[0].Json());
}

// Read on a worker or in the frame, an answer reaches the caller the same way: the payload
// in the typed response, a server code or an unreadable payload as a dialog and nothing.
TEST_F(PresenterTest, LargeAnswersReachTheCallerAsSmallOnesDo) {
    const struct {
        const char* name;
        std::string body;
        std::string sid;     // "" : no response
        const char* dialog;  // "" : none
    } cases[] = {
        {"typed payload", Envelope("0000", LargePayload(kLoginPayload), true), "sid-new", ""},
        {"server error code", Envelope("1234", LargePayload(kLoginPayload)), "", "1234"},
        {"payload of the wrong shape", Envelope("0000", LargePayload(R"({"offsetSec":"x"})")), "",
         "9900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the test itself: a body under the threshold would take the small-answer path and
        // the case would prove nothing about large ones.
        ASSERT_GE(c.body.size(), Qel::API::AnswerReader::kThresholdBytes);
        peer_.Queue("login", c.body);
        int calls = 0;
        std::string sid;
        // Both callbacks raise the same counter, so one call in total is expected; an empty sid
        // then tells the failure from the answer.
        ASSERT_TRUE(ApiController::Send<No::Login>(
            Qel::API::Request::Login::LoginApiRequest{},
            [&](LoginResponse& r) {
                ++calls;
                sid = r.sid.value_or("");
            },
            [&] { ++calls; }));
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        h_.Step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sid, c.sid);
        EXPECT_EQ(ShownCode(), c.dialog);
        Dialog().Initialize();
        Dialog().Hide();
        h_.Step(5);
    }
}

TEST_F(PresenterTest, ServerMessageAndStorePage) {
    peer_.Queue("box_confirm",
                Envelope("9000", std::nullopt, false, R"(,"resultMessage":"メンテナンス中です")"));
    // Shared by both sends, hence the wait for a second call further down.
    Outcome o;
    ASSERT_TRUE(ApiController::SendApi(No::BoxConfirm, std::nullopt, Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls > 0; }));
    // The server's message comes first, then a line break and the code in brackets, which is the
    // layout ShownCode depends on.
    EXPECT_EQ(Dialog().Text(), "メンテナンス中です\n[9000]");

    peer_.Queue("box_confirm", Envelope("0018", std::nullopt, false,
                                        R"(,"androidStoreUrlVersionUp":"https://store.test/app")"));
    ASSERT_TRUE(ApiController::SendApi(No::BoxConfirm, std::nullopt, Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls > 1; }));
    EXPECT_EQ(Dialog().StoreUrl(), "https://store.test/app");
}

// The held version is not replaced on a mismatch: every later answer fails too until the
// Title button clears it.
TEST_F(PresenterTest, AssetVersionRule) {
    // Empty at first: the first answer that carries a version sets it, and the test reads the
    // result straight from this variable.
    std::optional<std::string> held;
    UseAssetVersion(held);
    // Queues one successful envelope with the extra fields given and returns what the callback
    // saw. The six steps let the dialog settle before the caller reads its code.
    auto send = [&](const std::string& extra) {
        peer_.Queue("box_confirm", Envelope("0000", std::nullopt, false, extra));
        Outcome o;
        EXPECT_TRUE(ApiController::SendApi(No::BoxConfirm, std::nullopt, Record(o), true));
        EXPECT_TRUE(StepUntil([&] { return o.calls > 0; }));
        h_.Step(6);
        return o;
    };
    EXPECT_TRUE(send(R"(,"assetVersion":"7")").gotResponse);
    EXPECT_EQ(held, "7");
    EXPECT_TRUE(send("").gotResponse);  // no version: no test
    EXPECT_TRUE(send(R"(,"assetVersion":"7")").gotResponse);

    Outcome changed = send(R"(,"assetVersion":"8")");
    EXPECT_FALSE(changed.gotResponse);
    EXPECT_EQ(ShownCode(), "0003");
    EXPECT_EQ(held, "7");
    // The same "8" fails a second time. Had the first mismatch replaced the held "7", this answer
    // would have passed.
    EXPECT_FALSE(send(R"(,"assetVersion":"8")").gotResponse);
    EXPECT_EQ(ShownCode(), "0003");
    // The version change wins over any code.
    peer_.Queue("box_confirm", Envelope("1234", std::nullopt, false, R"(,"assetVersion":"8")"));
    Outcome o;
    ASSERT_TRUE(ApiController::SendApi(No::BoxConfirm, std::nullopt, Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls > 0; }));
    // The answer carried "1234" as well as the changed version, so the version is tested before
    // the code is acted on.
    EXPECT_EQ(ShownCode(), "0003");

    // Title clears the held version; the next answer sets it anew.
    h_.Step(6);
    Dialog().OnButtonTitle();
    EXPECT_EQ(hooks_.clearCaching, 1);
    EXPECT_EQ(hooks_.scenes, std::vector<std::string>{"Title"});
    h_.Step(6);
    // The version refused twice above is now accepted, since nothing is held to compare it with.
    EXPECT_TRUE(send(R"(,"assetVersion":"8")").gotResponse);
    EXPECT_EQ(held, "8");
}

// Two overlapping requests that answer into the same class each get their own answer.
TEST_F(PresenterTest, OverlappingRequestsOfOneClassKeepTheirOwnCallbacks) {
    // Held back, so that the request sent first is answered last; a callback kept per class or in
    // one shared slot would then go to the wrong request.
    peer_.Queue("tutorial_update",
                Answer{200, Envelope("0000", std::nullopt, false, R"(,"result":"first")"), true});
    peer_.Queue("party_member_change", Envelope("0000"));
    std::vector<std::string> log;
    ASSERT_TRUE(ApiController::SendApi(
        No::TutorialUpdate, std::string("{}"),
        [&](ResultBase* r) { log.push_back("tutorial:" + (r ? r->CodeText() : "none")); }, true));
    ASSERT_TRUE(ApiController::SendApi(
        No::PartyMemberChange, std::string("{}"),
        [&](ResultBase* r) { log.push_back("party:" + (r ? r->CodeText() : "none")); }, true));
    // With the first answer held, the one entry possible here is that of the party request.
    ASSERT_TRUE(StepUntil([&] { return log.size() == 1; }));
    peer_.Release();
    ASSERT_TRUE(StepUntil([&] { return log.size() == 2; }));
    h_.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"party:0000", "tutorial:0000"}));
}

// "0013": log in silently, then resend the request that failed; its callback runs once, and
// the request stays counted as in flight the whole time.
TEST_F(PresenterTest, SilentReloginResendsTheFailedRequestOnce) {
    gv_->SetServerSID(std::string("sid-old"));
    // The two home_data answers are used in order: the first send meets "0013", the resend after
    // the login gets the payload.
    peer_.Queue("home_data", Envelope("0013"));
    peer_.Queue("login", Envelope("0000", kLoginPayload));
    peer_.Queue("home_data", Envelope("0000", std::string(R"({"presentcnt":"3"})")));
    // A newer request in the history must not be what gets resent.
    peer_.Queue("tutorial_update", Envelope("0000"));
    Outcome home;
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, std::string(R"({"zublogin":"0"})"),
                                       Record(home), true));
    // A null callback is allowed; this request is here to be the newest entry in the history while
    // the older one is being healed.
    ASSERT_TRUE(ApiController::SendApi(No::TutorialUpdate, std::string("{}"), nullptr, true));
    bool alwaysCounted = true;
    // The count is sampled at each check until the callback has run. The test for the callback
    // comes first, because after it the count may rightly fall to zero.
    ASSERT_TRUE(StepUntil([&] {
        if (home.calls > 0) return true;
        alwaysCounted = alwaysCounted && NetworkManager::IsConnecting();
        return false;
    }));
    h_.Step(3);
    EXPECT_TRUE(alwaysCounted);
    EXPECT_EQ(home.calls, 1);
    EXPECT_TRUE(home.gotResponse);
    EXPECT_FALSE(Dialog().IsDisplay());
    const auto seen = peer_.SeenRequests();
    std::vector<std::string> paths;
    // The tutorial request runs alongside and may land anywhere between the others, so it is left
    // out before the order is compared.
    for (auto& s : seen)
        if (s.path != "tutorial_update") paths.push_back(s.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"home_data", "login", "home_data"}));
    // The resend is built anew with the session from the login, while its body stays that of the
    // first send.
    EXPECT_EQ(seen.back().Field("sid"), "sid-new");
    EXPECT_EQ(seen.back().Json(), R"({"zublogin":"0"})");
    for (auto& s : seen) {
        if (s.path == "login") {
            // The old session is still held when the login is sent, yet the login must leave the
            // field out altogether, not send it empty.
            EXPECT_EQ(s.Field("sid"), "<absent>");
        }
    }
    EXPECT_EQ(*gv_->GetServerSID(), "sid-new");
    EXPECT_EQ(gv_->GetServerPID(), "123456");
}

// Both "0011" and "0013" start a silent login. Whatever goes wrong after that must end in one
// dialog, with no further request and nothing left in flight.
TEST_F(PresenterTest, ReloginLimits) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> answers;
        std::vector<std::string> paths;
        const char* dialog;
    } cases[] = {
        // A login answered "0013" does not log in again.
        {"login meets 0013",
         {{"home_data", Envelope("0013")}, {"login", Envelope("0013")}},
         {"home_data", "login"},
         "0013"},
        {"login fails",
         {{"home_data", Envelope("0011")}, {"login", Envelope("1001")}},
         {"home_data", "login"},
         "1001"},
        // A login answer whose server time cannot be read is no login.
        {"login without a readable time",
         {{"home_data", Envelope("0013")},
          {"login", Envelope("0000", std::string(R"({"sid":"s","time":"soon"})"))}},
         {"home_data", "login"},
         "9900"},
        // The resent request meets the code again: once is enough.
        {"resend meets 0013 again",
         {{"home_data", Envelope("0013")},
          {"login", Envelope("0000", kLoginPayload)},
          {"home_data", Envelope("0013")}},
         {"home_data", "login", "home_data"},
         "0013"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& [path, body] : c.answers) peer_.Queue(path, body);
        // The peer's log grows over all cases, so each case compares just the entries from this
        // index on.
        const size_t before = peer_.SeenRequests().size();
        Outcome o;
        int dialogs = 0;
        ASSERT_TRUE(ApiController::SendApi(No::HomeData, std::string("{}"), Record(o), true));
        bool wasShown = false;
        // Counts changes from hidden to shown, not steps with a dialog: hidden, shown, shown,
        // hidden, shown gives 2.
        auto countDialogs = [&] {
            const bool shown = Dialog().IsDisplay();
            if (shown && !wasShown) ++dialogs;
            wasShown = shown;
        };
        // Waits for the dialog and for idle, not for the callback, which need not have run when
        // the login was what failed.
        ASSERT_TRUE(StepUntil([&] {
            countDialogs();
            return dialogs > 0 && !NetworkManager::IsConnecting();
        }));
        // Then a while longer: nothing more may be sent or shown.
        StepUntil(
            [&] {
                // Returning false makes StepUntil use up its whole limit of 60, while dialogs that
                // open late are still counted.
                countDialogs();
                return false;
            },
            60);
        std::vector<std::string> paths;
        auto seen = peer_.SeenRequests();
        for (size_t i = before; i < seen.size(); ++i) paths.push_back(seen[i].path);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(ShownCode(), c.dialog);
        EXPECT_FALSE(o.gotResponse);
        EXPECT_FALSE(NetworkManager::IsConnecting());
        // The next case starts with wasShown false, so a dialog left open would be counted as its
        // own.
        Dialog().OnButtonClose();
        h_.Step(5);
    }
}

// The dialog's Retry belongs to the request that opened it. The tutorial request is newer in the
// history and still waiting, so a Retry that took the newest entry would send it twice and
// home_data once.
TEST_F(PresenterTest, DialogRetryResendsTheRequestThatFailed) {
    peer_.Queue("home_data", Envelope("1234"));
    peer_.Queue("home_data", Envelope("0000", std::string("{}")));
    peer_.Queue("tutorial_update", Answer{200, Envelope("0000"), true});
    Outcome home;
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, std::string(R"({"zublogin":"0"})"),
                                       Record(home), true));
    ASSERT_TRUE(ApiController::SendApi(No::TutorialUpdate, std::string("{}"), nullptr, true));
    ASSERT_TRUE(StepUntil([&] { return home.calls == 1; }));
    h_.Step(5);
    Dialog().OnButtonRetry();
    // The retry reports to the callback of the first send, which is why the same Outcome reaches
    // 2.
    ASSERT_TRUE(StepUntil([&] { return home.calls == 2; }));
    EXPECT_TRUE(home.gotResponse);
    auto paths = peer_.Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "home_data"), 2);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "tutorial_update"), 1);
    // Lets the held tutorial answer go before the test ends.
    peer_.Release();
}

// The answer carries "1234", which would open a dialog in the scene that sent it; once that scene
// is gone, neither its callback nor a dialog may follow.
TEST_F(PresenterTest, LateAnswerAfterASceneChangeIsDropped) {
    peer_.Queue("home_data", Answer{200, Envelope("1234"), true});
    Outcome o;
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, std::string("{}"), Record(o), true));
    ASSERT_TRUE(h_.BuildScene([] { eng::GameObject::Create("Other"); }, "OtherScene"));
    peer_.Release();
    // The request must leave the in-flight count even though its answer is dropped; the checks
    // come after that, so they do not pass merely because the answer is still on its way.
    StepUntil([] { return !NetworkManager::IsConnecting(); });
    h_.Step(3);
    EXPECT_EQ(o.calls, 0);
    EXPECT_FALSE(Dialog().IsDisplay());
}

TEST_F(PresenterTest, AThrowingCallbackIsCaughtAndLogged) {
    int calls = 0;
    ASSERT_TRUE(ApiController::SendApi(
        No::BoxConfirm, std::nullopt,
        [&](ResultBase*) {
            // Raised before the throw, so the test can see that the callback ran; a count of 1
            // afterwards shows that the exception does not lead to a second call.
            ++calls;
            throw std::runtime_error("strict getter failed");
        },
        true));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    h_.Step(2);
    EXPECT_TRUE(h_.Log().Contains("strict getter failed"));
    EXPECT_EQ(calls, 1);
}

TEST_F(PresenterTest, RetryHistory) {
    // A reference to the live history, so the later size checks see each change, including the
    // reset.
    auto& history = ApiController::RetryHistory();
    // Ten entries "0" to "9" go into a history that keeps nine: the oldest, "0", falls out and "1"
    // is at the front.
    for (int i = 0; i < 10; ++i) ApiController::SendApi(No::None, std::to_string(i), nullptr, true);
    ASSERT_EQ(history.size(), 9u);
    EXPECT_EQ(history.front()->Data, "1");
    // None enters the history and sends nothing, also when retried.
    ApiController::RetrySendApi(0);
    // Refused kinds are checked before the history: no Retry can meet them.
    EXPECT_FALSE(ApiController::SendApi(No::DebugSetAxe, std::string("{}"), nullptr, true));
    EXPECT_FALSE(ApiController::SendApi(static_cast<No>(67), std::nullopt, nullptr, true));
    // Still nine, with "1" no longer under test: the retry and the refused kinds added nothing.
    EXPECT_EQ(history.size(), 9u);
    h_.Step(3);
    EXPECT_TRUE(peer_.SeenRequests().empty());

    // Starts the second half from an empty history, so the indexes below count over exactly three
    // entries.
    ApiController::ResetForTests();
    ApiController::SendApi(No::BoxConfirm, std::nullopt, nullptr, true);
    ApiController::SendApi(No::TutorialSkip, std::nullopt, nullptr, true);
    ApiController::SendApi(No::UserInfo, std::nullopt, nullptr, true);
    // Waits until the three sends have arrived, so the total of six further down is made up of
    // these and the three retries.
    ASSERT_TRUE(StepUntil([&] { return peer_.SeenRequests().size() == 3; }));
    // Indexes count back from the newest. With three entries, 5 is cut to the oldest, box_confirm,
    // and 0 means user_info: box_confirm goes out 1 + 1 times and user_info 1 + 2 times.
    ApiController::RetrySendApi(5);  // past the oldest: the oldest
    ApiController::RetrySendApi(0);
    ApiController::RetrySendApi(0);
    ASSERT_TRUE(StepUntil(
        [&] { return peer_.SeenRequests().size() == 6 && !NetworkManager::IsConnecting(); }));
    auto paths = peer_.Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "box_confirm"), 2);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user_info"), 3);
    // A retry resends its entry without adding a new one, so the indexes stay the same from one
    // retry to the next.
    EXPECT_EQ(history.size(), 3u);
}

// The transfer password leaves memory once its request went through; a failed one stays
// for Retry.
TEST_F(PresenterTest, TransferPasswordIsForgottenAfterSuccess) {
    // Just the failure is queued; the retry gets the peer's default success.
    peer_.Queue("transfer_code_verify", Envelope("3003"));
    const std::string body = R"({"uid":"123","passward":"pw-secret","transfercode":"42"})";
    Outcome o;
    ASSERT_TRUE(ApiController::SendApi(No::TransferCodeVerify, body, Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls == 1; }));
    // After the failure the entry, body included, has to stay, or the dialog's Retry would have
    // nothing to send.
    ASSERT_EQ(ApiController::RetryHistory().size(), 1u);
    h_.Step(5);
    Dialog().OnButtonRetry();
    ASSERT_TRUE(StepUntil([&] { return o.calls == 2; }));
    EXPECT_TRUE(o.gotResponse);
    // The success removes the whole entry, so this request cannot be retried from the history
    // afterwards.
    EXPECT_TRUE(ApiController::RetryHistory().empty());
    // The resend carried the full body, so nothing was blanked between the failure and the retry.
    EXPECT_EQ(peer_.SeenRequests().back().Json(), body);
}

// A resent registration keeps the GUID it registers, which is stored only once it succeeded.
TEST_F(PresenterTest, ResentRegistrationKeepsItsGuid) {
    peer_.Queue("regist", Envelope("1234"));
    Outcome o;
    // This form of SendApi takes the GUID apart from the body. Nothing is stored yet when the
    // first try fails, so the retry has to get the GUID from the kept request.
    ASSERT_TRUE(ApiController::SendApi(No::Regist, std::string("guid-fresh"), std::string("{}"),
                                       Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls == 1; }));
    h_.Step(5);
    Dialog().OnButtonRetry();
    ASSERT_TRUE(StepUntil([&] { return o.calls == 2; }));
    auto seen = peer_.SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Field("uid"), "guid-fresh");
}

// A stored GUID that cannot be read is an account all the same: no registration replaces it.
TEST_F(PresenterTest, UnreadableStoredGuidRefusesRegistration) {
    // Put in storage directly, to stand for a value that is present but cannot be decoded.
    Qel::LocalStorage::SetPlayerPrefs(Qel::LocalStorageKeys::GetGUIDKey(),
                                      std::string("not-a-cipher-text"));
    Outcome o;
    EXPECT_FALSE(ApiController::SendApi(No::Regist, std::string("guid-fresh"), std::string("{}"),
                                        Record(o), true));
    h_.Step(3);
    EXPECT_TRUE(peer_.SeenRequests().empty());
    // A refusal still reports: SendApi returns false, and the callback runs once with null, so a
    // caller that waits for it is not left hanging.
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.gotResponse);
    EXPECT_TRUE(Dialog().IsDisplay());
    // The stored text must be untouched, since overwriting it would lose the account it stands
    // for.
    EXPECT_EQ(Qel::LocalStorage::GetPlayerPrefs(Qel::LocalStorageKeys::GetGUIDKey()),
              "not-a-cipher-text");
}

TEST_F(PresenterTest, LogLinesCarryNoIdentity) {
    gv_->SetPlayerGUID("guid-secret-1");
    gv_->SetServerSID(std::string("sid-secret-2"));
    // "0013" brings in the silent login, so the log covers the old session, the login's answer and
    // the resend in one run.
    peer_.Queue("home_data", Envelope("0013"));
    peer_.Queue(
        "login",
        Envelope(
            "0000",
            R"({"sid":"sid-secret-3","uid":"uid-secret-4","pid":"1","time":"5249891727363686400"})"));
    Outcome o;
    ASSERT_TRUE(ApiController::SendApi(No::HomeData, std::string("{}"), Record(o), true));
    ASSERT_TRUE(StepUntil([&] { return o.calls > 0; }));
    const std::string all = h_.Log().Joined();
    // Shows that the request was logged at all; with an empty log the checks for the secrets would
    // pass without proving anything.
    EXPECT_NE(all.find("home_data"), std::string::npos);
    for (const char* secret : {"guid-secret-1", "sid-secret-2", "sid-secret-3", "uid-secret-4"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// A kind picked at run time among kinds of one answer class: the kept body goes as it
// stands and the answer arrives as the base; a kind outside the choice sends nothing.
TEST_F(PresenterTest, AChoiceAmongKindsSendsTheBodyAsGivenAndAnswersTheBase) {
    using Base = Qel::API::Response::Common::CommonResultReflectBaseApiResponse;
    // The template arguments are the shared answer class, then the kinds allowed. The kind itself
    // is checked at run time, and the result tells whether it was one of them.
    auto send = [](No kind, std::string body, std::vector<int>& ranks, int& failures) {
        return ApiController::SendOneOf<Base, No::StageResultReflect, No::GuerrillaResultReflect,
                                        No::HierarchyResultReflect>(
            kind, std::move(body), [&ranks](Base& answer) { ranks.push_back(answer.finalRank); },
            [&failures] { ++failures; });
    };
    std::vector<int> ranks;
    int failures = 0;
    // HomeData is not among the three kinds. The failure count is still 0 at the end of the test,
    // so this refusal is told by the return value alone.
    EXPECT_FALSE(send(No::HomeData, "{}", ranks, failures));
    h_.Step(5);
    EXPECT_TRUE(peer_.SeenRequests().empty());

    // Chosen so that parsing and writing it again would show: the raw string keeps the escape as
    // six characters, which nlohmann would write as the letter itself, and the keys are not in
    // sorted order.
    const std::string kept = R"({"stageId":3,"score":1.0,"note":"\u00E9"})";
    peer_.Queue("guerrilla_result_reflect", Envelope("0000", R"({"finalRank":4})"));
    ASSERT_TRUE(send(No::GuerrillaResultReflect, kept, ranks, failures));
    ASSERT_TRUE(StepUntil([&] { return !ranks.empty(); }));
    EXPECT_EQ(ranks, std::vector<int>{4});
    EXPECT_EQ(failures, 0);
    const auto seen = peer_.SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "guerrilla_result_reflect");
    // Compares the text byte for byte, so a changed escape, number format or key order fails.
    EXPECT_EQ(seen[0].Json(), kept);
}

}  // namespace
}  // namespace apitest
