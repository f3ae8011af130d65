/*
 * Exercises the desktop versions of the device services, each on a temporary folder, a captured
 * log or a loopback server, so no test needs a display or the outside network. Services that
 * answer later follow one pattern: a call starts the work, and Poll delivers the outcome. Those
 * that keep state are destroyed and built again on the same folder to show what survives a
 * restart. Links and pages are held to the address rule that the first test spells out.
 */
#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "TempDir.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "platform/Clipboard.h"
#include "platform/DeviceInfo.h"
#include "platform/EventSinks.h"
#include "platform/GameServices.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/PushToken.h"
#include "platform/Url.h"
#include "platform/WebView.h"

namespace platform {
namespace {

TEST(UrlTest, OnlyHttpsOrLoopbackHttpIsAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/terms", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"http://127.0.0.1:8642/api/", true},
        {"http://127.255.0.9/", true},
        {"http://localhost/", true},
        {"http://[::1]:80/x", true},
        {"http://example.com/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.1.evil.test/", false},
        {"http://localhost.evil.test/", false},
        {"http://user@127.0.0.1/", false},
        {"http://[::2]/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://exa mple.com/", false},
        {"https://example.com:99999/", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(Url::IsAllowed(url), allowed) << url;
}

// A blank becomes %20 rather than '+', and text outside ASCII is encoded byte by byte as UTF-8.
// EncodeForm keeps the order of the fields and writes an empty value as "sid=" instead of dropping
// it.
TEST(UrlTest, FormEncoding) {
    EXPECT_EQ(Url::FormEncode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(Url::FormEncode("a b+c=d&e/f"), "a%20b%2Bc%3Dd%26e%2Ff");
    EXPECT_EQ(Url::FormEncode("é"), "%C3%A9");
    EXPECT_EQ(HttpClient::EncodeForm({{"uid", "1"}, {"sid", ""}, {"data", "a=b"}}),
              "uid=1&sid=&data=a%3Db");
}

// There is one pending entry per kind, so three calls leave two entries. They are listed by fire
// time, not by kind or order of scheduling: kind 3 at 2000 comes before kind 0 at 9000.
TEST(LocalNotificationsTest, ScheduleReplaceCancelAndSurviveRestart) {
    test::TempDir dir;
    eng::LogCapture log;
    {
        DesktopLocalNotifications n(dir.path());
        ASSERT_TRUE(n.Schedule({0, 5000, "ピッケル", "回復しました"}));
        ASSERT_TRUE(n.Schedule({3, 2000, "発掘", "終わりました"}));
        ASSERT_TRUE(n.Schedule({0, 9000, "ピッケル", "満タン"}));  // same kind replaces
        auto pending = n.Pending();
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_EQ(pending[0].kind, 3);  // by time
        EXPECT_EQ(pending[1].text, "満タン");
    }
    EXPECT_TRUE(log.Contains("scheduled kind 0"));
    DesktopLocalNotifications again(dir.path());
    ASSERT_EQ(again.Pending().size(), 2u);
    again.Cancel(3);
    ASSERT_EQ(again.Pending().size(), 1u);
    // 9000 rather than 5000 shows that the replacement was what got stored.
    EXPECT_EQ(again.Pending()[0].fireAtUtcMillis, 9000);
    again.CancelAll();
    // The third object reads the folder while again is still alive, so CancelAll must have written
    // its change already and not leave it to the destructor.
    EXPECT_TRUE(DesktopLocalNotifications(dir.path()).Pending().empty());

    test::WriteFile(dir / "notifications.json", AsBytes("{broken"));
    // A file that does not parse counts as no notifications; construction must not fail.
    EXPECT_TRUE(DesktopLocalNotifications(dir.path()).Pending().empty());
}

// The token is stored under the folder, so a second object on that folder gives the same 64
// characters. The log is captured across both objects, and the token may appear in it neither when
// made nor when loaded.
TEST(PushTokenTest, MadeOnceKeptAndNeverLogged) {
    test::TempDir dir;
    eng::LogCapture log;
    std::string first;
    {
        DesktopPushToken push(dir.path());
        std::string delivered;
        push.OnTokenReceived = [&](const std::string& t) { delivered = t; };
        push.Register();
        EXPECT_FALSE(push.Token()) << "arrives only through Poll";
        // This call both sets Token() and runs the callback, with the same value.
        push.Poll();
        ASSERT_TRUE(push.Token());
        first = *push.Token();
        EXPECT_EQ(delivered, first);
        EXPECT_EQ(first.size(), 64u);
    }
    DesktopPushToken again(dir.path());
    again.Register();
    again.Poll();
    EXPECT_EQ(again.Token(), first);
    EXPECT_FALSE(log.Contains(first));
}

// Sign-in goes from Pending to SignedIn or Failed at the next Poll, and achievements are accepted
// only once signed in. The account id and the progress belong to the folder, so they come back
// after a restart.
TEST(GameServicesTest, SignInAchievementsAndFailure) {
    test::TempDir dir;
    std::string account;
    {
        OfflineGameServices gs(dir.path());
        EXPECT_FALSE(gs.ReportAchievement("first_win", 100)) << "refused before sign-in";
        gs.SignIn();
        EXPECT_EQ(gs.State(), SignInState::Pending);
        gs.Poll();
        ASSERT_EQ(gs.State(), SignInState::SignedIn);
        account = gs.AccountId();
        EXPECT_FALSE(account.empty());
        EXPECT_TRUE(gs.ReportAchievement("first_win", 100));
        EXPECT_TRUE(gs.IncrementAchievement("digger", 2));
        EXPECT_TRUE(gs.IncrementAchievement("digger", 3));
        EXPECT_TRUE(gs.ShowAchievements());
    }
    OfflineGameServices again(dir.path());
    EXPECT_EQ(again.AccountId(), "") << "no id until signed in";
    // Affects one attempt only: the second SignIn below succeeds without the flag being cleared.
    again.failNextSignIn = true;
    again.SignIn();
    again.Poll();
    EXPECT_EQ(again.State(), SignInState::Failed);
    again.SignIn();
    again.Poll();
    EXPECT_EQ(again.AccountId(), account);
    // Increments add up, 2 + 3, and the sum was kept across the restart.
    EXPECT_EQ(again.Achievements().at("digger"), 5);
    EXPECT_EQ(again.Achievements().at("first_win"), 100);
}

// The time is taken from the device clock when the event is sent: 1234 for the first, 1234 + 10
// for the second. Both sinks share a folder, yet each file holds one record, so they must not
// write to the same file.
TEST(EventSinksTest, JsonLinesWithDeviceTime) {
    test::TempDir dir;
    eng::ScopedFakeDevice device;
    device->utcMillis = 1'234;
    FileAttributionSink attribution(dir.path());
    FileAnalyticsSink analytics(dir.path());
    attribution.TrackEvent("tutorial_end");
    device->Advance(10);
    // The lone 0xFF byte is not valid UTF-8. It must not cost the record, whose other fields are
    // checked below.
    analytics.Send("screen", {{"name", "ホーム"}, {"bad", std::string("\xff")}});
    auto a = attribution.File().ReadAll();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]["event"], "tutorial_end");
    EXPECT_EQ(a[0]["time"], 1234);
    auto b = analytics.File().ReadAll();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]["fields"]["name"], "ホーム");
    EXPECT_EQ(b[0]["time"], 1244);
}

// Expects to run on Linux. The folders are compared as paths only; whether they exist is not
// checked.
TEST(DeviceInfoTest, DesktopAnswersAndDataRoot) {
    DeviceInfo info = DeviceInfo::Desktop("/tmp/qel-root");
    EXPECT_FALSE(info.model.empty());
    EXPECT_TRUE(info.osVersion.starts_with("Linux"));
    EXPECT_EQ(info.dataFolder, std::filesystem::path("/tmp/qel-root/data"));
    EXPECT_EQ(info.cacheFolder, std::filesystem::path("/tmp/qel-root/cache"));
}

TEST(ClipboardTest, HeadlessFallsBackToMemory) {
    SdlClipboard clipboard;  // SDL video is not running in unit tests
    clipboard.SetText("TRANSFER-CODE-1");
    EXPECT_EQ(clipboard.GetText(), "TRANSFER-CODE-1");
}

TEST(LinkOpenerTest, RecordsAllowedLinksAndRefusesOthers) {
    eng::LogCapture log;
    LinkOpener opener;  // headless: nothing is started
    EXPECT_TRUE(opener.Open("https://example.com/support"));
    EXPECT_TRUE(opener.Open("http://127.0.0.1:8642/news"));
    EXPECT_FALSE(opener.Open("http://example.com/"));
    EXPECT_FALSE(opener.Open("market://details?id=x"));
    EXPECT_FALSE(opener.Open("https://x.test/;rm -rf /"));  // a blank: malformed
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.com/support",
                                                         "http://127.0.0.1:8642/news"}));
    // One log line for each of the three refused addresses; a refused link also stays out of
    // Opened().
    EXPECT_EQ(log.Count("refused"), 3);
}

// Script and style contents vanish even where they contain tags, and so do comments. Runs of white
// space, line ends included, shrink to one blank. Both numeric entities name the same character,
// since hexadecimal 3042 is 12354.
TEST(WebViewTest, PlainTextFromHtml) {
    const char* html = R"(<html><head><title>利用規約</title><style>p{color:red}</style>
        <script>document.write("<p>hidden</p>")</script></head>
        <body><h1>第1条</h1><p>本規約は &amp; &lt;テスト&gt; &#x3042;&#12354;</p><!-- note -->
        <p>詳細は<a href="/privacy">こちら</a>、<a href='https://x.test/help?a=1&amp;b=2'>ヘルプ</a>
        と <a href="faq.html">FAQ</a></p><br>end <b>bold</b></body></html>)";
    PlainPage page = WebView::ToPlainText(html, "http://127.0.0.1:8642/docs/terms.html");
    EXPECT_EQ(page.title, "利用規約");
    EXPECT_EQ(page.text,
              "第1条\n\n本規約は & <テスト> ああ\n\n詳細はこちら、ヘルプ と FAQ\n\nend bold");
    ASSERT_EQ(page.links.size(), 3u);
    // A leading slash replaces the whole path of the page, while "faq.html" below replaces only
    // its last part and stays under /docs/. The entity in the second link is decoded before the
    // address is used.
    EXPECT_EQ(page.links[0].url, "http://127.0.0.1:8642/privacy");
    EXPECT_EQ(page.links[0].text, "こちら");
    EXPECT_EQ(page.links[1].url, "https://x.test/help?a=1&b=2");
    EXPECT_EQ(page.links[2].url, "http://127.0.0.1:8642/docs/faq.html");
    // Torn markup ends the text cleanly.
    EXPECT_EQ(WebView::ToPlainText("<p>ok</p><a href=\"x", "https://a.test/").text, "ok");
}

TEST(WebViewTest, FetchesLoopbackPagesAndRefusesOthers) {
    test::LocalHttpServer server;
    server.server().Get("/news", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<p>お知らせ</p><a href=\"https://x.test/\">link</a>", "text/html");
    });
    server.server().Get("/gone",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    ASSERT_TRUE(server.Start());
    HttpClient http;
    // The view works through http, which is declared first and is therefore destroyed after it.
    WebView view(http);
    view.SetMargins({10, 20, 30, 40});
    view.SetVisible(true);
    view.LoadUrl(server.Url("/news"));
    EXPECT_EQ(view.GetState(), WebView::State::Loading);
    // Two polls are needed: the client moves the transfer along, then the view picks up the
    // answer. The count limits the wait to about five seconds.
    for (int i = 0; i < 500 && view.GetState() == WebView::State::Loading; ++i) {
        http.Poll(10);
        view.Poll();
    }
    ASSERT_EQ(view.GetState(), WebView::State::Loaded) << view.ErrorText();
    // A closing paragraph followed by inline content gives one line break; the blank lines in the
    // test above come from two block tags in a row.
    EXPECT_EQ(view.Page().text, "お知らせ\nlink");
    EXPECT_EQ(view.Page().links.size(), 1u);
    EXPECT_EQ(view.GetMargins().bottom, 40);
    EXPECT_TRUE(view.IsVisible());

    view.LoadUrl(server.Url("/gone"));
    // Relies on LoadUrl leaving the old Loaded state at once, otherwise the loop would not run.
    for (int i = 0; i < 500 && view.GetState() == WebView::State::Loading; ++i) {
        http.Poll(10);
        view.Poll();
    }
    EXPECT_EQ(view.GetState(), WebView::State::Failed);
    EXPECT_EQ(view.ErrorText(), "HTTP 404");

    view.LoadUrl("http://example.com/");
    // Refusal is immediate, with no poll, and the refused address can still be read back.
    EXPECT_EQ(view.GetState(), WebView::State::Refused);
    EXPECT_EQ(view.Url(), "http://example.com/");
}

}  // namespace
}  // namespace platform
