// The bingo card row: one card item per card of the event (only the shown one active), each
// with its squares laid out on a grid centred on the card (square 1 at the top left, numbers
// along the rows), the frame that marks a touched square and the information panel, and the
// title group over the card.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "events/BingoSquareItem.h"
#include "ui/CellList.h"

namespace eng::ui {
class Label;
}

namespace Qel::Data::Master::Csv {
struct MasterCsvBingoRecord;
}

namespace Qel::Bingo {

class BingoCheck;

class BingoTitleGroup final : public eng::Component {
public:
    void SetData(const Data::Master::Csv::MasterCsvBingoRecord& bingoRecord);
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _titleLabel;
    eng::Ref<eng::ui::Label> _endTimeLabel;
};

class BingoCardItem final : public eng::Component {
public:
    using SquareSelectCallback = std::function<void(const SquareResponse&, eng::Vec3)>;

    void SetActive(bool active);
    void SetData(int eventId, int cardId, int lineNum, SquareSelectCallback squareSelectCallback);
    eng::Vec3 GetSquarePos(int squareNo) const;
    // The squares' scale on this card: a card of few squares shows each larger, filling the
    // card's area, so that its condition reads; never below the template's own size.
    float SquareScale() const { return _squareScale; }

    void StartSquareOpenAnimation();
    void StartSquareOpenedAnimation();
    void SetSquareBingoAnimation(const BingoCheck& check, bool isDisplay);
    void SetSquareReachAnimation(const BingoCheck& check, bool isDisplay);

    // The square item at list position index; null past the card's squares.
    BingoSquareItem* Square(int index) const;
    int SquareCount() const { return _squares.Size(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    template <class F>
    void ForEachSquare(F f) const;
    template <class InLine, class StartLook, class EndLook>
    void SetLineLook(const char* name, bool isDisplay, InLine inLine, StartLook start, EndLook end);

    eng::Ref<eng::GameObject> _squareTemplate;
    float _squareWidth = 120.f;
    float _squareHeight = 120.f;
    ui::CellList<BingoSquareItem> _squares;
    // The side of the area the squares fill; 0 keeps the template's pitch.
    float _cardSize = 0.f;
    float _squareScale = 1.f;
    eng::Vec3 _basePos{};
    int _lineNum = 0;
    int _eventId = 0;
    int _cardId = 0;
    SquareSelectCallback _squareSelectCallback;
};

class BingoCardGroup final : public eng::Component {
public:
    void SetData(int eventId);
    void OnChangeCardButton(int index);
    void DisplaySquareInfo(const SquareResponse& square, eng::Vec3 position);

    void StartSquareOpenAnimation();
    void StartSquareOpenedAnimation();
    void SetSquareBingoAnimation(const BingoCheck& check, bool isDisplay);
    void SetSquareReachAnimation(const BingoCheck& check, bool isDisplay);

    BingoCardItem* SelectItem() const { return _selectItem.Get(); }
    int SelectCardIndex() const { return _selectCardIndex; }
    BingoInfoGroup* InfoGroup() const { return _infoGroup.Get(); }
    bool IsSquareSelectShown() const;

    static void DescribeProperties(eng::PropertyTable& t);

private:
    void SetCenterObject();

    eng::Ref<eng::GameObject> _row;  // the card items' parent, moved to centre the selection
    float _cellWidth = 720.f;
    eng::Ref<BingoInfoGroup> _infoGroup;
    eng::Ref<eng::GameObject> _squareSelectSpriteObject;
    eng::Ref<eng::GameObject> _cardTemplate;
    std::map<int, eng::Ref<BingoCardItem>> _bingoCardItems;
    std::vector<int> _bingoCardIds;
    int _selectCardIndex = 0;
    eng::Ref<BingoCardItem> _selectItem;
};

}  // namespace Qel::Bingo
