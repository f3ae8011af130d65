// The dig result's steps without the scene: which clip plays, when a touch, Skip or OK moves
// on, the recipe pause and the result page's ten places. GachaAnimManager feeds it one frame
// at a time (touch, buttons, whether its clip still plays) and shows what it asks for, so the
// sequence can be driven and checked without art.
#pragma once

#include <string>
#include <vector>

#include "domain/MonsterKinds.h"

namespace Qel {

struct GachaRarity {
    GachaRareType type;
    const char* monsterClip;
    const char* itemClip;
    const char* multiClip;
    int capsule;  // the number in the capsule texture's name
    int sound;    // SE_PUZZLE id
};

// By star count; any count but 3, 4 and 5 is Normal.
const GachaRarity& GachaRarityOf(int stars);
// "UI/Animation/Gatsha/Capsule/capsule0N_01" closed, "_02" open.
std::string GachaCapsuleTexture(int capsule, bool open);
// The multi-item start clip: its own clip for 2 and 4 items.
std::string GachaStartClip(size_t count);

class GachaAnimSteps {
public:
    enum class State : int { None = 0, ReStart = 1, Update = 2, Wait = 3, FadeOut = 4, End = 5 };
    static constexpr int kItemMax = 10;
    static constexpr int kMonsterWindow = 120;
    static constexpr int kItemWindow = 122;

    struct Entry {
        int stars = 0;
        bool monster = false;
    };
    struct Frame {
        bool touchEnded = false;
        bool skip = false;
        bool ok = false;
        bool footerClose = false;  // the footer's Gacha or Back
        bool clipPlaying = false;
        bool loopEffectActive = false;  // the clip has shown its loop effect
        float elapsedMs = 0.f;
    };
    struct ResultPlace {
        bool shown = false;
        int entry = -1;
        int window = 0;  // square side of the place's window sprite
    };

    // mixLengthMs: the length of the recipe mix clip, whose double bounds the recipe pause.
    void Prepare(std::vector<Entry> entries, bool boxOver, bool recipe, float mixLengthMs);
    // The screen has faded in: the prepared clip plays.
    void Start();
    void End() { state_ = State::None; }
    void Step(const Frame& frame);
    void SetTouchableInFinish(bool touchable) { touchableInFinish_ = touchable; }

    State GetState() const { return state_; }
    const std::string& Clip() const { return clip_; }
    // Rises each time the clip is to be played from its start.
    int PlayCount() const { return playCount_; }
    float ClipSpeed() const { return clipSpeed_; }
    // The item whose look (capsule, stars, name) is on screen.
    int CurrentEntry() const { return current_; }
    bool MaskShown() const { return maskShown_; }
    bool MixShown() const { return mixShown_; }
    bool RecipeSuccessShown() const { return recipeSuccessShown_; }
    bool ResultPage() const { return resultPage_; }
    const std::vector<ResultPlace>& ResultPlaces() const { return places_; }
    // The places the result page will show for the prepared entries, known from Prepare on.
    std::vector<ResultPlace> PlannedPlaces() const;
    bool OkShown() const { return okShown_; }
    float OkX() const { return 0.f; }  // Again is never shown here, so OK stands alone
    bool AgainShown() const { return false; }
    // Sounds asked for since the last call.
    std::vector<int> TakeSounds();
    // The rarity whose loop effect is to start, once per clip; Max when none.
    GachaRareType TakeLoopEffect();
    // True once when closing found presents sent past the box (at once when nothing else
    // was paid): the notice of them is to show.
    bool TakeOverflow();
    // The overflow notice was closed: the result ends.
    void NoticeClosed();

private:
    void SetItem(int index);
    void NextOrResult();
    void ShowResult();
    void Closing();
    void Play(std::string clip);

    std::vector<Entry> entries_;
    State state_ = State::None;
    std::string clip_;
    int playCount_ = 0;
    float clipSpeed_ = 1.f;
    int itemNum_ = 0;
    int current_ = -1;
    bool animEndWait_ = false;
    bool touchableInFinish_ = true;
    bool boxOver_ = false;
    bool overflow_ = false;
    bool recipe_ = false;
    int recipeStep_ = 0;
    float mixLimitMs_ = 0.f;
    float mixElapsedMs_ = 0.f;
    bool mixShown_ = false;
    bool recipeSuccessShown_ = false;
    bool maskShown_ = false;
    bool resultPage_ = false;
    bool okShown_ = false;
    bool loopStarted_ = false;
    GachaRareType loopStart_ = GachaRareType::Max;
    std::vector<ResultPlace> places_;
    std::vector<int> sounds_;
};

}  // namespace Qel
