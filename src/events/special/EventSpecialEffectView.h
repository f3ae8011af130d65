// The badge over a monster picture that shows the monster's event-special effects (attack
// or score bonus, flat or rate), one at a time, fading from one to the next. Box cells,
// party cards and the bonus-monster window carry it; it runs by itself once shown.
#pragma once

#include <string>

#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvEventSpecialRecordBase.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace Qel::Event {

class EventSpecialEffectView : public UI::BoxEventEffectView {
public:
    using Record = Data::Master::Csv::MasterCsvEventSpecialRecordBase;
    enum class FadeState {
        None = 0,
        FadeIn = 1,
        FadeOut = 2,
        DataChange = 3,
        ChangeWait = 4,
        Wait = 5
    };
    // Index 2 stands for "no effect": with two effects the badge alternates 0 and 1.
    static constexpr int kEffectSlots = 3;

    // --- The box cell's hook ---
    // The record of that monster in that event dungeon (none outside hierarchy events).
    void SetData(int eventId, int dungeonId, int monsterId) override;
    void Display() override;
    void Hide() override;
    void ClearData() override { _recordBase = nullptr; }
    void DisplayAlpha() override;
    void HideAlpha() override;
    void ChangeDepth(float depth) override;

    void SetData(const Record* record);
    void NextEffectParam();
    void SetEffectParam();
    static std::string GetEffectParamText(int effectType, int effectValue);
    static std::string GetEffectTypeName(int effectType);

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    FadeState GetFadeState() const { return _fadeState; }
    int DisplayEffectIndex() const { return _displayEffectIndex; }
    const Record* GetRecord() const { return _recordBase; }

    eng::Ref<eng::ui::Panel> _panel;
    eng::Ref<eng::ui::Panel> _paramPanel;
    eng::Ref<eng::ui::Sprite> _windowSprite;
    eng::Ref<eng::ui::Label> _effectParamLabel;
    int _waitFrame = 50;
    int _changeWaitFrame = 5;

private:
    void SetParamAlpha(float alpha);

    // Rows of the master table live as long as the table.
    const Record* _recordBase = nullptr;
    FadeState _fadeState = FadeState::None;
    float _alpha = 0.f;
    int _waitCount = 0;
    int _displayEffectIndex = 0;
};

}  // namespace Qel::Event
