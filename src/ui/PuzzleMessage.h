// The advice window: the message window with the face of the demon lord or his daughter,
// a short voice per typing tick, a large-text switch and a yes/no confirmation. Almost
// every scene has one on an object named "AdviceWindow"; tutorials speak through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/sound/SePuzzle.h"
#include "engine/Ref.h"
#include "ui/MessageWindow.h"

namespace Qel {

class PuzzleButton;
class SoundManager;

enum PuzzleMsgResult {
    PuzzleMsgResult_None = 0,
    PuzzleMsgResult_Yes = 1,
    PuzzleMsgResult_No = 2,
};

class PuzzleMessage : public MessageWindow {
public:
    enum WindowType {
        WindowTypeNameEntry = 0,
        WindowTypeMenuNameEntry = 1,
        WindowTypeMenu = 2,
        WindowTypeGame = 3,
        WindowTypeResult = 4,
        WindowTypeResultCenter = 5,
        WindowTypeWorldMap = 6,
        WindowTypeViewer = 7,
        WindowTypeMax = 8,
    };
    enum FaceType {
        FaceTypeMaou1 = 0,
        FaceTypeMaou2 = 1,
        FaceTypeMaou3 = 2,
        FaceTypeMaou4 = 3,
        FaceTypeMaou5 = 4,
        FaceTypeDaughter1 = 5,
        FaceTypeDaughter2 = 6,
        FaceTypeDaughter3 = 7,
        FaceTypeDaughter4 = 8,
        FaceTypeDaughter5 = 9,
        FaceTypeBoth = 10,
    };
    enum PuzzleMsgStat { PuzzleMsgStatNone = 0, PuzzleMsgStatRun = 1, PuzzleMsgStatFinish = 2 };
    enum class SingleButtonType { None = 0, Yes = 1, No = 2 };

    // Plays one voice effect; the sound service unless a test or tool installs another.
    using VoicePlayer = std::function<void(SE_PUZZLE)>;

    PuzzleMessage();
    PuzzleMessage(const PuzzleMessage& other);
    ~PuzzleMessage() override;

    using MessageWindow::Initialize;
    void Initialize(float x, float y, float w, float h) override;
    void Initialize(WindowType type);
    void Init(float x = 0.f, float y = 0.f, float w = 0.f, float h = 0.f);
    void ChangeWindowType(WindowType type);
    void SetDepth(float depth);
    void SetFaceType(int type);
    void SetTextureUV(int type);
    void SetFaceTag(const MessageCharInfo& info);
    void SetScale(const MessageCharInfo& info);

    void Process(float elapsedTime) override;
    void Draw() override;
    void DrawMessage() override {}
    void PlaySound() override;
    void NextMessage() override;
    void EndMessage() override;
    virtual void BeginMessage(const std::string& text, int type, bool fix, float _interval,
                              bool autoMode);
    virtual void BeginConfirm(const std::string& text, int type, bool fix, float _interval,
                              bool autoMode);
    void BeginSingleConfirm(const std::string& text, int type, SingleButtonType single, bool fix,
                            float _interval, bool autoMode);

    bool IsConfirm() const { return isConfirm && result == PuzzleMsgResult_None; }
    PuzzleMsgResult GetResult() const {
        return msgStat == PuzzleMsgStatFinish ? result : PuzzleMsgResult_None;
    }
    void ResetResult() { result = PuzzleMsgResult_None; }
    void OnSelectYesButton();
    void OnSelectNoButton();
    void OnSelectButton(PuzzleMsgResult rst);
    // For an owner that leaves (scene change, time-out) while a question is open: closes
    // the window at once without an answer (GetResult stays None), calls no callback and
    // gives the back key back. A plain message is ended the same way.
    void CancelConfirm();

    void SetVoicePlayer(VoicePlayer player) { voicePlayer_ = std::move(player); }
    int GetFaceType() const { return faceType; }
    PuzzleMsgStat GetMsgStat() const { return msgStat; }
    PuzzleButton* YesButton() const { return yesButton.Get(); }
    PuzzleButton* NoButton() const { return noButton.Get(); }
    eng::ui::Sprite* FaceSprite() const { return faceSp.Get(); }

    static constexpr std::array<float, 8> windowPosX{0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr std::array<float, 8> windowPosY{-243, -128, 32, -90, -570, -80, -450, 150};
    static constexpr std::array<float, 8> windowSizeW{720, 720, 720, 720, 720, 720, 720, 720};
    static constexpr std::array<float, 8> windowSizeH{128, 128, 128, 128, 128, 128, 128, 128};
    static const std::array<SE_PUZZLE, 10> sound_maou_normal;
    static const std::array<SE_PUZZLE, 10> sound_maou_excite;
    static const std::array<SE_PUZZLE, 10> sound_maou_blue;
    static const std::array<SE_PUZZLE, 10> sound_daughter_normal;
    static const std::array<SE_PUZZLE, 10> sound_daughter_excite;
    static const std::array<SE_PUZZLE, 10> sound_daughter_blue;

protected:
    void OnDestroy() override;

private:
    void ShowButtons(bool yes, bool no);
    void HideAdditions();
    void ReleaseBackKey();

    eng::Ref<SoundManager> m_pSoundMng;
    PuzzleMsgStat msgStat = PuzzleMsgStatNone;
    int faceType = FaceTypeMaou1;
    SingleButtonType singleType = SingleButtonType::None;
    eng::Ref<eng::ui::Sprite> faceSp;
    eng::Ref<PuzzleButton> yesButton;
    eng::Ref<PuzzleButton> noButton;
    bool bEnglish = false;
    bool isConfirm = false;
    PuzzleMsgResult result = PuzzleMsgResult_None;
    VoicePlayer voicePlayer_;
    bool yesShown_ = false;
    bool noShown_ = false;
    bool backKeyHeld_ = false;
};

// Registers "MessageWindow" and "PuzzleMessage" for layouts; repeating is harmless.
void RegisterMessageWindowComponents();

}  // namespace Qel
