// Replays of a battle in the client: --tape plays an input tape, --record-tape records one
// (written when the run ends), --digest writes the board's digest line of every frame and
// --battle-frames ends the run. All count frames from the frame after the battle first enters
// its game state, because the frames spent before it (server answers, downloads) differ from
// run to run; until then the battle's waiting lines are read on, as a player would, so the run
// reaches its battle without input that could not be replayed in step.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "app/ClientOptions.h"

namespace eng {
class InputTape;
}

namespace Qel::App {

class ClientReplay {
public:
    ClientReplay() = default;
    ~ClientReplay();
    ClientReplay(const ClientReplay&) = delete;
    ClientReplay& operator=(const ClientReplay&) = delete;

    // Reads the tape and opens the digest; false with the reason in error.
    bool Install(const ClientOptions& options, std::string& error);
    // Writes the recorded tape; false with the reason in error.
    bool Finish(std::string& error);

    bool Active() const { return active_; }
    // The engine frame that counts as frame 0, or -1 before the battle started.
    int Anchor() const { return anchor_; }

private:
    void OnGameStart();
    void ReadOn() const;

    bool active_ = false;
    int anchor_ = -1;
    int hook_ = -1;
    std::shared_ptr<eng::InputTape> tape_;
    std::shared_ptr<eng::InputTape> recording_;
    std::filesystem::path recordPath_;
    std::ofstream digest_;
};

}  // namespace Qel::App
