/*
 * Builds the row of bingo cards from the master data, lays out each card's squares and passes
 * touches and animations to the right squares. BingoCardGroup::SetData makes or reuses one
 * BingoCardItem per card, and each item fills its own cell list and is left inactive until the
 * group selects it. A touched square calls back through its card, which adds the square's
 * position, to the group, which moves the frame and fills the information panel. Animation calls
 * go the other way, from the group to the selected card and on to its squares, with a BingoCheck
 * deciding which squares take part.
 */
#include "events/BingoCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "events/BingoCheck.h"
#include "masterdata/MasterCsvBingo.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Bingo {

namespace {

// Largest side whose square fits in massNum: 25 gives 5, 24 gives 4, and zero or less gives 0. The
// loops correct a floating-point root that lands one off.
int SideOf(int massNum) {
    int side = massNum > 0 ? static_cast<int>(std::sqrt(static_cast<double>(massNum))) : 0;
    while (side > 0 && side * side > massNum) --side;
    while ((side + 1) * (side + 1) <= massNum) ++side;
    return side;
}

// Probes list positions from 0 up to the first one without a square, so the positions must run
// without a gap.
int SquareCountOf(int eventId, int cardId) {
    int n = 0;
    while (FindSquare(eventId, cardId, n)) ++n;
    return n;
}

}  // namespace

void BingoTitleGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("titleLabel", &BingoTitleGroup::_titleLabel);
    t.Ref("endTimeLabel", &BingoTitleGroup::_endTimeLabel);
}

void BingoTitleGroup::SetData(const Data::Master::Csv::MasterCsvBingoRecord& bingoRecord) {
    if (auto* l = _titleLabel.Get()) l->SetText(bingoRecord.name.str());
    if (auto* l = _endTimeLabel.Get()) l->SetText(bingoRecord.endTime.str());
}

void BingoCardItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("squareTemplate", &BingoCardItem::_squareTemplate);
    t.Value("squareWidth", &BingoCardItem::_squareWidth);
    t.Value("squareHeight", &BingoCardItem::_squareHeight);
    t.Value("cardSize", &BingoCardItem::_cardSize);
}

void BingoCardItem::SetActive(bool active) {
    if (Owner().ActiveSelf() != active) Owner().SetActive(active);
}

// Square numbers start at 1 and run along the rows, with y falling from row to row. On a card of
// side 3 with 120 pitch and scale 1, _basePos is (-120, 120), so square 5 is column 1, row 1 and
// lands at (0, 0). The lower bound of 1 on the side avoids a division by zero on a card without
// lines.
eng::Vec3 BingoCardItem::GetSquarePos(int squareNo) const {
    const int side = std::max(1, _lineNum);
    const int column = (squareNo - 1) % side;
    const int row = (squareNo - 1) / side;
    return {_basePos.x + static_cast<float>(column) * _squareWidth * _squareScale,
            _basePos.y - static_cast<float>(row) * _squareHeight * _squareScale, _basePos.z};
}

// The side, the scale and _basePos must be set before the squares are rebuilt, because
// GetSquarePos reads all three for each square.
void BingoCardItem::SetData(int eventId, int cardId, int lineNum,
                            SquareSelectCallback squareSelectCallback) {
    _eventId = eventId;
    _cardId = cardId;
    _lineNum = lineNum;
    _squareSelectCallback = std::move(squareSelectCallback);
    const float pitch = std::max(_squareWidth, _squareHeight);
    // With _cardSize 600 and pitch 120, side 3 gives 600 / 360, about 1.67, and side 5 gives
    // exactly 1. Side 6 would give 0.83 and is held at 1, so such a card grows past the area
    // instead of shrinking its squares.
    _squareScale = lineNum > 0 && pitch > 0.f
                       ? std::max(1.f, _cardSize / (static_cast<float>(lineNum) * pitch))
                       : 1.f;
    const float w = _squareWidth * _squareScale, h = _squareHeight * _squareScale;
    // Integer division, so an odd side puts its middle square on the centre: side 3 starts at -1
    // width. An even side has no middle square, and the half-cell shift below makes side 4 start
    // at -1.5 widths, with columns at -1.5, -0.5, 0.5 and 1.5.
    const float half = static_cast<float>(lineNum / 2);
    _basePos = {-half * w, half * h, 0.f};
    if (lineNum % 2 == 0) {
        _basePos.x += w / 2.f;
        _basePos.y -= h / 2.f;
    }
    const int n = SquareCountOf(eventId, cardId);
    // Named and placed by the square's number, which need not follow the list's order.
    auto numberOf = [eventId, cardId](int k) {
        const SquareResponse* square = FindSquare(eventId, cardId, k);
        return square ? square->squareNo : k + 1;
    };
    _squares.SetMode(ui::CellMode::Pool);
    _squares.SetTemplate(_squareTemplate.Get());
    _squares.SetParent(&Owner());
    // The function is handed to a member that outlives this call, so numberOf is captured by value
    // and itself holds only copied ids.
    _squares.SetNames(
        [numberOf](int k) { return "BingoSquareItem_" + std::to_string(numberOf(k)); });
    auto ref = eng::Ref<BingoCardItem>(this);
    _squares.Rebuild(n, [&](BingoSquareItem& item, int k) {
        item.Owner().SetLocalPosition(GetSquarePos(numberOf(k)));
        item.Owner().SetLocalScale({_squareScale, _squareScale, 1.f});
        // The callback holds a Ref, not this, so a touch after the card is gone does nothing. The
        // position is worked out at the touch and so follows the current layout.
        item.SetData(eventId, cardId, k, [ref](const SquareResponse& s) {
            BingoCardItem* self = ref.Get();
            if (self && self->_squareSelectCallback)
                self->_squareSelectCallback(s, self->GetSquarePos(s.squareNo));
        });
    });
    // Each card ends hidden; the group shows the selected one after all cards are set.
    SetActive(false);
}

BingoSquareItem* BingoCardItem::Square(int index) const {
    return _squares.At(index);
}

template <class F>
void BingoCardItem::ForEachSquare(F f) const {
    for (int k = 0; k < _squares.Size(); ++k)
        if (BingoSquareItem* item = Square(k)) f(*item);
}

void BingoCardItem::StartSquareOpenAnimation() {
    eng::Log::Info("StartSquareOpenAnimation()");
    ForEachSquare([](BingoSquareItem& s) { s.StartOpenAnimation(); });
}

void BingoCardItem::StartSquareOpenedAnimation() {
    eng::Log::Info("StartSquareOpenedAnimation()");
    ForEachSquare([](BingoSquareItem& s) { s.StartOpenedAnimation(); });
}

// The check indexes squares by squareNo - 1, so a square is matched by its number.
template <class InLine, class StartLook, class EndLook>
void BingoCardItem::SetLineLook(const char* name, bool isDisplay, InLine inLine, StartLook start,
                                EndLook end) {
    // Runs one of two member functions on each square the predicate accepts. With isDisplay false,
    // only squares still listed by the check are ended, so a look has to be ended before the check
    // is run again and its lists are cleared.
    eng::Log::Info(std::string(name) + " isDisplay = " + (isDisplay ? "True" : "False"));
    ForEachSquare([&](BingoSquareItem& s) {
        const auto state = s.GetBingoSquareResponse();
        // Squares without a response are skipped; square number 7 is looked up as index 6.
        if (!state || !inLine(state->squareNo - 1)) return;
        if (isDisplay)
            (s.*start)();
        else
            (s.*end)();
    });
}

void BingoCardItem::SetSquareBingoAnimation(const BingoCheck& check, bool isDisplay) {
    SetLineLook(
        "SetSquareBingoAnimation()", isDisplay,
        [&](int index) { return check.IsNewBingoIndex(index); },
        &BingoSquareItem::StartBingoAnimation, &BingoSquareItem::EndBingoAnimation);
}

// The reach list holds the whole line, so the square still to be cleared gets the look as well as
// the cleared ones.
void BingoCardItem::SetSquareReachAnimation(const BingoCheck& check, bool isDisplay) {
    SetLineLook(
        "SetSquareReachAnimation()", isDisplay,
        [&](int index) { return check.IsReachIndex(index); }, &BingoSquareItem::StartReachAnimation,
        &BingoSquareItem::EndReachAnimation);
}

void BingoCardGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("row", &BingoCardGroup::_row);
    t.Value("cellWidth", &BingoCardGroup::_cellWidth);
    t.Ref("infoGroup", &BingoCardGroup::_infoGroup);
    t.Ref("squareSelectSpriteObject", &BingoCardGroup::_squareSelectSpriteObject);
    t.Ref("cardTemplate", &BingoCardGroup::_cardTemplate);
}

void BingoCardGroup::SetData(int eventId) {
    const auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvBingo();
    const auto* info = table ? table->FindCardInfo(eventId) : nullptr;
    eng::GameObject* parent = _row ? _row.Get() : &Owner();
    for (int i = 0; info && i < info->GetCardNum(); ++i) {
        const auto* card = info->FindByIndex(i);
        if (!card) continue;
        const int lineNum = SideOf(card->massNum);
        auto ref = eng::Ref<BingoCardGroup>(this);
        auto select = [ref](const SquareResponse& s, eng::Vec3 pos) {
            if (BingoCardGroup* self = ref.Get()) self->DisplaySquareInfo(s, pos);
        };
        auto it = _bingoCardItems.find(card->cardId);
        BingoCardItem* item = it != _bingoCardItems.end() ? it->second.Get() : nullptr;
        // Kept by card id: a card made once keeps its place when the event's cards are set
        // again.
        if (!item) {
            eng::GameObject* obj =
                ui::MakeCell(_cardTemplate.Get(), parent,
                             "BingoCardItem_" + std::to_string(card->cardId), false);
            item = obj ? obj->GetComponent<BingoCardItem>() : nullptr;
            if (!item) continue;
            // The count is read before this card's id is added, so with a cell width of 720 the
            // cards sit at 0, 720 and 1440. A card skipped above leaves no gap.
            obj->SetLocalPosition({_cellWidth * static_cast<float>(_bingoCardIds.size()), 0, 0});
            _bingoCardItems[card->cardId] = eng::Ref<BingoCardItem>(item);
            _bingoCardIds.push_back(card->cardId);
        }
        if (item) item->SetData(eventId, card->cardId, lineNum, select);
    }
    // Setting the data again returns the selection to the first card, whichever card was shown
    // before.
    _selectCardIndex = 0;
    SetCenterObject();
    if (BingoCardItem* item = _selectItem.Get()) item->SetActive(true);
}

// Moves the row opposite to the selected card's offset: with three cards, index 5 is clamped to 2
// and the row goes to -1440, which cancels that card's 1440. Without a row object only the
// selection changes. An empty card list clears the selected item.
void BingoCardGroup::SetCenterObject() {
    const int count = static_cast<int>(_bingoCardIds.size());
    _selectCardIndex = count > 0 ? std::clamp(_selectCardIndex, 0, count - 1) : 0;
    if (eng::GameObject* row = _row.Get()) {
        eng::Vec3 p = row->LocalPosition();
        p.x = -_cellWidth * static_cast<float>(_selectCardIndex);
        row->SetLocalPosition(p);
    }
    // Ids and items are added together in SetData, so the lookup finds an existing entry and does
    // not insert an empty one.
    _selectItem = count > 0 ? _bingoCardItems[_bingoCardIds[static_cast<size_t>(_selectCardIndex)]]
                            : eng::Ref<BingoCardItem>();
}

void BingoCardGroup::OnChangeCardButton(int index) {
    // The old card has to be hidden before SetCenterObject replaces _selectItem. Choosing the same
    // card again hides it and shows it once more.
    if (BingoCardItem* item = _selectItem.Get()) item->SetActive(false);
    _selectCardIndex = index;
    SetCenterObject();
    if (BingoCardItem* item = _selectItem.Get()) item->SetActive(true);
    // The frame and the panel describe a square of the card just left, so both are cleared.
    if (eng::GameObject* frame = _squareSelectSpriteObject.Get()) frame->SetActive(false);
    if (BingoInfoGroup* info = _infoGroup.Get()) info->SetNonSelect();
}

void BingoCardGroup::DisplaySquareInfo(const SquareResponse& square, eng::Vec3 position) {
    if (eng::GameObject* frame = _squareSelectSpriteObject.Get()) {
        frame->SetLocalPosition(position);
        const BingoCardItem* card = _selectItem.Get();
        // The frame takes the selected card's scale so that it fits squares enlarged on a card
        // with few lines.
        const float scale = card ? card->SquareScale() : 1.f;
        frame->SetLocalScale({scale, scale, 1.f});
        frame->SetActive(true);
    }
    if (BingoInfoGroup* info = _infoGroup.Get()) info->SetData(square);
}

bool BingoCardGroup::IsSquareSelectShown() const {
    const eng::GameObject* frame = _squareSelectSpriteObject.Get();
    return frame && frame->ActiveSelf();
}

void BingoCardGroup::StartSquareOpenAnimation() {
    if (BingoCardItem* item = _selectItem.Get()) item->StartSquareOpenAnimation();
}
void BingoCardGroup::StartSquareOpenedAnimation() {
    if (BingoCardItem* item = _selectItem.Get()) item->StartSquareOpenedAnimation();
}
// The check is not compared with the card, so the caller must pass the one that belongs to the
// selected card. With no card selected the call does nothing.
void BingoCardGroup::SetSquareBingoAnimation(const BingoCheck& check, bool isDisplay) {
    if (BingoCardItem* item = _selectItem.Get()) item->SetSquareBingoAnimation(check, isDisplay);
}
void BingoCardGroup::SetSquareReachAnimation(const BingoCheck& check, bool isDisplay) {
    if (BingoCardItem* item = _selectItem.Get()) item->SetSquareReachAnimation(check, isDisplay);
}

}  // namespace Qel::Bingo
