// One dig slot of the slot page: free (a team can be sent), digging (a countdown against the
// server clock), ended (the rewards can be collected) or locked (a rentable extra slot not
// rented). It shows its state in its labels and background colours and binds its buttons to
// the slot page's actions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/messages/GachaMessages.h"
#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class ClipPlayer;
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

class DigMain;
class GachaMainButton;

// The effect numbers of the dig items a dig runs with (0: none).
struct DigEffects {
    int shortening = 0;
    int rewardup = 0;
};

// One hero of a dig team as the selection hands it over; an empty BoxSeq is an empty place.
struct DigHeroObjects {
    std::string BoxSeq;
    int HeroID = 0;
};

class DigMainData final : public eng::Component {
public:
    // The slot's two item panels: the time-shortening one, whose button finishes at once
    // while no shortening runs, and the reward-up one; they alternate while a reward-up runs.
    class ItemData {
    public:
        enum class PanelType : int { Shortening = 0, Rewardup = 1, Max = 2 };
        enum class TextType : int { Title = 0, Value = 1, Max = 2 };
        static constexpr eng::Color ColorBGEnabled{200 / 255.f, 90 / 255.f, 130 / 255.f, 1.f};
        static constexpr eng::Color ColorBGDisabled{90 / 255.f, 100 / 255.f, 200 / 255.f, 1.f};
        static constexpr eng::Color ColorTimerUse{1.f, 1.f, 0.f, 1.f};
        // Frames each panel stays, and of the cross-fade.
        static constexpr int kShowFrames = 105;
        static constexpr int kFadeFrames = 14;

        ItemData();
        // The "Items" object with its two panels, and the slot's countdown label.
        void Setup(eng::GameObject* items, eng::ui::Label* timer);
        void Initialize(DigMain* page, DigEffects effects, int gridId);
        // One alternation step.
        void Process();
        void InvisiblePanel();
        void ResetData();

        float PanelAlpha(PanelType type) const;
        bool IsTextChange() const { return _isTextChange; }
        bool IsProcessWait() const { return _isProcessWait; }
        GachaMainButton* Button(PanelType type) const;

    private:
        eng::GameObject* Panel(PanelType type) const;
        void SetPanelAlpha(PanelType type, float alpha, bool force = false);
        void SetButtonColor(PanelType type, eng::Color color) const;
        void ShowShorteningText(bool inUse) const;

        eng::Ref<eng::GameObject> _items;
        eng::Ref<eng::ui::Label> _timer;
        bool _isTextChange = false;
        bool _isProcessWait = false;
        int _shorteningEffectValue = 0;
        int _rewardupEffectValue = 0;
        float _alpha[2] = {1.f, 0.f};
        AnimationProc _alphaAnim;
    };

    enum class DigExpandType : int { NORMAL = 1, RENTAL = 2 };
    enum class DigStatus : int { Free = 0, Dig = 1, End = 2 };
    enum class ColorType : int { Free = 0, Dig = 1, End = 2, Expand = 3, Max = 4 };
    enum class BGType : int { Side = 0, Center = 1 };
    using Record = API::Response::Gacha::NormalGachaListClass;

    static constexpr int m_ciMaxGrid = 5;
    static constexpr float m_cfColorHover = 0.8f;
    static constexpr float m_cfColorPresse = 0.6f;
    static constexpr int kHeroPlaces = 4;
    static eng::Color BgColor(ColorType type, BGType part);

    void Initialize(DigMain* page, const Record& record, int expandIndex, int gridId);
    // A dig registered on the slot runs with these items.
    void SetEffects(DigEffects effects);
    ItemData& Items() { return _itemData; }
    const ItemData& Items() const { return _itemData; }
    // Shows a state; heroIds null keeps the hero party, rank and skill already shown.
    void UpdateDigData(ColorType type, std::optional<BinaryDateTime> endDate = std::nullopt,
                       const std::string& rank = "", int grade = 0, const std::string& skill = "",
                       int skillHero = 0, const std::vector<int>* heroIds = nullptr);
    // Once a frame in the page's phases Wait and Dialog.
    void Process();
    // The remaining time now (negative once passed).
    TimeSpan RemainingTime() const;

    int GridId() const { return _gridID; }
    int ExpandIndex() const { return _expandIndex; }
    ColorType GetColorType() const { return _colorType; }
    bool IsRental() const { return _isRental; }
    // The start clip of a dig just registered: it runs while the slot shows.
    bool IsPlayingAnimation() const;
    // Starts the clip of a dig just registered (its party, skill glow and items held back).
    void SetAnimation();
    // Plays the start clip afresh while its dig is new, else stops it.
    void RestartAnimation();
    bool IsStartAnimation() const { return _isStartAnimation; }
    static constexpr const char* kStartClip = "SlotStart";
    const std::vector<int>& HeroIds() const { return heroIds_; }
    // The hover tint the right part takes (the toolkit's button has no hover state).
    eng::Color RightButtonHoverColor() const { return _rightButtonHoverColor; }
    GachaMainButton* DigButton() const;
    GachaMainButton* FinishButton() const;

    // The slot's labels as they read: "HH:MM:SS" of a span's whole hours, minutes, seconds.
    static std::string TimerText(TimeSpan remaining);
    // The dig has ended: less than a second left in all.
    static bool IsEnded(TimeSpan remaining) { return remaining.millis < 1000; }

    // Tutorial masks.
    void SetMasks(bool left, bool center, bool right);

private:
    eng::GameObject* Part(const char* path) const;
    eng::ui::Label* LabelAt(const char* path) const;
    void SetLabel(const char* path, const std::string& text) const;
    void Show(const char* path, bool shown) const;
    void ShowDigging(TimeSpan remaining);
    void ShowHeroes(const std::vector<int>& heroIds, bool async);
    void HideHeroes();
    void ApplyColors();
    void UpdateRentalTime();
    void ShowTimer(const std::string& text, int64_t seconds);
    eng::ui::ClipPlayer* StartPlayer() const;
    void EndStartAnimation();

    eng::Ref<DigMain> _page;
    int _gridID = 1;
    int _expandIndex = 0;
    DigExpandType _digExpandType = DigExpandType::NORMAL;
    bool _isRental = false;
    int64_t _rentalEndTime = -1;
    ColorType _colorType = ColorType::Free;
    BinaryDateTime _digEndTime{};
    TimeSpan _updateTimeSpan{};
    bool _isUseShortningItem = false;
    int _skillHeroIndex = 0;
    bool _isStartAnimation = false;
    bool _itemDataInvisible = false;
    DigEffects _effects{};
    bool _isInitialized = false;
    int _titleCall = 0;
    std::vector<int> heroIds_;
    int64_t shownSeconds_ = -1;   // the remaining seconds the timer shows (-1: the tutorial's)
    int64_t rentalShownAt_ = -1;  // the game-clock second the rental text was made at
    eng::Color _rightButtonHoverColor = eng::Color::White();
    ItemData _itemData;
};

}  // namespace Qel
