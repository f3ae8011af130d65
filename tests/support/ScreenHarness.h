// What a test of a game screen starts from: the engine harness with the process reset at
// both ends, a temporary data folder and preference store, the sample master tables, every
// component type and scene of the client registered with the layers' hooks, the persistent
// services of the "GlobalInstance" layout made as a launch makes them (so a scene root's
// standalone start does not detour), and a scripted server answering requests by kind.
// A screen is then loaded (with its arguments), stepped, tapped by layout path and read
// through the UI probes (Text, SpriteName, State).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiKind.h"
#include "api/ApiTestSupport.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"

namespace qeltest {

class ScreenHarness : public EngineHarness {
public:
    using Kind = Qel::API::Controller::ApiKind::No;

    struct Options {
        // Off: the test builds its own services (or checks the detour without them).
        bool globalInstance = true;
        // Off: the tables stay empty (a screen's behaviour before the download).
        bool masterTables = true;
    };

    ScreenHarness();
    explicit ScreenHarness(Options options);
    ~ScreenHarness();

    // --- The scripted server ---
    apitest::ScriptedPeer& Peer() { return peer_; }
    // The next request of kind is answered with code and this payload (JSON as the server
    // writes it, packed as the server packs it); without a queued answer a kind gets a
    // bare "0000".
    void Answer(Kind kind, const std::string& payloadJson, const std::string& code = "0000");
    void AnswerCode(Kind kind, const std::string& code);
    // The next request of kind gets nothing the client can read (HTTP 500): a lost answer,
    // whose error dialog offers Retry.
    void Lose(Kind kind);
    // The paths of every request the server saw, in order ("login", "stage_start").
    std::vector<std::string> SentPaths() { return peer_.Paths(); }
    // The last request of kind, if any.
    std::optional<apitest::Seen> LastSent(Kind kind);
    // How many requests of kind the server saw.
    int SentCount(Kind kind);
    // Steps (with a short real pause per frame, the answer comes from another thread)
    // until no request is in flight and every answer has been delivered.
    ::testing::AssertionResult StepUntilAnswered(int maxFrames = 3000);
    // Steps, with the same short real pause per frame, until pred holds (bounded).
    ::testing::AssertionResult StepUntilWithAnswers(const std::function<bool()>& pred,
                                                    std::string_view what, int maxFrames = 3000);

    // --- The process ---
    const Qel::Data::Master::Csv::MasterCsvManager& Tables() const;
    const std::filesystem::path& DataFolder() const { return dir_; }
    // The global services' object (null with Options::globalInstance off).
    eng::GameObject* GlobalInstance() const;

    // Loads every sample master table into the game's manager; the failures, one a line.
    static std::string LoadSampleTables(Qel::Data::Master::Csv::MasterCsvManager& manager);

private:
    static std::string PathOf(Kind kind);

    apitest::ScriptedPeer peer_;
    std::filesystem::path dir_;
};

}  // namespace qeltest
