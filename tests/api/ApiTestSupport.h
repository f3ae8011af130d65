// What the request-layer tests share: a scripted HTTP peer on 127.0.0.1 (cpp-httplib on its
// own thread) that records every form and answers from a per-path queue, and a fixture with
// a headless engine, the persistent services the layer needs (process state, transport,
// error dialog), a preference store in a temporary folder and recording hooks.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "api/NetworkManager.h"
#include "api/ResultBase.h"
#include "api/packing/PayloadPacking.h"
#include "api/view/ApiView.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/LocalHttpServer.h"
#include "platform/PreferenceStore.h"
#include "platform/ServerList.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace apitest {

// The one key for both ends: TestServers writes it into the server list the client reads, and the
// peer's answers and Seen::Json use it directly. A different key on either side would make the
// payloads unreadable to the other.
inline const Qel::CipherKey kKey{"Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "5281736490816253"};

// Decodes one name or value of a form: "a%2Bb+c" becomes "a+b c". It must run after the body is
// split, or an encoded & or = would be taken for a separator. A percent sign without two
// characters after it is copied as it stands.
inline std::string UrlDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            // Skips the two digits; the loop's own step skips the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// An envelope as the server writes it; payload packed with the test key (compressed when
// compress is set) unless it is absent.
inline std::string Envelope(const std::string& code, const std::optional<std::string>& payload = {},
                            bool compress = false, const std::string& extra = "") {
    // The JSON is put together as text, so code must need no escaping and extra has to start with
    // a comma, as in ,"x":1.
    std::string e = R"({"result":"OK","code":")" + code + "\"";
    if (payload) {
        auto packed = Qel::PayloadPacking::Pack(*payload, true, compress, kKey);
        e += R"(,"data":")" + packed->data + "\"";
        // The flag comes from the packing result, not from the compress argument, so it states
        // what was really done to the data.
        e += std::string(R"(,"cipher":1,"comp":)") + (packed->comp ? "1" : "0");
    } else {
        e += R"(,"cipher":1,"comp":0)";
    }
    return e + extra + "}";
}

// A payload well past the size that is read off the frame thread: the given JSON object
// with a long text key in front (response records ignore keys they do not read).
inline std::string LargePayload(const std::string& json, size_t bytes = 600 * 1024) {
    // Letters of a plain generator: compression leaves most of the size.
    std::string pad(bytes, 'x');
    // A fixed seed gives the same text, and so the same packed size, in every run. The letters are
    // taken from the upper bits because the low bits of such a generator repeat after a short
    // period.
    uint32_t state = 12345;
    for (char& ch : pad) {
        state = state * 1103515245u + 12345u;
        ch = static_cast<char>('a' + (state >> 16) % 26);
    }
    // Drops the opening brace of json and puts its own in front: {"a":1} becomes
    // {"padding":"...","a":1}. The object needs at least one member, or a comma would be left
    // before the closing brace.
    return R"({"padding":")" + pad + R"(",)" + json.substr(1);
}

struct Answer {
    int status = 200;
    std::string body;
    bool hold = false;  // wait for Release() before answering
};

// One request as it arrived. The form is a list of pairs rather than a map, so the order of the
// fields and any repeated ones can be checked; Field returns the first match.
struct Seen {
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;
    bool hasExpect = false;
    std::string Field(const std::string& name) const {
        for (auto& [k, v] : form)
            if (k == name) return v;
        // A marker instead of an empty string, so that a field sent empty can be told from one not
        // sent.
        return "<absent>";
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& f : form) n.push_back(f.first);
        return n;
    }
    // The decoded JSON payload.
    std::string Json() const {
        const std::string data = Field("data");
        if (data == "<absent>") return data;
        // Unpacks by the flags sent in the same form, so cipher and comp must be there whenever
        // data is: std::stoi throws on the absent marker.
        auto r = Qel::PayloadPacking::Unpack(data, std::stoi(Field("cipher")),
                                             std::stoi(Field("comp")), kKey);
        return r ? *r : "<undecodable>";
    }
};

// The handler runs on the server's thread while the test uses the other methods, so the queues,
// the seen requests, the release count and the stop flag are touched only under m_. The route is
// set before the server starts, and ok_ is written once, in the constructor.
class ScriptedPeer {
public:
    ScriptedPeer() {
        server_.server().Post(
            R"(/api/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
                Seen seen;
                // The part after /api/ is the key of the answer queues: /api/login is looked up as
                // login.
                seen.path = req.matches[1];
                seen.hasExpect = req.has_header("Expect");
                std::string_view body = req.body;
                while (!body.empty()) {
                    size_t amp = body.find('&');
                    std::string_view pair = body.substr(0, amp);
                    // A pair without an equals sign becomes a name with an empty value: "a=1&b"
                    // gives a with 1, and b with nothing.
                    size_t eq = pair.find('=');
                    seen.form.emplace_back(
                        UrlDecode(pair.substr(0, eq)),
                        eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1)));
                    // Must leave before the next line: npos + 1 wraps round to 0, nothing would be
                    // removed and the loop would never end.
                    if (amp == std::string_view::npos) break;
                    body.remove_prefix(amp + 1);
                }
                Answer a;
                {
                    std::unique_lock lock(m_);
                    // Recorded before any hold, so a test can see that a request has arrived while
                    // its answer is still kept back.
                    seen_.push_back(seen);
                    auto& q = answers_[seen.path];
                    if (!q.empty()) {
                        a = q.front();
                        q.pop_front();
                    } else {
                        // A path with nothing queued, or with its queue used up, gets a plain
                        // envelope with code 0000 and no payload. Tests need to script only the
                        // answers they care about.
                        a.body = Envelope("0000");
                    }
                    if (a.hold) {
                        // The wait gives up m_, so the test can still queue answers and read
                        // requests meanwhile. Releases are counted, so one given before the
                        // request arrives is not lost. After 20 seconds the answer goes out
                        // anyway, which keeps a forgotten Release from hanging the run.
                        cv_.wait_for(lock, std::chrono::seconds(20),
                                     [&] { return released_ > 0 || stopping_; });
                        // Each held answer uses up one release, so two held requests need two
                        // calls. Leaving by time-out or on stopping uses none.
                        if (released_ > 0) --released_;
                    }
                }
                res.status = a.status;
                res.set_content(a.body, "application/json");
            });
        ok_ = server_.Start();
    }
    // The flag is set and the waiters woken before the server is stopped, so a held handler ends
    // at once instead of sitting out its 20 seconds.
    ~ScriptedPeer() {
        {
            std::lock_guard lock(m_);
            stopping_ = true;
        }
        cv_.notify_all();
        server_.Stop();
    }
    bool Ok() const { return ok_; }
    std::string Base() const { return server_.Url("/api/"); }

    void Queue(const std::string& path, Answer a) {
        std::lock_guard lock(m_);
        answers_[path].push_back(std::move(a));
    }
    void Queue(const std::string& path, const std::string& body) {
        Queue(path, Answer{200, body, false});
    }
    void Release() {
        {
            std::lock_guard lock(m_);
            ++released_;
        }
        cv_.notify_all();
    }
    // Returns a copy made under the lock, which the caller can walk while further requests are
    // being recorded.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(m_);
        return seen_;
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> p;
        for (auto& s : SeenRequests()) p.push_back(s.path);
        return p;
    }

private:
    platform::test::LocalHttpServer server_;
    std::mutex m_;
    std::condition_variable cv_;
    std::map<std::string, std::deque<Answer>> answers_;
    std::vector<Seen> seen_;
    int released_ = 0;
    bool stopping_ = false;
    bool ok_ = false;
};

// What the recording hooks saw.
struct HookLog {
    std::vector<std::string> scenes;
    int reloads = 0;
    std::vector<std::string> urls;
    int quits = 0;
    int clearCaching = 0;
};

// Servers list with every address pointing at the peer (or at apiUrl).
inline platform::ServerList TestServers(const std::string& apiUrl, const std::string& caFile = "") {
    const std::string json = R"({"selected":"test","cipher":{"key":")" + kKey.key + R"(","iv":")" +
                             kKey.iv + R"("},"servers":[{"name":"test","type":12,"label":"",)" +
                             R"("api":")" + apiUrl + R"(","asset":")" + apiUrl + R"("}]})";
    platform::ServerOverrides o;
    o.caFile = caFile;
    auto list = platform::ServerList::Parse(json, o);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
    // return one.
    EXPECT_TRUE(list.ok()) << list.error();
    return std::move(list).value();
}

// Each test gets its own peer, engine, store and hooks. What is set process-wide in Prepare is
// undone in TearDown, so nothing is carried into the next test.
class ApiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Prepare(peer_.Base(), "");
        ASSERT_TRUE(peer_.Ok());
    }

    void Prepare(const std::string& apiUrl, const std::string& caFile) {
        temp_ = std::make_unique<qeltest::TempDir>();
        dir_ = temp_->path();
        Qel::LocalStorage::SetStore(platform::PreferenceStore::Open(dir_ / "prefs.sqlite"));
        Qel::Plugins::ServerClass::SetServerList(TestServers(apiUrl, caFile));
        Qel::OverwriteSeverInfo::Reset();
        Qel::LocalStorageKeys::SetPlayerIdSource([] { return std::string("7"); });
        Qel::API::NetworkManager::SetHttpOptions(std::nullopt);
        Qel::API::Controller::ApiController::ResetForTests();
        Qel::API::View::ApiView::SetErrorCodeSource(&tables_);

        auto& hooks = Qel::API::ApiHooks::Get();
        // The recorders are assigned after this reset, so that it cannot undo them.
        Qel::API::ApiHooks::Reset();
        hooks.loadScene = [this](const std::string& s) { hooks_.scenes.push_back(s); };
        hooks.loadNowScene = [this] { ++hooks_.reloads; };
        hooks.openUrl = [this](const std::string& u) {
            hooks_.urls.push_back(u);
            return true;
        };
        hooks.quitApplication = [this] { ++hooks_.quits; };

        // The three pointers kept here do not own their components, which belong to the scene;
        // they must not be used once TearDown has reset the engine.
        ASSERT_TRUE(h_.BuildScene([this] {
            auto* g = eng::GameObject::Create("GlobalInstance");
            g->SetTag("GlobalVariable");
            gv_ = g->AddComponent<Qel::GlobalVariable>();
            auto* n = eng::GameObject::Create("NetworkManager");
            n->SetTag(Qel::API::NetworkManager::kTag);
            nm_ = n->AddComponent<Qel::API::NetworkManager>();
            auto* v = eng::GameObject::Create("ApiView");
            view_ = v->AddComponent<Qel::API::View::ApiView>();
        }));
        // Comes after the scene is built, which sets gv_, and after the store in the new temporary
        // folder was put in place.
        gv_->LoadSystemData();
    }

    void TearDown() override {
        // The engine goes first, so its components are gone before the hooks, tables and store
        // they use are taken away. The folder goes last, when the store inside it is no longer the
        // current one.
        eng::Engine::Reset();
        Qel::API::ApiHooks::Reset();
        Qel::API::View::ApiView::SetErrorCodeSource(nullptr);
        Qel::API::NetworkManager::SetHttpOptions(std::nullopt);
        Qel::LocalStorageKeys::SetPlayerIdSource(nullptr);
        Qel::LocalStorage::SetStore(nullptr);
        Qel::Plugins::ServerClass::ResetServerList();
        temp_.reset();
    }

    Qel::API::View::ApiViewDialog& Dialog() { return *view_->Dialog(); }
    // Plays an asset cache whose version is held by the test. The hooks keep a reference to held,
    // so it must outlive their use. With nothing held no version counts as changed; with "1" held,
    // "2" does. Clearing empties it and is counted.
    void UseAssetVersion(std::optional<std::string>& held) {
        auto& a = Qel::API::ApiHooks::Get().assetBundle;
        a.exists = [] { return true; };
        a.isChangeManifestVersion = [&held](const std::string& v) { return held && *held != v; };
        a.setManifestVersion = [&held](const std::string& v) { held = v; };
        a.clearCaching = [&held, this] {
            held.reset();
            ++hooks_.clearCaching;
        };
    }

    // Steps frames until pred holds, with a real pause per frame so that answers arrive well
    // inside the transport's 900-frame time-out even on a loaded machine.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
        // The condition is tested before the first pause, so one that already holds steps no
        // frame. At 5 ms a frame, the default of 3000 frames gives up after at least 15 seconds.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            h_.Step();
        }
        // The last Step may have made the condition true, and the loop does not look again after
        // it.
        return pred();
    }
    // Waits in real time until the transfer of info has its answer, without stepping frames.
    static bool WaitTransfer(ConnectionInfo& info, int maxMs = 10'000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        // Polls the transfer itself, as no frame is stepped here to do it. Having no transfer at
        // all counts as done; false comes back only when the time ran out first.
        while (info.www && !info.www->IsDone() && std::chrono::steady_clock::now() < end) {
            info.www->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return !info.www || info.www->IsDone();
    }

    // Members are destroyed in reverse order, so the peer, declared before the harness, outlives
    // it.
    ScriptedPeer peer_;
    qeltest::EngineHarness h_;
    std::unique_ptr<qeltest::TempDir> temp_;
    std::filesystem::path dir_;
    // ApiView is given the address of this member, and TearDown takes it back before the member is
    // destroyed.
    Qel::Data::Master::Csv::MasterCsvManager tables_;
    HookLog hooks_;
    Qel::GlobalVariable* gv_ = nullptr;
    Qel::API::NetworkManager* nm_ = nullptr;
    Qel::API::View::ApiView* view_ = nullptr;
};

}  // namespace apitest
