/*
 * Decides what a dig result shows next, as a state machine that touches no engine objects. Prepare
 * takes the entries, Start begins the first clip, and Step moves on from one frame of input. A
 * clip runs in Update; its end or a touch chooses the next one in ReStart, which the following
 * step plays, and the last clip leads to Wait and then FadeOut. Sounds, the loop effect and the
 * overflow wait for the caller in the Take methods, which clear what they return.
 */
#include "dig/GachaAnimSteps.h"

#include <cstdio>
#include <utility>

namespace Qel {

namespace {

constexpr int kSeRare = 77;
constexpr int kSeSuperRare = 78;
constexpr int kSeUltraRare = 79;
constexpr int kSeMenuOk = 67;

// GachaRarityOf picks rows by position, so the order from 5 stars down to the default has to stay.
constexpr GachaRarity kRarities[] = {
    {GachaRareType::UltraRare, "Dig_Monster04", "Dig_Item04", "Dig_Continuity04", 1, kSeUltraRare},
    {GachaRareType::SuperRare, "Dig_Monster03", "Dig_Item03", "Dig_Continuity03", 2, kSeSuperRare},
    {GachaRareType::Rare, "Dig_Monster02", "Dig_Item02", "Dig_Continuity02", 3, kSeRare},
    {GachaRareType::Normal, "Dig_Monster01", "Dig_Item01", "Dig_Continuity01", 4, kSeRare},
};

}  // namespace

const GachaRarity& GachaRarityOf(int stars) {
    switch (stars) {
        case 5:
            return kRarities[0];
        case 4:
            return kRarities[1];
        case 3:
            return kRarities[2];
        default:
            return kRarities[3];
    }
}

std::string GachaCapsuleTexture(int capsule, bool open) {
    char name[64];
    std::snprintf(name, sizeof name, "UI/Animation/Gatsha/Capsule/capsule%02d_%s", capsule,
                  open ? "02" : "01");
    return name;
}

std::string GachaStartClip(size_t count) {
    std::string clip = "Dig_Continuity_Start";
    if (count == 2 || count == 4) clip += std::to_string(count);
    return clip;
}

// animEndWait_ marks the clip whose end leads to Wait. A single item has it from the start;
// several begin with a capsule clip and get it in ShowResult. An empty list leaves current_ at -1
// and no clip.
void GachaAnimSteps::Prepare(std::vector<Entry> entries, bool boxOver, bool recipe,
                             float mixLengthMs) {
    entries_ = std::move(entries);
    recipe_ = recipe;
    recipeStep_ = 0;
    recipeSuccessShown_ = false;
    mixShown_ = false;
    // The mix may last twice its clip: 1500 ms gives a limit of 3000.
    mixLimitMs_ = 2.f * mixLengthMs;
    mixElapsedMs_ = 0.f;
    boxOver_ = boxOver;
    overflow_ = false;
    itemNum_ = 0;
    animEndWait_ = true;
    clipSpeed_ = 1.f;
    maskShown_ = false;
    resultPage_ = false;
    okShown_ = false;
    places_.assign(kItemMax, ResultPlace{});
    sounds_.clear();
    state_ = State::None;
    current_ = -1;
    clip_.clear();
    if (entries_.empty()) return;
    SetItem(0);
    if (entries_.size() > 1) {
        clip_ = GachaStartClip(entries_.size());
        animEndWait_ = false;
    }
}

void GachaAnimSteps::SetItem(int index) {
    current_ = index;
    const Entry& e = entries_[static_cast<size_t>(index)];
    const GachaRarity& r = GachaRarityOf(e.stars);
    clip_ = e.monster ? r.monsterClip : r.itemClip;
    loopStarted_ = false;
}

// The count rises even when the clip name repeats, which tells the caller to start it again.
void GachaAnimSteps::Play(std::string clip) {
    clip_ = std::move(clip);
    ++playCount_;
    loopStarted_ = false;
    state_ = State::Update;
}

void GachaAnimSteps::Start() {
    if (entries_.empty()) {
        // Nothing reached the box: the page closes at once, after the notice of the presents
        // when there are any.
        state_ = State::FadeOut;
        if (boxOver_) {
            state_ = State::Wait;
            Closing();
        }
        return;
    }
    Play(clip_);
}

// itemNum_ is the next item to show. With three items the calls take 0, 1 and 2, and the fourth
// opens the result page. The clip is just chosen here; the next step plays it.
void GachaAnimSteps::NextOrResult() {
    state_ = State::ReStart;
    if (itemNum_ >= static_cast<int>(entries_.size())) {
        ShowResult();
        return;
    }
    SetItem(itemNum_);
    // Replaces the single-item clip that SetItem has just chosen.
    clip_ = GachaRarityOf(entries_[static_cast<size_t>(itemNum_)].stars).multiClip;
    ++itemNum_;
}

void GachaAnimSteps::ShowResult() {
    state_ = State::ReStart;
    clip_ = "Dig_Continuity_Result";
    resultPage_ = true;
    places_ = PlannedPlaces();
    okShown_ = false;
    animEndWait_ = true;
}

std::vector<GachaAnimSteps::ResultPlace> GachaAnimSteps::PlannedPlaces() const {
    // More than ten items show the first ten; the rest are in the box all the same.
    std::vector<ResultPlace> places(kItemMax);
    for (int n = 0; n < kItemMax && n < static_cast<int>(entries_.size()); ++n) {
        ResultPlace& place = places[static_cast<size_t>(n)];
        place.shown = true;
        place.entry = n;
        place.window = entries_[static_cast<size_t>(n)].monster ? kMonsterWindow : kItemWindow;
    }
    return places;
}

// With presents to tell, the first call raises overflow_ and leaves the state alone; boxOver_ is
// cleared, so a second call fades out.
void GachaAnimSteps::Closing() {
    if (boxOver_) {
        overflow_ = true;
        boxOver_ = false;
        return;
    }
    state_ = State::FadeOut;
}

void GachaAnimSteps::Step(const Frame& f) {
    if (state_ == State::Wait) {
        // The footer closes as OK does: prizes the box could not take are told first.
        if (f.footerClose) {
            sounds_.push_back(kSeMenuOk);
            Closing();
            return;
        }
        // Several items need OK, so a stray touch does not close the result page; otherwise a
        // touch is enough, if the finish is touchable.
        if (entries_.size() > 1) {
            if (f.ok) {
                sounds_.push_back(kSeMenuOk);
                Closing();
            }
        } else if (f.touchEnded && touchableInFinish_) {
            Closing();
        }
        return;
    }
    if (state_ == State::ReStart) {
        // A tap on Skip ends as a touch before the button reports its click.
        if (f.skip && !resultPage_) ShowResult();
        maskShown_ = false;
        Play(clip_);
        return;
    }
    if (state_ != State::Update) return;

    bool touch = f.touchEnded;
    // The first step pauses the item's clip at speed 0 and shows the mix; a later touch or the
    // time limit ends the mix and lets the clip go on.
    if (recipe_) {
        if (recipeStep_ == 0) {
            clipSpeed_ = 0.f;
            mixShown_ = true;
            mixElapsedMs_ = 0.f;
            recipeStep_ = 1;
        } else if (recipeStep_ == 1) {
            mixElapsedMs_ += f.elapsedMs;
            if (touch || mixElapsedMs_ >= mixLimitMs_) {
                mixShown_ = false;
                recipeSuccessShown_ = true;
                clipSpeed_ = 1.f;
                recipeStep_ = 2;
                recipe_ = false;
                // The tap that ends the mix is spent on it, not on the item behind it.
                touch = false;
            }
        }
    }
    // Play clears loopStarted_, so sound and effect come once per clip, however many frames the
    // effect stays active.
    if (f.loopEffectActive && !loopStarted_) {
        loopStarted_ = true;
        const GachaRarity& r = GachaRarityOf(entries_[static_cast<size_t>(current_)].stars);
        loopStart_ = r.type;
        sounds_.push_back(r.sound);
    }
    if (f.skip) {
        ShowResult();
        return;
    }
    if (touch) {
        // A touch cannot cut short the clip that leads to Wait.
        if (animEndWait_ || !touchableInFinish_) return;
        maskShown_ = itemNum_ < static_cast<int>(entries_.size());
        NextOrResult();
        return;
    }
    // A clip paused for the recipe mix has not ended, whatever its player says.
    if (f.clipPlaying || mixShown_) return;
    if (animEndWait_) {
        state_ = State::Wait;
        okShown_ = true;
        return;
    }
    NextOrResult();
}

std::vector<int> GachaAnimSteps::TakeSounds() {
    std::vector<int> out;
    out.swap(sounds_);
    return out;
}

GachaRareType GachaAnimSteps::TakeLoopEffect() {
    return std::exchange(loopStart_, GachaRareType::Max);
}

bool GachaAnimSteps::TakeOverflow() {
    return std::exchange(overflow_, false);
}

void GachaAnimSteps::NoticeClosed() {
    if (state_ == State::Wait) state_ = State::FadeOut;
}

}  // namespace Qel
