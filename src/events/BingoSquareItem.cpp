/*
 * Draws a square from two sources: its state, found in the event entity by event, card and index,
 * and its master record, found by the ids in that state. SetData stores the three numbers and
 * draws the resting look. The animation methods then look the state up again, apart from the reach
 * and end methods, which only switch objects. A clearStatus of 1 is a clear whose check is still
 * to be played, and 2 one whose mark simply stands. The information panel does no lookup of state
 * and shows the square it is handed.
 */
#include "events/BingoSquareItem.h"

#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/BingoOpenKindUtility.h"
#include "events/BingoRules.h"
#include "masterdata/MasterCsvBingoOpenKind.h"
#include "masterdata/MasterCsvBingoSquare.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/QelButton.h"

namespace Qel::Bingo {

namespace {

using Data::Master::Csv::MasterCsvManager;
using Domain::Bingo::BingoOpenKindUtility;
constexpr const char* kClipName = "Play";

// Kind 0 is answered without the table, so a free square keeps its look even when the table is not
// loaded.
int PanelKindOf(int openKind) {
    if (openKind == 0) return 0;
    const auto table = MasterCsvManager::Instance().MasterCsvBingoOpenKind();
    const auto* r = table ? table->Find(openKind) : nullptr;
    return r ? r->panelKind : -1;  // -1: an open kind the table lacks
}

// Without the table the target is 0, which ProgressOf turns into a full bar for any progress and
// an empty one for none.
int TargetOf(const SquareResponse& s) {
    const auto table = MasterCsvManager::Instance().MasterCsvBingoSquare();
    return table ? table->GetProgressMaxValue(s.dataId, s.squareNo, s.no) : 0;
}

}  // namespace

// The result points into the entity's own card data, so it must not be kept across a change of the
// cards. GetBingoSquareResponse returns a copy for that reason.
const SquareResponse* FindSquare(int eventId, int cardId, int index) {
    auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
    const auto* event = entity ? entity->GetEvent(eventId) : nullptr;
    const auto* card = event ? event->GetBingoCardResponse(cardId) : nullptr;
    if (!card || !card->bingoSquares || index < 0 ||
        index >= static_cast<int>(card->bingoSquares->size()))
        return nullptr;
    return &(*card->bingoSquares)[static_cast<size_t>(index)];
}

const Data::Master::Csv::MasterCsvBingoSquareRecord* FindSquareRecord(const SquareResponse& s) {
    const auto table = MasterCsvManager::Instance().MasterCsvBingoSquare();
    return table ? table->Find(s.dataId, s.squareNo, s.no) : nullptr;
}

void BingoSquareItem::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("windowSprite", &BingoSquareItem::_windowSprite);
    t.Ref("freeLabel", &BingoSquareItem::_freeLabel);
    t.Ref("windowImageKindTexture", &BingoSquareItem::_windowImageKindTexture);
    t.Ref("windowImageKind3Sprite", &BingoSquareItem::_windowImageKind3Sprite);
    t.Ref("windowImageKind4Sprite", &BingoSquareItem::_windowImageKind4Sprite);
    t.Ref("checkedSprite", &BingoSquareItem::_checkedSprite);
    t.Ref("infoLabel", &BingoSquareItem::_infoLabel);
    t.Ref("button", &BingoSquareItem::_button);
    t.Ref("checkAnimation", &BingoSquareItem::_checkAnimation);
    t.Ref("bingoAnimation", &BingoSquareItem::_bingoAnimation);
    t.Ref("reachAnimation", &BingoSquareItem::_reachAnimation);
    t.Ref("gaugeScrollBar", &BingoSquareItem::_gaugeScrollBar);
    t.Value("windowColor", &BingoSquareItem::_windowColor);
    t.Value("imageKindHeroId", &BingoSquareItem::_imageKindHeroId);
    t.Value("imageKindMonsterId", &BingoSquareItem::_imageKindMonsterId);
}

// Accepts null, so callers can pass an unset reference straight in, and calls SetActive only when
// the state really changes.
void BingoSquareItem::Show(eng::GameObject* obj, bool shown) {
    if (obj && obj->ActiveSelf() != shown) obj->SetActive(shown);
}

std::optional<SquareResponse> BingoSquareItem::GetBingoSquareResponse() const {
    const SquareResponse* s = FindSquare(_eventId, _cardId, _index);
    if (!s) return std::nullopt;
    return *s;
}

void BingoSquareItem::SetData(int eventId, int cardId, int index,
                              DisplaySquareInfo displaySquareInfo) {
    _eventId = eventId;
    _cardId = cardId;
    _index = index;
    const auto state = GetBingoSquareResponse();
    // A missing square is drawn from a default response, while state stays empty so that the
    // record lookup further down is skipped for it.
    const SquareResponse square = state.value_or(SquareResponse{});
    const int panelKind = PanelKindOf(square.openKind);
    // The frame and picture follow the open kind in the server's state, while the text, touch and
    // gauge below follow the one in the master record. A panel kind of 2, for example, takes
    // colour 2 and the monster texture, hides the free label and both sprites, and shows the
    // condition label. A kind of -1, or one above 4, leaves the frame and picture as they were
    // last drawn.
    if (panelKind >= 0 && panelKind <= 4) {
        if (eng::ui::Sprite* window = _windowSprite.Get();
            window && static_cast<size_t>(panelKind) < _windowColor.size())
            window->SetColor(_windowColor[static_cast<size_t>(panelKind)]);
        eng::ui::TextureWidget* picture = _windowImageKindTexture.Get();
        if (picture && panelKind == 1)
            picture->SetTexture(Domain::Hero::HeroLoadTexture::Instance().LoadTexture(_imageKindHeroId));
        if (picture && panelKind == 2)
            picture->SetTexture(
                Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(_imageKindMonsterId));
        const bool texture = panelKind == 1 || panelKind == 2;
        if (picture) Show(&picture->Owner(), texture);
        if (auto* s3 = _windowImageKind3Sprite.Get()) Show(&s3->Owner(), panelKind == 3);
        if (auto* s4 = _windowImageKind4Sprite.Get()) Show(&s4->Owner(), panelKind == 4);
        const bool anyPicture = panelKind >= 1;
        if (auto* free = _freeLabel.Get()) Show(&free->Owner(), !anyPicture);
        if (auto* info = _infoLabel.Get()) Show(&info->Owner(), anyPicture);
    }
    // An item can be drawn again for another card, so looks left by the previous card's sequence
    // are switched off first.
    Show(_checkAnimation.Get(), false);
    Show(_bingoAnimation.Get(), false);
    Show(_reachAnimation.Get(), false);

    // A square without a master record shows plainly: no condition, no touch, no gauge.
    const auto* record = state ? FindSquareRecord(square) : nullptr;
    const int openKind = record ? record->openKind : 0;
    QelButton* button = _button.Get();
    // Cleared before the kind is known, so a square with no condition does not keep the callback
    // of the one drawn here before.
    if (button) button->SetCallbackOnTouch(nullptr);
    if (openKind > 0) {
        if (auto* info = _infoLabel.Get())
            info->SetText(BingoOpenKindUtility::GetSquareText(openKind, record->param1,
                                                              record->param2, record->param3));
        // The lambda keeps its own copy of the square: a touch reports the state as of this
        // drawing, even if the entity's cards have changed since.
        if (button && displaySquareInfo)
            button->SetCallbackOnTouch([displaySquareInfo, square] { displaySquareInfo(square); });
        StartOpenedAnimation();
        if (auto* bar = _gaugeScrollBar.Get()) bar->SetValue(ProgressOf(square, TargetOf(square)).bar);
    } else if (auto* info = _infoLabel.Get()) {
        info->SetText("");
    }
    if (auto* bar = _gaugeScrollBar.Get()) Show(&bar->Owner(), openKind > 0);
    // Undoes an earlier Hide, and comes last so that the square appears with its new content.
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

void BingoSquareItem::Hide() {
    if (Owner().ActiveSelf()) Owner().SetActive(false);
}

// Does nothing when the object is unset or has no ClipPlayer. Callers show the object first and
// then play.
void BingoSquareItem::PlayClip(const eng::Ref<eng::GameObject>& obj) {
    if (eng::GameObject* o = obj.Get())
        if (auto* player = o->GetComponent<eng::ui::ClipPlayer>()) player->Play(kClipName);
}

// Sets the check mark without playing anything. Only status 2 shows it; with status 1 it stays
// hidden until the open animation has had its turn. Free squares, with an open kind below 1, are
// left alone.
void BingoSquareItem::StartOpenedAnimation() {
    const auto s = GetBingoSquareResponse();
    if (!s || s->openKind < 1) return;
    if (s->clearStatus == 2) {
        Show(_checkAnimation.Get(), false);
        if (auto* check = _checkedSprite.Get()) Show(&check->Owner(), true);
    } else if (auto* check = _checkedSprite.Get()) {
        Show(&check->Owner(), false);
    }
}

void BingoSquareItem::StartOpenAnimation() {
    const auto s = GetBingoSquareResponse();
    // Only a newly cleared square plays the check; for status 0 or 2 the call changes nothing, so
    // it can be made on every square of a card.
    if (!s || s->clearStatus != 1) return;
    Show(_checkAnimation.Get(), true);
    Show(_bingoAnimation.Get(), false);
    Show(_reachAnimation.Get(), false);
    // The standing mark is hidden so that it does not show beneath the clip that draws the check.
    if (auto* check = _checkedSprite.Get()) Show(&check->Owner(), false);
    PlayClip(_checkAnimation);
}

void BingoSquareItem::StartBingoAnimation() {
    const auto s = GetBingoSquareResponse();
    // Status 1 and 2 both pass, since a line can join squares cleared just now with older ones.
    if (!s || s->clearStatus <= 0) return;
    Show(_bingoAnimation.Get(), true);
    Show(_reachAnimation.Get(), false);
    PlayClip(_bingoAnimation);
}

void BingoSquareItem::EndBingoAnimation() { Show(_bingoAnimation.Get(), false); }

// No status is read here, unlike the bingo animation: the caller alone decides which squares show
// the reach look. Bingo and reach exclude each other, so each start hides the other's object.
void BingoSquareItem::StartReachAnimation() {
    Show(_bingoAnimation.Get(), false);
    Show(_reachAnimation.Get(), true);
    PlayClip(_reachAnimation);
}

void BingoSquareItem::EndReachAnimation() { Show(_reachAnimation.Get(), false); }

bool BingoSquareItem::IsChecked() const {
    const auto* check = _checkedSprite.Get();
    return check && check->Owner().ActiveSelf();
}

float BingoSquareItem::GaugeValue() const {
    const auto* bar = _gaugeScrollBar.Get();
    return bar ? bar->Value() : 0.f;
}

bool BingoSquareItem::IsGaugeShown() const {
    const auto* bar = _gaugeScrollBar.Get();
    return bar && bar->Owner().ActiveSelf();
}

void BingoInfoGroup::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("nonSelectInfoObject", &BingoInfoGroup::_nonSelectInfoObject);
    t.Ref("selectInfoObject", &BingoInfoGroup::_selectInfoObject);
    t.Ref("imageTexture", &BingoInfoGroup::_imageTexture);
    t.Ref("imageInfoLabel", &BingoInfoGroup::_imageInfoLabel);
    t.Ref("squareInfoLabel", &BingoInfoGroup::_squareInfoLabel);
    t.Ref("progressStateLabel", &BingoInfoGroup::_progressStateLabel);
}

void BingoInfoGroup::SetData(const SquareResponse& square) {
    const auto* record = FindSquareRecord(square);
    // A free square has no condition to describe, so it gets the same panel as no selection at
    // all.
    if (!record || record->openKind == 0) {
        SetNonSelect();
        return;
    }
    if (auto* label = _squareInfoLabel.Get())
        label->SetText(BingoOpenKindUtility::GetInfoText(record->openKind, record->param1,
                                                         record->param2, record->param3));
    BingoOpenKindUtility::SetInfoTextureAndLabel(record->openKind, record->param1,
                                                 record->param2, record->param3,
                                                 _imageTexture.Get(), _imageInfoLabel.Get());
    if (auto* label = _progressStateLabel.Get())
        label->SetText(ProgressOf(square, TargetOf(square)).Text());
    // The objects are swapped after the labels and picture are filled, so the panel does not
    // appear with the previous square's text.
    if (auto* o = _nonSelectInfoObject.Get()) o->SetActive(false);
    if (auto* o = _selectInfoObject.Get()) o->SetActive(true);
}

void BingoInfoGroup::SetNonSelect() {
    if (auto* o = _nonSelectInfoObject.Get()) o->SetActive(true);
    if (auto* o = _selectInfoObject.Get()) o->SetActive(false);
}

bool BingoInfoGroup::IsSelectShown() const {
    const auto* o = _selectInfoObject.Get();
    return o && o->ActiveSelf();
}

}  // namespace Qel::Bingo
