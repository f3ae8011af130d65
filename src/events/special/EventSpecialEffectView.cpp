/*
 * Shows a record's effect texts in turn, driven by a small state machine that Update moves one
 * step a call. SetData stores the record and hides the view, and Display then starts the cycle
 * from the first slot. Each round fades the text in, holds it, fades it out, changes it while
 * invisible and pauses before the next. The record is only pointed to, never owned.
 */
#include "events/special/EventSpecialEffectView.h"

#include <cmath>

#include "domain/EventSpecialUtility.h"
#include "engine/GameObject.h"

namespace Qel::Event {

using Domain::Event::EventSpecialUtility;

void EventSpecialEffectView::SetData(int eventId, int dungeonId, int monsterId) {
    SetData(EventSpecialUtility::Find(eventId, dungeonId, monsterId));
}

// Hiding is needed for the new record to show: Display does nothing while the object is active.
void EventSpecialEffectView::SetData(const Record* record) {
    _recordBase = record;
    Hide();
}

// Does nothing without a record or when already shown, so repeated calls do not restart a running
// fade.
void EventSpecialEffectView::Display() {
    if (!_recordBase || gameObject()->ActiveSelf()) return;
    _alpha = 0.f;
    SetParamAlpha(0.f);
    _waitCount = 0;
    _fadeState = FadeState::FadeIn;
    _displayEffectIndex = 0;
    SetEffectParam();
    gameObject()->SetActive(true);
}

void EventSpecialEffectView::Hide() {
    if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}

void EventSpecialEffectView::DisplayAlpha() {
    if (_panel) _panel->SetAlpha(1.f);
}

void EventSpecialEffectView::HideAlpha() {
    if (_panel) _panel->SetAlpha(0.f);
}

// The text panel is kept one step above the badge's own panel.
void EventSpecialEffectView::ChangeDepth(float depth) {
    if (_panel) _panel->SetDepth(depth);
    if (_paramPanel) _paramPanel->SetDepth(depth + 1.f);
}

void EventSpecialEffectView::NextEffectParam() {
    _displayEffectIndex = (_displayEffectIndex + 1) % kEffectSlots;
    SetEffectParam();
}

// Starts at the current slot and moves on past empty ones, leaving the index on the slot shown. If
// only slot 0 has a value, a step from 0 tries 1, then 2, then shows 0 again.
void EventSpecialEffectView::SetEffectParam() {
    if (!_recordBase) return;
    // A record whose two values are both 0 has no text at all: after trying each slot once
    // the label is left empty instead of searching forever.
    for (int tried = 0; tried < kEffectSlots; ++tried) {
        const std::string text = GetEffectParamText(
            EventSpecialUtility::EffectTypeOf(*_recordBase, _displayEffectIndex),
            EventSpecialUtility::EffectValueOf(*_recordBase, _displayEffectIndex));
        if (!text.empty()) {
            if (_effectParamLabel) _effectParamLabel->SetText(text);
            return;
        }
        _displayEffectIndex = (_displayEffectIndex + 1) % kEffectSlots;
    }
    if (_effectParamLabel) _effectParamLabel->SetText("");
}

std::string EventSpecialEffectView::GetEffectTypeName(int effectType) {
    if (EventSpecialUtility::IsAttackUpType(effectType)) return "攻撃UP";
    if (EventSpecialUtility::IsScoreUpType(effectType)) return "スコアUP";
    return "";
}

// The empty string tells SetEffectParam to skip the slot. A flat 300 gives "+300" on the second
// line.
std::string EventSpecialEffectView::GetEffectParamText(int effectType, int effectValue) {
    if (effectValue == 0) return "";
    std::string text = GetEffectTypeName(effectType) + "\n";
    if (EventSpecialUtility::IsEffectTypeRate(effectType)) {
        // Hundredths of a percent, rounded up so that the smallest bonus still shows.
        const auto percent = static_cast<long long>(std::ceil(effectValue * 0.01));
        return text + std::to_string(percent) + "%";
    }
    return text + "+" + std::to_string(effectValue);
}

void EventSpecialEffectView::SetParamAlpha(float alpha) {
    if (_paramPanel) _paramPanel->SetAlpha(alpha);
}

// Timing counts calls, not seconds. With the default waits a round takes 70 updates: 4 to fade in,
// 50 of waiting, 10 to fade out, 1 to change the text and 5 of pause.
void EventSpecialEffectView::Update() {
    switch (_fadeState) {
        case FadeState::FadeIn:
            _alpha += 0.25f;
            if (_alpha >= 1.f) {
                _alpha = 1.f;
                _waitCount = 0;
                _fadeState = FadeState::Wait;
            }
            SetParamAlpha(_alpha);
            break;
        case FadeState::Wait:
            if (++_waitCount >= _waitFrame) _fadeState = FadeState::FadeOut;
            break;
        case FadeState::FadeOut:
            _alpha -= 0.1f;
            // Ten steps of 0.1 in single precision leave a small remainder above 0.
            if (_alpha <= 1e-4f) {
                _alpha = 0.f;
                _fadeState = FadeState::DataChange;
            }
            SetParamAlpha(_alpha);
            break;
        case FadeState::DataChange:
            // The text changes here because the alpha has just reached 0, so the switch is not
            // seen.
            NextEffectParam();
            _waitCount = 0;
            _fadeState = FadeState::ChangeWait;
            break;
        case FadeState::ChangeWait:
            if (++_waitCount >= _changeWaitFrame) _fadeState = FadeState::FadeIn;
            break;
        case FadeState::None:
            break;
    }
}

void EventSpecialEffectView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("panel", &EventSpecialEffectView::_panel);
    t.Ref("paramPanel", &EventSpecialEffectView::_paramPanel);
    t.Ref("windowSprite", &EventSpecialEffectView::_windowSprite);
    t.Ref("effectParamLabel", &EventSpecialEffectView::_effectParamLabel);
    t.Value("waitFrame", &EventSpecialEffectView::_waitFrame);
    t.Value("changeWaitFrame", &EventSpecialEffectView::_changeWaitFrame);
}

}  // namespace Qel::Event
