// Analytics records (header rules, digests, elapsed time, bodies) and attribution events
// (which milestones track which tokens), through recording sinks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "core/AndroidDeviceInfo.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/AttributionManager.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "platform/EventSinks.h"
#include "support/EngineHarness.h"

namespace {

using Qel::AppLogManager;
using Qel::GlobalVariable;
using Qel::Library::AttributionLogLevel;
using Qel::Library::AttributionManager;

// Keeps every record with its name in the order sent, so tests can look at the finished JSON by
// index.
struct RecordingAnalytics final : platform::AnalyticsSink {
    void Send(const std::string& name, const nlohmann::json& fields) override {
        sent.emplace_back(name, fields);
    }
    std::vector<std::pair<std::string, nlohmann::json>> sent;
};

// Keeps the tokens in call order; repeats are kept too, which the chapter test relies on.
struct RecordingAttribution final : platform::AttributionSink {
    void TrackEvent(const std::string& token) override { tracked.push_back(token); }
    std::vector<std::string> tracked;
};

// Builds the global values and the log manager as components in a bare engine and catches what the
// manager sends. The two raw pointers refer to components of game objects, so the fixture does not
// delete them.
class AnalyticsTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto* object = eng::GameObject::Create("GlobalInstance");
        global = object->AddComponent<GlobalVariable>();
        global->LoadSystemData();
        auto* logObject = eng::GameObject::Create("AppLog");
        logObject->SetTag(AppLogManager::kTag);
        appLog = logObject->AddComponent<AppLogManager>();
        appLog->Initialize();
        sink = std::make_shared<RecordingAnalytics>();
        AppLogManager::SetSink(sink);
    }
    void TearDown() override {
        // The sink is set on the class and not on an object, so without this it would carry over
        // into the next test.
        AppLogManager::SetSink(nullptr);
        CoreFixture::TearDown();
    }

    qeltest::EngineHarness h;
    GlobalVariable* global = nullptr;
    AppLogManager* appLog = nullptr;
    std::shared_ptr<RecordingAnalytics> sink;
};

// MD5 of zero bytes is a digest like any other, but here both no text and empty text give an empty
// string, so an absent id stays recognisable as absent.
TEST(AppLogDigest, Md5SumIsEmptyForNoTextAndLowerHexOtherwise) {
    EXPECT_EQ(AppLogManager::Md5Sum(std::nullopt), "");
    EXPECT_EQ(AppLogManager::Md5Sum(""), "");
    EXPECT_EQ(AppLogManager::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AppLogManager::Md5Sum("破壊神"), "88828ae40be1d74bde1c221f1ef29e93");
    // 00 and 0f check that each byte yields two digits with its leading zero kept; a0 and ff check
    // lower case and bytes above 127.
    const uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(AppLogManager::ToHexString(platform::ByteView(bytes, 4)), "000fa0ff");
}

TEST(AppLogNames, EventTypeTextsAndTheirGaps) {
    // Numbers without a name, inside the range (9 and 10) or outside it (13 and -1), give an empty
    // text and not a failure.
    const std::pair<int, const char*> cases[] = {
        {0, "BootStart"}, {7, "PuzzleEnd"}, {8, "HardwareProfile"}, {9, ""},
        {10, ""},         {11, "Error"},    {12, "TutorialStep"},   {13, ""},
        {-1, ""}};
    for (auto [value, name] : cases) EXPECT_EQ(Qel::AppEventTypeName(value), name) << value;
    // The name sent is not always the enumerator's own: Mine goes out as Gacha, so the texts
    // cannot be derived from the code names.
    EXPECT_EQ(Qel::AppLogName(Qel::AppLogScreenType::Mine), "Gacha");
    EXPECT_EQ(Qel::AppLogName(static_cast<Qel::AppLogItemReasonID>(9)), "");
    EXPECT_EQ(Qel::AppLogName(Qel::AppLogItemReasonID::ShopMiningEnd), "ShopMiningEnd");
}

TEST_F(AnalyticsTest, HeaderTimeIsUtcSecondsWithAFixedZoneAndNoSessionIdInClear) {
    h.Device().utcMillis = 10'000;  // 1970-01-01 00:00:10 UTC
    // Five hours behind UTC moves second 10 of 1970 back to 19:00:10 on the day before. Only
    // client_localtime follows this offset; client_timestamp stays 10 and client_timezone stays
    // 540.
    h.Device().utcOffsetSeconds = -5 * 3600;
    global->SetServerPID("40021");
    global->SetServerSID("sid-0123456789abcdef");
    nlohmann::json header = AppLogManager::MakeHeader();
    EXPECT_EQ(header["client_timestamp"], 10);
    EXPECT_EQ(header["client_timezone"], 540);
    EXPECT_EQ(header["client_localtime"], "1969/12/31 19:00:10");
    EXPECT_EQ(header["user_id"], "40021");
    EXPECT_EQ(header["environment"], "beta");
    // Only the length is checked here: 64 characters, while the id set above has 20. The search
    // through the records below checks that the id itself is absent.
    EXPECT_EQ(header["session_id"].get<std::string>().size(), 64u);

    // -1500 ms becomes -1; rounding down would give -2.
    h.Device().utcMillis = -1'500;  // truncated toward zero
    EXPECT_EQ(AppLogManager::MakeHeader()["client_timestamp"], -1);

    appLog->SendError("0003", "通信エラー");
    appLog->SendGameStart(Qel::AppLogGameID::Puzzle, Qel::AppLogModeType::Hard,
                          Qel::AppLogScreenType::WorldMap, "5501");
    ASSERT_EQ(sink->sent.size(), 2u);
    // The whole record is searched as text, so the id would be found in any field, nested ones
    // included.
    for (const auto& [name, record] : sink->sent)
        EXPECT_EQ(record.dump().find("sid-0123456789abcdef"), std::string::npos) << name;
    const nlohmann::json& error = sink->sent[0].second;
    EXPECT_EQ(sink->sent[0].first, "Error");
    EXPECT_EQ(error["data"]["event_type"], "Error");
    // The message travels as Base64, so text outside ASCII reaches the record as plain ASCII
    // characters.
    EXPECT_EQ(error["data"]["error_message"],
              GlobalVariable::ConvertStringToBase64(std::string("通信エラー")));
    const nlohmann::json& start = sink->sent[1].second;
    EXPECT_EQ(start["data"]["mode"], "Hard");
    EXPECT_EQ(start["data"]["entry_point"], "WorldMap");
    EXPECT_EQ(start["data"]["game_id"], 1);
    // The game session is sent as the digest of 5501 and not as the number itself.
    EXPECT_EQ(start["custom_data"]["game_session_id"], AppLogManager::Md5Sum("5501"));
}

// The first frame after a pause would otherwise count the time spent in the background as time
// played. Exactly one frame is skipped: the step after it counts again, even though no call with
// false is made.
TEST_F(AnalyticsTest, TheFrameAfterAPauseAddsNoElapsedTime) {
    h.Step(3);
    const float before = appLog->ElapsedTime();
    EXPECT_GT(before, 0.f);
    appLog->OnApplicationPause(true);
    h.Step(1);
    // Exact comparison of floats is right here, because nothing at all may have been added.
    EXPECT_EQ(appLog->ElapsedTime(), before);
    h.Step(1);
    EXPECT_GT(appLog->ElapsedTime(), before);
}

TEST_F(AnalyticsTest, ItemAndScreenRecordsCarryTheirNamedFields) {
    appLog->SendItemConsume("Pick", Qel::AppLogGameID::WorldMap, Qel::AppLogScreenType::WorldMap, 3,
                            Qel::AppLogItemReasonID::WorldMap, "");
    appLog->SendChangeScene(Qel::AppLogScreenType::TopMenu);
    // The manager remembers the last screen: this second change reports RoomTop as the screen and
    // TopMenu, from the call before, as the entry point.
    appLog->SendChangeScene(Qel::AppLogScreenType::RoomTop);
    ASSERT_EQ(sink->sent.size(), 3u);
    const nlohmann::json& item = sink->sent[0].second;
    EXPECT_EQ(item["data"]["event_type"], "ItemConsume");
    EXPECT_EQ(item["data"]["item_id"], "Pick");
    EXPECT_EQ(item["custom_data"]["reason"], "WorldMap");
    EXPECT_EQ(item["custom_data"]["item_amount"], 3);
    // An empty session stays empty, since Md5Sum gives no digest for empty text.
    EXPECT_EQ(item["custom_data"]["game_session_id"], "");
    EXPECT_EQ(sink->sent[2].second["data"]["screen_id"], "RoomTop");
    EXPECT_EQ(sink->sent[2].second["data"]["entry_point"], "TopMenu");
}

TEST_F(AnalyticsTest, HardwareProfileComesFromTheOneDeviceInfo) {
    platform::DeviceInfo info;
    info.model = "QX-7 handset";
    info.osVersion = "Android 14";
    Qel::AndroidDeviceInfo::SetDeviceInfo(info);
    auto* first = eng::GameObject::Create("DeviceInfo")->AddComponent<Qel::AndroidDeviceInfo>();
    // Held by Ref and not by a raw pointer because this object is expected to go away: the Ref
    // then tests false, while a raw pointer would dangle.
    eng::Ref<Qel::AndroidDeviceInfo> second(
        eng::GameObject::Create("DeviceInfo")->AddComponent<Qel::AndroidDeviceInfo>());
    // The surplus component is checked only after a frame has run; the first one must remain the
    // instance.
    h.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Qel::AndroidDeviceInfo::Instance(), first);

    appLog->SendHardwareProfile();
    ASSERT_EQ(sink->sent.size(), 1u);
    const nlohmann::json& record = sink->sent[0].second;
    // Compared as a whole: data may hold the event type and nothing else, and the device fields
    // belong in custom_data.
    EXPECT_EQ(record["data"], (nlohmann::json{{"event_type", "HardwareProfile"}}));
    EXPECT_EQ(record["custom_data"]["os_type"], "Android");
    EXPECT_EQ(record["custom_data"]["os_version"], "Android 14");
    EXPECT_EQ(record["custom_data"]["HardwareID"], "QX-7 handset");
}

// Needs no engine objects, only the manager, a recording sink and a log capture that is declared
// first, so it exists before the manager and outlasts it.
class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every milestone gets a different token, so the recorded list shows exactly which ones
        // fired.
        Qel::Library::AttributionSettings s;
        s.appToken = "apptokentest";
        s.gachaToken = "gacha1";
        s.eventAGachaToken = "limit1";
        s.eventAGacha10Token = "limitx";
        s.gacha10Token = "gachax";
        s.activeDayToken = "activ1";
        s.tutorialToken = "tutor1";
        s.chapter1Token = "chapt1";
        attribution.Configure(s, sink);
    }
    eng::LogCapture log;
    std::shared_ptr<RecordingAttribution> sink = std::make_shared<RecordingAttribution>();
    AttributionManager attribution;
};

TEST_F(AttributionTest, DrawsTrackTheirEventsInOrder) {
    struct Case {
        int id, kind, limited, items;
        std::vector<std::string> tracked;
    };
    // Kind 0 or a negative id tracks nothing. Otherwise the general draw token comes first. A
    // limited draw adds limit1, and limitx as well at 10 items, but not gachax; an ordinary draw
    // adds gachax at 10 items and nothing at 9.
    const Case cases[] = {
        {5, 0, 0, 10, {}},
        {-1, 1, 1, 10, {}},
        {0, 1, 0, 9, {"gacha1"}},
        {0, 1, 1, 1, {"gacha1", "limit1"}},
        {0, 1, 1, 10, {"gacha1", "limit1", "limitx"}},
        {3, 2, 0, 10, {"gacha1", "gachax"}},
    };
    for (const Case& c : cases) {
        sink->tracked.clear();
        attribution.EventGachaManage(c.id, c.kind, c.limited, c.items);
        EXPECT_EQ(sink->tracked, c.tracked) << c.id << "," << c.kind << "," << c.limited;
    }
    sink->tracked.clear();
    // Only the exact triple 1, 4, 8 counts. Stage 7 and chapter 2 track nothing, so four calls
    // leave two tokens.
    attribution.EventChapter1(1, 4, 8);
    attribution.EventChapter1(1, 4, 7);
    attribution.EventChapter1(2, 4, 8);
    attribution.EventChapter1(1, 4, 8);  // every clear tracks again
    EXPECT_EQ(sink->tracked, (std::vector<std::string>{"chapt1", "chapt1"}));
    // Tokens go to the sink but must not turn up in the log, even after they have been tracked.
    for (const char* token : {"gacha1", "limitx", "chapt1"})
        EXPECT_FALSE(log.Contains(token)) << token;
}

TEST_F(AttributionTest, StartsOnceAndLogsErrorsOnlyInRelease) {
    attribution.StartAttribution();
    attribution.StartAttribution();
    EXPECT_TRUE(attribution.IsStarted());
    // The first and the last position of the text are the same, which rules out a second start
    // message.
    EXPECT_EQ(log.Joined().find("service is enabled"), log.Joined().rfind("service is enabled"));
    EXPECT_FALSE(log.Contains("apptokentest"));

    EXPECT_EQ(AttributionManager::LogLevelFor(false), AttributionLogLevel::Error);
    EXPECT_EQ(AttributionManager::LogLevelFor(true), AttributionLogLevel::Verbose);
#if !defined(QEL_DEBUG_TOOLS)
    // Without the debug tools a verbose line from the service, which may carry a device
    // identifier, is dropped; error lines are logged in both builds.
    attribution.OnServiceLog(AttributionLogLevel::Verbose, "adid=abc");
    EXPECT_FALSE(log.Contains("adid=abc"));
#endif
    attribution.OnServiceLog(AttributionLogLevel::Error, "session failed");
    EXPECT_TRUE(log.Contains("session failed"));
}

}  // namespace
