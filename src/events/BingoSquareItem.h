// One square of a bingo card (frame colour and picture by its open kind, condition text,
// gauge, check mark, and the open, bingo and reach looks the card's sequence plays on it),
// and the information panel that shows a touched square's full condition and progress.
// Both read the square's state from the event entity afresh each time, so a confirmed
// card shows its new statuses at the next drawing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/records/EventRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng::ui {
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace eng::ui

namespace Qel {
class QelButton;
}

namespace Qel::Data::Master::Csv {
struct MasterCsvBingoSquareRecord;
}

namespace Qel::Bingo {

using SquareResponse = API::Response::Bingo::BingoSquareResponse;

// The card's state of square index of card cardId of eventId; nothing when any is missing.
const SquareResponse* FindSquare(int eventId, int cardId, int index);
// The square's master record; null for a square the table lacks.
const Data::Master::Csv::MasterCsvBingoSquareRecord* FindSquareRecord(const SquareResponse& s);

class BingoSquareItem final : public eng::Component {
public:
    using DisplaySquareInfo = std::function<void(const SquareResponse&)>;

    void SetData(int eventId, int cardId, int index, DisplaySquareInfo displaySquareInfo);
    std::optional<SquareResponse> GetBingoSquareResponse() const;
    void Hide();

    void StartOpenedAnimation();
    void StartOpenAnimation();
    void StartBingoAnimation();
    void EndBingoAnimation();
    void StartReachAnimation();
    void EndReachAnimation();

    // --- Read by tests ---
    bool IsChecked() const;
    float GaugeValue() const;
    bool IsGaugeShown() const;
    int Index() const { return _index; }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    static void Show(eng::GameObject* obj, bool shown);
    void PlayClip(const eng::Ref<eng::GameObject>& obj);

    eng::Ref<eng::ui::Sprite> _windowSprite;
    eng::Ref<eng::ui::Label> _freeLabel;
    eng::Ref<eng::ui::TextureWidget> _windowImageKindTexture;
    eng::Ref<eng::ui::Sprite> _windowImageKind3Sprite;
    eng::Ref<eng::ui::Sprite> _windowImageKind4Sprite;
    eng::Ref<eng::ui::Widget> _checkedSprite;  // the check mark (a picture)
    eng::Ref<eng::ui::Label> _infoLabel;
    eng::Ref<QelButton> _button;
    eng::Ref<eng::GameObject> _checkAnimation;
    eng::Ref<eng::GameObject> _bingoAnimation;
    eng::Ref<eng::GameObject> _reachAnimation;
    eng::Ref<eng::ui::ProgressBar> _gaugeScrollBar;
    std::vector<eng::Color> _windowColor;
    int _imageKindHeroId = 1;
    int _imageKindMonsterId = 1;
    int _eventId = 0;
    int _cardId = 0;
    int _index = 0;
};

class BingoInfoGroup final : public eng::Component {
public:
    void SetData(const SquareResponse& bingoSquareResponse);
    void SetNonSelect();

    bool IsSelectShown() const;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::GameObject> _nonSelectInfoObject;
    eng::Ref<eng::GameObject> _selectInfoObject;
    eng::Ref<eng::ui::TextureWidget> _imageTexture;
    eng::Ref<eng::ui::Label> _imageInfoLabel;
    eng::Ref<eng::ui::Label> _squareInfoLabel;
    eng::Ref<eng::ui::Label> _progressStateLabel;
};

}  // namespace Qel::Bingo
