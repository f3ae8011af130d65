// One of the battle's four logos ("logo_start", "logo_herodie", "logo_stageclear",
// "logo_gameover"): begun with a show time, it stays until it fades out, automatically after
// its interval or when told to. The picture and its keyframes join with the logo effects;
// until then the logo is its timing only, which is what the battle's states wait on.
#pragma once

#include <string>

namespace Qel::Puzzle {

class PuzzleLogoEffect {
public:
    void Initialize(std::string name);
    // interval: frames the logo stays once its fade-out is due; autoFade: due at once.
    void Begin(int interval, bool fadeOut, bool autoFade);
    void Stop();
    // The fade-out becomes due; the logo ends interval frames later.
    void SetAutoFadeOut();
    void Process();

    bool IsShow() const { return showing_; }
    bool IsEnd() const { return !showing_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    bool showing_ = false;
    bool fadeOut_ = false;
    bool fading_ = false;
    int interval_ = 0;
    int left_ = 0;
};

}  // namespace Qel::Puzzle
