/*
 * Ties an input tape, a recording and the board's digest to a frame count that starts with the
 * battle. Install prepares what the flags ask for and registers a game-start listener, a digest
 * sink and a frame-start hook; they hold this object's address. OnGameStart then sets anchor_,
 * from which everything counts. Finish comes last: it takes out the hook and writes the recording,
 * and the destructor clears the listener and the sink.
 */
#include "app/ClientReplay.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

#include "battle/controller/EndlessMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/scene/PuzzleTask.h"

namespace Qel::App {

namespace {
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ClientReplay::~ClientReplay() {
    if (!active_) return;
    Puzzle::PuzzleMain::SetGameStartListener(nullptr);
    Puzzle::BoardDigest::SetSink(nullptr);
}

// The failing returns come before active_ is set and before anything is registered, so the
// destructor then has nothing to clear.
bool ClientReplay::Install(const ClientOptions& options, std::string& error) {
    if (!options.tape.empty()) {
        const auto text = ReadText(options.tape);
        std::string why;
        auto tape = text ? eng::InputTape::Parse(*text, &why) : std::nullopt;
        if (!tape) {
            error = "the input tape " + options.tape.string() +
                    " cannot be played: " + (text ? why : "not readable");
            return false;
        }
        tape_ = std::make_shared<eng::InputTape>(std::move(*tape));
    }
    if (!options.digest.empty()) {
        digest_.open(options.digest, std::ios::binary | std::ios::trunc);
        if (!digest_) {
            error = "the digest " + options.digest.string() + " cannot be written";
            return false;
        }
    }
    if (!options.recordTape.empty()) {
        recordPath_ = options.recordTape;
        recording_ = std::make_shared<eng::InputTape>();
    }
    // --battle-frames alone is enough, since its count needs the anchor; 0 is a real request and
    // -1 is none.
    active_ = tape_ || recording_ || digest_.is_open() || options.battleFrames >= 0;
    if (!active_) return true;

    Puzzle::PuzzleMain::SetGameStartListener([this] { OnGameStart(); });
    if (digest_.is_open()) {
        Puzzle::BoardDigest::SetSink([this](const Puzzle::PuzzleBase& board) {
            if (anchor_ < 0) return;
            const int frame = eng::Time::FrameCount() - anchor_;
            if (frame < 0) return;
            // Flushed line by line: a run that is closed from outside keeps what it wrote.
            digest_ << Puzzle::BoardDigest::Line(board, frame) << '\n' << std::flush;
        });
    }
    hook_ = eng::Engine::Get().AddFrameStartHook([this] { ReadOn(); });
    return true;
}

void ClientReplay::OnGameStart() {
    // The current frame is already under way, so counting starts with the next, and tape and
    // recording share that start.
    anchor_ = eng::Time::FrameCount() + 1;
    if (tape_) eng::Input::Play(tape_, anchor_);
    if (recording_) eng::Input::Record(recording_, anchor_);
    eng::Log::Info(fmt::format("replay: frame 0 is engine frame {}", anchor_));
}

void ClientReplay::ReadOn() const {
    // Once the battle has started, the tape alone decides the input, so the hook does nothing
    // more.
    if (anchor_ >= 0) return;
    auto* task = eng::FindObjectOfType<Puzzle::PuzzleTask>();
    Battle::EndlessMain* main = task ? task->MainTask() : nullptr;
    if (!main || main->IsAdviceClosed()) return;
    if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
}

bool ClientReplay::Finish(std::string& error) {
    if (hook_ >= 0) eng::Engine::Get().RemoveFrameStartHook(hook_);
    // Keeps a second call from removing the hook again.
    hook_ = -1;
    if (digest_.is_open()) digest_.close();
    if (!recording_) return true;
    eng::Input::Record(nullptr);
    std::ofstream out(recordPath_, std::ios::binary | std::ios::trunc);
    out << recording_->Save();
    if (!out) {
        error = "the recorded tape " + recordPath_.string() + " could not be written";
        return false;
    }
    return true;
}

}  // namespace Qel::App
