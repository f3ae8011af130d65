/*
 * Fills the confirmation page from the team and the server's estimate, and watches the
 * time-shortening item while the page is open. Bind has to find the widgets before Initialize
 * writes the places, texts and item rows; Process then counts the item down. Each row keeps two
 * flags: set tells that the item runs now, enabled that the page has shown it running.
 * CheckItemTimeOut reports a difference between them, and DialogUpdate turns it into a notice and
 * makes them equal again. A widget that was not found is skipped.
 */
#include "dig/DigSelectCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/ConvertClass.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/CalculateDigInfo.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/NewRecipeEntity.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel {

namespace {
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr eng::Color kValueColor{1.f, 1.f, 80 / 255.f, 1.f};
constexpr std::string_view kOpenParen = "（";

// A null root or an unknown path gives null, so Bind can look below a parent that is absent
// without testing each step.
template <class T>
T* CheckComponentAt(eng::GameObject* root, const std::string& path) {
    eng::GameObject* obj = root ? root->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}
void SetCheckText(const eng::Ref<eng::ui::Label>& label, const std::string& text,
                  eng::Color color) {
    if (eng::ui::Label* l = label.Get()) {
        l->SetText(text);
        l->SetColor(color);
    }
}
void SetPortrait(eng::ui::TextureWidget* image, int heroId) {
    if (image)
        image->SetTexture(Domain::Core::LoadTextureUtility::LoadTexture(ItemKindID::Hero, heroId));
}
}  // namespace

// The offset is half the row's width, so the row is centred on 0. Three heroes give 110 * 2 / 2 =
// 110 and stand at -110, 0 and 110; four give 110 * 1 + 55 = 165 and stand at -165, -55, 55 and
// 165. In the odd case count - 1 is even, so the integer division loses nothing.
float DigSelectCheck::HeroX(int index, int count) {
    const int offset = count % 2 == 1 ? static_cast<int>(kHeroPitch) * (count - 1) / 2
                                      : static_cast<int>(kHeroPitch) * (count / 2 - 1) + 55;
    return kHeroPitch * static_cast<float>(index) - static_cast<float>(offset);
}

// From a day on the seconds are dropped: 93,784 seconds are 1 day, 2 hours, 3 minutes and 4
// seconds, and the 4 is not shown.
std::string DigSelectCheck::GetTimeString(TimeSpan span) {
    if (span.Days() >= 1)
        return fmt::format("{}日 {:02d}：{:02d}", span.Days(), span.Hours(), span.Minutes());
    return fmt::format("{:02d}：{:02d}：{:02d}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string DigSelectCheck::CutItemName(std::string_view name) {
    // The position counts bytes, and the cut falls just before the matched parenthesis, so no
    // character is split. The test for at least 1 keeps a name that begins with the parenthesis
    // from becoming empty.
    const size_t at = name.find(kOpenParen);
    return std::string(at != std::string_view::npos && at >= 1 ? name.substr(0, at) : name);
}

int DigSelectCheck::GetMatchedRecipeId(const std::vector<int>& heroIds,
                                       const Domain::Recipe::NewRecipeEntity& recipes) {
    // The rule of the main page, so the comment never names a recipe the start does not send.
    return recipes.GetMatchedRecipeId(heroIds);
}

// Starts from values calculated for the filled places and replaces rank and grade separately with
// those of the estimate. For the places {12, 7, 0, 0} the calculation sees {12, 7}; an estimate
// with a rank but no grade then gives the server's rank beside the calculated grade.
DigSelectCheck::Expectation DigSelectCheck::CommentExpectation(
    const std::vector<int>& placeIds, const DigSelect::EstimateAnswer* estimate,
    const CalculateDigInfo::Tables& tables) {
    std::vector<int> heroes;
    for (int id : placeIds)
        if (id != 0) heroes.push_back(id);
    Expectation e{CalculateDigInfo::GetDigRank(heroes, tables),
                  CalculateDigInfo::GetDigGrade(heroes, tables)};
    const std::string rank = estimate ? estimate->rank.value_or("") : "";
    const std::string grade = estimate ? estimate->grade.value_or("") : "";
    if (!rank.empty()) e.rankId = DigRank::GetRankId(rank);
    // An empty or unreadable grade fails to parse and leaves the calculated one in place.
    if (int32_t shown = 0; ConvertClass::ParseInt(grade, shown)) e.grade = shown;
    return e;
}

// The number of children under "Heros" sets how many places there are, and with that how many
// heroes Initialize can show and record. A null page leaves the references empty and the list
// without places.
void DigSelectCheck::Bind(eng::GameObject* page) {
    eng::GameObject* check = page ? page->Find("Check") : nullptr;
    eng::GameObject* dialog = page ? page->Find("Dialog") : nullptr;
    _check = check ? check->GetComponent<eng::ui::Panel>() : nullptr;
    _dialog = dialog ? dialog->GetComponent<eng::ui::Panel>() : nullptr;
    _rank = CheckComponentAt<eng::ui::Label>(check, "Rank/Value");
    _grade = CheckComponentAt<eng::ui::Label>(check, "Grade/Value");
    _digTime = CheckComponentAt<eng::ui::Label>(check, "DigTime/Value");
    _itemName = CheckComponentAt<eng::ui::Label>(dialog, "ItemName");
    // Cleared first, so that binding again does not append a second set. The order of the children
    // is the order of the places.
    _places.clear();
    if (eng::GameObject* heros = check ? check->Find("Heros") : nullptr)
        for (eng::GameObject* child : heros->Children())
            _places.push_back({child, CheckComponentAt<eng::ui::Label>(child, "Level/Value"),
                               CheckComponentAt<eng::ui::TextureWidget>(child, "Image")});
    for (size_t i = 0; i < _rows.size(); ++i) {
        const std::string row = "Items/" + std::to_string(i);
        _rows[i].name = CheckComponentAt<eng::ui::Label>(check, row);
        _rows[i].fix = CheckComponentAt<eng::ui::Label>(check, row + "/Fix");
        _rows[i].value = CheckComponentAt<eng::ui::Label>(check, row + "/Value");
    }
}

// The caption in fix belongs to a running item only, so it is switched off with the row, while
// name and value stay visible in grey.
void DigSelectCheck::ShowRow(ItemRow& row, bool running, const std::string& name,
                             const std::string& value) {
    const eng::Color text = running ? eng::Color::White() : kGrey;
    SetCheckText(row.name, name, text);
    SetCheckText(row.value, value, running ? kValueColor : kGrey);
    if (eng::ui::Label* fix = row.fix.Get()) {
        fix->SetColor(text);
        fix->Owner().SetActive(running);
    }
}

std::string DigSelectCheck::DigTimeText(const DigSelect::EstimateAnswer* estimate) {
    // A missing estimate takes the path of a negative length and shows dashes; 0 is a known length
    // and is written as a time.
    const int64_t seconds = estimate ? estimate->GetDigSeconds() : -1;
    // A server that does not say leaves the length unknown rather than a guess.
    if (seconds < 0) return "--：--：--";
    constexpr int64_t kLongest = 999LL * 86'400;  // days beyond any dig; keeps the sum in range
    return GetTimeString(TimeSpan::FromSeconds(std::min(seconds, kLongest)));
}

// Closes the gaps in the team, so the filled places come first. A team of hero 5, nobody, hero 9,
// nobody on four places returns {5, 9, 0, 0}, while _heroIds holds just {5, 9}, which is what the
// start books. The two heroes stand at x -55 and 55.
std::vector<int> DigSelectCheck::Initialize(const DigSelect::Team& team,
                                            const DigSelect::EstimateAnswer* estimate) {
    if (_check) _check->SetAlpha(1.f);
    if (_dialog) {
        _dialog->SetAlpha(0.f);
        _dialog->Owner().SetActive(false);
    }
    // The fades act on _target. It starts as the check panel and changes to the dialog halfway
    // through the notice.
    _target = _check;
    _phase = DialogPhase::None;

    // The filled places without gaps, centred.
    std::vector<const DigSelect::Entry*> filled;
    for (const DigSelect::Entry* e : team)
        if (e) filled.push_back(e);
    std::vector<int> placeIds;
    _heroIds.clear();
    const int count = static_cast<int>(filled.size());
    for (size_t i = 0; i < _places.size(); ++i) {
        Place& p = _places[i];
        const DigSelect::Entry* e = i < filled.size() ? filled[i] : nullptr;
        placeIds.push_back(e ? e->GetID() : 0);
        if (e) _heroIds.push_back(e->GetID());
        if (eng::GameObject* o = p.object.Get()) {
            o->SetActive(e != nullptr);
            if (e) o->SetLocalPosition({HeroX(static_cast<int>(i), count), 0.f, 0.f});
        }
        if (!e) continue;
        if (eng::ui::Label* level = p.level.Get()) level->SetText(std::to_string(e->GetLv()));
        SetPortrait(p.image.Get(), e->GetID());
    }
    SetCheckText(_rank, estimate ? estimate->rank.value_or("") : "", eng::Color::White());
    SetCheckText(_grade, estimate ? estimate->grade.value_or("") : "", eng::Color::White());
    SetCheckText(_digTime, DigTimeText(estimate), kValueColor);

    // Row 0: the running time-shortening item.
    const BinaryDateTime now = GlobalVariable::Instance()->GetNowTime();
    ItemRow& shortening = _rows[0];
    shortening.end = BinaryDateTime::FromBinary(estimate ? estimate->GetEndDateShortening() : 0);
    shortening.itemName = estimate ? estimate->GetNameShortening() : std::string();
    // Both flags get the same value, so an item that was not running when the page opened is not
    // reported later as run out. The end tick itself still counts as running.
    shortening.set = shortening.enabled = estimate && now.ticks <= shortening.end.ticks;
    if (shortening.set)
        ShowRow(shortening, true, CutItemName(shortening.itemName),
                GetTimeString(
                    TimeSpan{(shortening.end.ticks - now.ticks) / BinaryDateTime::kTicksPerMilli}));
    else
        ShowRow(shortening, false, kShortening, kNone);

    // Row 1: the reward bonus of the placed decoration; it never runs out.
    ItemRow& reward = _rows[1];
    // Both flags stay false even when the bonus is shown, which keeps this row out of
    // CheckItemTimeOut and ExpiredNames.
    reward.set = reward.enabled = false;
    reward.itemName.clear();
    const auto* decos = Domain::Core::GlobalData::Instance().DecoEntity();
    const float bonus = decos ? decos->GetSettingDecoSkillValue(kRewardDecoSkill, 0.f) : 0.f;
    if (bonus >= 1.f) {
        ShowRow(reward, true, kReward, fmt::format("+ {}", bonus));
        // ShowRow has just switched the caption on for a running row; it is hidden again because
        // this row has no countdown.
        if (eng::ui::Label* fix = reward.fix.Get()) fix->Owner().SetActive(false);
    } else {
        ShowRow(reward, false, kReward, kNone);
    }
    return placeIds;
}

// Counts down while set holds. With an end at tick 1,000, a call at 1,000 still shows a remaining
// time of zero and a call at 1,001 turns the row grey. Only set is cleared then: enabled stays
// true, and that difference is how the notice learns of the item. Later calls return at once.
void DigSelectCheck::Process(BinaryDateTime now) {
    ItemRow& row = _rows[0];
    if (!row.set) return;
    if (now.ticks <= row.end.ticks) {
        SetCheckText(
            row.value,
            GetTimeString(TimeSpan{(row.end.ticks - now.ticks) / BinaryDateTime::kTicksPerMilli}),
            kValueColor);
        return;
    }
    row.set = false;
    ShowRow(row, false, CutItemName(row.itemName), kNone);
}

// True from the step in which a shown item runs out until the notice has made the flags equal.
bool DigSelectCheck::CheckItemTimeOut() const {
    return std::any_of(_rows.begin(), _rows.end(),
                       [](const ItemRow& r) { return r.enabled != r.set; });
}

void DigSelectCheck::SetPanelAlpha(float alpha) {
    if (eng::ui::Panel* panel = _target.Get()) panel->SetAlpha(alpha);
}

// Each call advances the notice by one step, and the result is true only on the call that
// completes it. One call arms it, seven fade the check out, one swaps the panels and seven fade
// the dialog in, so with kFadeFrames at 7 the sixteenth call returns true. The phase is None again
// after that, and a further call would begin another notice.
bool DigSelectCheck::DialogUpdate(BinaryDateTime now) {
    switch (_phase) {
        case DialogPhase::None:
            _fadeFrame = 0;
            _phase = DialogPhase::FadeOut;
            return false;
        case DialogPhase::FadeOut:
        case DialogPhase::FadeIn: {
            ++_fadeFrame;
            // The cap at 1 makes the last frame land exactly on alpha 0 or 1: frame 7 of 7 gives t
            // = 1 and ends the fade.
            const float t = std::min(1.f, static_cast<float>(_fadeFrame) / kFadeFrames);
            SetPanelAlpha(_phase == DialogPhase::FadeOut ? 1.f - t : t);
            if (t < 1.f) return false;
            _phase = _phase == DialogPhase::FadeIn ? DialogPhase::None : DialogPhase::Update;
            return _phase == DialogPhase::None;
        }
        case DialogPhase::Update: {
            _target = _dialog;
            if (eng::ui::Panel* dialog = _dialog.Get()) {
                // The dialog is made transparent before it is activated, so it does not flash at
                // full alpha before its fade.
                dialog->SetAlpha(0.f);
                dialog->Owner().SetActive(true);
            }
            if (eng::ui::Panel* check = _check.Get()) check->Owner().SetActive(false);
            _fadeFrame = 0;
            // The countdown runs once more, so an item that ended during the fade is named too.
            // The names have to be read before the flags are made equal below, because
            // ExpiredNames finds them by the difference.
            Process(now);
            if (eng::ui::Label* names = _itemName.Get()) names->SetText(ExpiredNames());
            for (ItemRow& r : _rows) r.enabled = r.set;
            _phase = DialogPhase::FadeIn;
            return false;
        }
    }
    return true;
}

// Uses the full item name, not the one CutItemName shortens for the row, and ends each name with a
// line break.
std::string DigSelectCheck::ExpiredNames() const {
    std::string names;
    for (const ItemRow& r : _rows)
        if (r.enabled != r.set) names += r.itemName + "\n";
    return names;
}

// The text is read back from the label, so the start books the same rank the player saw; a label
// that was not found gives an empty text.
std::string DigSelectCheck::RankText() const {
    const eng::ui::Label* l = _rank.Get();
    return l ? l->Text() : std::string();
}

std::string DigSelectCheck::GradeText() const {
    const eng::ui::Label* l = _grade.Get();
    return l ? l->Text() : std::string();
}

std::string DigSelectCheck::ItemValueText(int row) const {
    const eng::ui::Label* l =
        row >= 0 && row < 2 ? _rows[static_cast<size_t>(row)].value.Get() : nullptr;
    return l ? l->Text() : std::string();
}

void DigSelectCheck::BindPreRegister(eng::GameObject* page) {
    for (size_t i = 0; i < _preRegister.size(); ++i) {
        const std::string hero = "Heros/" + std::to_string(i);
        _preRegister[i].image = CheckComponentAt<eng::ui::TextureWidget>(page, hero + "/Image");
        _preRegister[i].name = CheckComponentAt<eng::ui::Label>(page, hero + "/Name");
    }
}

// Without a pre-registration recipe the widgets keep what they showed. The key hero takes place 0
// and the recipe's other three heroes follow in order.
void DigSelectCheck::InitializePreRegister(const Domain::Recipe::NewRecipeEntity& recipes) {
    const auto recipe = recipes.GetPreRegisterRecipe();
    if (!recipe) return;
    const int ids[] = {recipe->KeyHeroId(), recipe->HeroId1(), recipe->HeroId2(),
                       recipe->HeroId3()};
    const auto heroes = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHero();
    for (size_t i = 0; i < _preRegister.size(); ++i) {
        SetPortrait(_preRegister[i].image.Get(), ids[i]);
        // A hero without a master record gets an empty name, so no name from an earlier call stays
        // beside the new portrait.
        const auto* hero = heroes ? heroes->Find(ids[i]) : nullptr;
        if (eng::ui::Label* name = _preRegister[i].name.Get())
            name->SetText(hero ? std::string(hero->heroName.view()) : std::string());
    }
}

}  // namespace Qel
