// The hero loader of the scene: one hero at a time, his animation sheets out of the image
// loader, the bone image, his attack effect sheets and his voices, each in a routine that
// advances once per frame. The hero field reads its progress through its loading flag and
// asks it whether a load was given up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/HeroAnimTexture.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Qel::Battle {

class EndlessDungeon;
class IntroductionAnimation;

class DungeonHeroList : public eng::Component {
public:
    using TexturePtr = HeroAnimTexture::TexturePtr;
    using SheetCallback = std::function<void(TexturePtr)>;

    // Downloads have their own clock and dialogs and answer a given-up load with nothing;
    // this wait is only for an answer that never comes at all (a request dropped by a scene
    // change, a loader whose owner went away). Frames, counted while no dialog shows.
    static constexpr int kNoAnswerFrames = 900;
    static constexpr const char* kBoneImage = "Hero/puz_hero_bone";
    static constexpr const char* kEffectFolder = "Hero/";

    // Where sheets, pictures and voices come from: the image loader, the built-in pictures
    // and the roster by default; tests hand in their own.
    struct Sources {
        std::function<int(int heroId)> textureId;
        std::function<void(int heroId, int sheetNo, SheetCallback done)> sheet;
        std::function<TexturePtr(const std::string& path)> picture;
        // The voice names of the hero current when the voice routine starts.
        std::function<std::vector<std::string>()> voiceNames;
        // Whether a dialog shows (the no-answer wait stands still meanwhile).
        std::function<bool()> dialogShowing;
        // The introduction: the roster's hero id at an index, the effect preloads of the
        // first heroes, and whether those preloads have finished.
        std::function<int(int index)> rosterHeroId;
        std::function<void(int num)> preloadEffects;
        std::function<bool()> effectsPreloaded;
    };
    static Sources DefaultSources(EndlessDungeon* parent);

    // Battle start: binds the hero field and starts loading hero index.
    void CreateHeroList(EndlessDungeon* parent, int index);
    void SetSources(Sources sources) { sources_ = std::move(sources); }
    // Starts the sheet routine of hero index; the field's flag goes Run, then End.
    void LoadTexture(int index);
    // The field goes away: every routine stops and nothing points at it any more.
    void Detach(const EndlessDungeon* parent);
    // The introduction: preloads the effects of the first num heroes, then loads the sheets
    // of all three and hands each set to the introduction in hero order.
    void CreateIntroHero(IntroductionAnimation* parent, int num);
    // One hero's sheets as a set of their own starting on animType (the cut-in's portraits);
    // out stays empty when a sheet never answered.
    eng::Routine LoadHeroSheetSet(int heroId, int animType, std::unique_ptr<HeroAnimTexture>& out);
    // A load that never answered within kNoAnswerFrames.
    bool IsLoadFailed() const { return loadFailed_; }
    // Releases what the heroes hold and the voices before the result screen.
    void PartialClear();

    // The routines, each started by the one before it.
    eng::Routine CreateTexture(int index);
    eng::Routine CreateEffectTexture(int index);
    eng::Routine LoadVoice();
    eng::Routine CreateInitializeHeroList(IntroductionAnimation* intro);
    eng::Routine CreateInitializeHeroListIntro(IntroductionAnimation* intro,
                                               std::unique_ptr<HeroAnimTexture> animTex, int num);

    void OnDestroy() override;

private:
    // Waits a frame at a time until done(); gaveUp once kNoAnswerFrames passed without it.
    eng::Routine AwaitAnswer(std::function<bool()> done, bool& gaveUp);
    // Requests the sheets of one hero one at a time into sheets; found counts those that
    // came, failed is set when one never answered.
    eng::Routine LoadSheets(int heroId, int textureId, HeroAnimTexture::TextureList& sheets,
                            int& found, bool& failed);
    TexturePtr PictureOrPlaceholder(const std::string& path);
    int HeroIdAt(int index) const;

    EndlessDungeon* parent_ = nullptr;
    IntroductionAnimation* intro_ = nullptr;
    Sources sources_;
    bool loadFailed_ = false;
};

}  // namespace Qel::Battle
