/*
 * Turns a lottery's item lists into rows of monsters and rates, and runs the page that shows them.
 * PhaseChangeInit sorts both lists, takes the lowest stars of the fixed one and hands over to
 * ChangeDetailType, which builds a table the first time it is shown. BuildRows decides the order
 * and content of the rows as plain data; CreateDetailObject then makes each one through MakeRow
 * and stacks it. Button taps count only while Waits holds, and the close buttons and the header
 * both end in CloseGachaDetailRate. Initialize has to come first, since without the panel manager
 * no input is taken.
 */
#include "gacha_shop/GachaDetailRate.h"

#include <algorithm>
#include <cstdio>

#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Color.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "gacha_shop/GachaPanelManager.h"
#include "ui/CellList.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using Row = GachaDetailRate::Row;
using Kind = Row::Kind;
using DetailType = GachaDetailRate::DetailType;
constexpr int kRateMonsterKind = 2;
constexpr float kRowGap = 8.f;
// Indexed by DetailType, so the order must match the enum. The names are also the names of the
// page objects that hold the two tables.
constexpr const char* kDetailNames[] = {"Normal", "Fixed"};
// The block-level colours of a monster row, by block level 0 to 4.
constexpr eng::Color kBlockLvColors[] = {
    eng::Color::FromBytes(160, 195, 80), eng::Color::FromBytes(85, 60, 205),
    eng::Color::FromBytes(160, 50, 50), eng::Color::FromBytes(60, 160, 200),
    eng::Color::FromBytes(150, 70, 165)};

// The text of an id with "[NUM]", "[NUM01]" and "[NUM02]" filled in.
std::string Fill(int id, const std::string& a = {}, const std::string& b = {},
                 const std::string& c = {}) {
    // "[NUM]" includes its closing bracket, so this pass leaves "[NUM01]" and "[NUM02]" for the
    // next two. An empty a erases its placeholder, while an empty b or c leaves theirs standing in
    // the text.
    std::string text = PuzzleTextResource::ReplaceAll(Screen::Text(id), "[NUM]", a);
    if (!b.empty()) text = PuzzleTextResource::ReplaceAll(std::move(text), "[NUM01]", b);
    if (!c.empty()) text = PuzzleTextResource::ReplaceAll(std::move(text), "[NUM02]", c);
    return text;
}

// Gives null when the parent, the object at path or the component is missing, so callers can skip
// an absent part of the page with one test.
template <typename T>
T* RateComponentAt(eng::GameObject* parent, const char* path) {
    eng::GameObject* obj = parent ? parent->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetRateText(eng::GameObject* parent, const char* path, const std::string& text) {
    if (auto* label = RateComponentAt<eng::ui::Label>(parent, path)) label->SetText(text);
}

}  // namespace

// The order made here is a contract for the rest of the page: LowestStars reads the last element,
// and BuildRows opens a new group whenever the star count changes. Monsters with 5 stars and id 9,
// 6 stars and id 4, 5 stars and id 2 come out as ids 4, 2, 9.
GachaDetailRate::Items GachaDetailRate::CreateMonsterList(const Items& items) {
    Items monsters;
    for (const auto& item : items)
        if (item.GetItemKind() == kRateMonsterKind) monsters.push_back(item);
    std::stable_sort(monsters.begin(), monsters.end(), [](const auto& a, const auto& b) {
        if (a.GetStar() != b.GetStar()) return a.GetStar() > b.GetStar();
        return a.GetItemID() < b.GetItemID();
    });
    return monsters;
}

int GachaDetailRate::LowestStars(const Items& sortedMonsters) {
    return sortedMonsters.empty() ? 0 : sortedMonsters.back().GetStar();
}

// A total of 3 gives "3.00％". The 48 bytes hold even the largest float, which prints 39 digits
// before the point; the wide percent sign is added outside the buffer.
std::string GachaDetailRate::TotalText(float total) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(total));
    return std::string(text) + "％";
}

std::string GachaDetailRate::RateText(float rate) {
    // The page tells the player its rates show two decimals: a monster's rate printed in its
    // shortest form ("3％" under a total of "3.00％") would read as another kind of number.
    return TotalText(rate);
}

// The integer division drops the half of an odd spacing: 7 lines at font size 24 with spacing 5
// give 7 × (24 + 2) = 182.
int GachaDetailRate::DescriptionHeight(int lines, int fontSize, int spacing) {
    return lines * (fontSize + spacing / 2);
}

// Works on data alone and touches no page object. For a sorted list with stars 6, 6, 5, the part
// after the rules is the totals for 6 and 5, the heading, then total 6, two monsters, total 5 and
// one monster.
std::vector<Row> GachaDetailRate::BuildRows(DetailType type, const Items& monsters, int fixedNum,
                                            const std::string& lotteryName, int lowestStars) {
    const std::string& n = lotteryName;
    const std::string fixedName = Fill(1331, std::to_string(lowestStars));
    const std::string tableText = Fill(1332);
    std::vector<Row> rows;
    // The line count comes from the caller and is not measured from the text. MakeRow sizes the
    // background by it, so a text that gains lines needs its constant raised as well.
    const auto description = [&rows](std::string text, int lines) {
        rows.push_back({Kind::Description, "Description", std::move(text), lines});
    };
    const auto rules = [&] {
        description(Screen::Text(1415) + "\n" + Screen::Text(1416), DescriptionLineCount2);
    };
    if (type == DetailType::Normal) {
        // Splits a ten-draw into normal and fixed draws. With fixedNum 3 the first range is 1 to 7
        // and the second 8 to 10; with fixedNum 1 the first is 1 to 9, and the last draw uses text
        // 1337, which takes a single number.
        std::string text = Fill(1334, Screen::Text(1429), n) + "\n\n" +
                           Fill(1335, Screen::Text(1430)) + "\n" +
                           Fill(1336, "1", std::to_string(10 - fixedNum), n) + "\n";
        text += fixedNum >= 2 ? Fill(1336, std::to_string(11 - fixedNum), "10", fixedName)
                              : Fill(1337, "10", fixedName);
        description(std::move(text), DescriptionLineCount1);
        // Without fixed draws there is nothing to switch to, so the normal table gets no button.
        // The fixed table gets one regardless, as the way back.
        if (fixedNum > 0)
            rows.push_back(
                {Kind::SwitchButton, "SwitchButton", fixedName + "\n" + tableText + "に移動"});
    } else {
        rows.push_back({Kind::SwitchButton, "SwitchButton", n + "\n" + tableText + "に移動"});
    }
    rules();
    // Totals per star count, summed in list order as single floats.
    std::map<int, float, std::greater<>> totals;
    for (const auto& m : monsters) totals[m.GetStar()] += m.GetRate();
    // The map runs from the highest star count down, like the monsters. The same sums are looked
    // up again for the group headings below, so both places show equal figures.
    for (const auto& [stars, total] : totals)
        rows.push_back({Kind::TotalProbability, "TotalProbability", {}, 0, stars, total});
    rows.push_back(
        {Kind::TitleItem, "TitleItem", Fill(1333, type == DetailType::Normal ? n : fixedName)});
    // 0 stands for "no group yet", so the first monster with stars opens one. This relies on the
    // list being sorted by stars; otherwise one star count would get several headings.
    int previous = 0;
    for (size_t i = 0; i < monsters.size(); ++i) {
        const auto& m = monsters[i];
        if (m.GetStar() != previous)
            rows.push_back({Kind::TotalProbability,
                            "TotalProbability",
                            {},
                            0,
                            m.GetStar(),
                            totals[m.GetStar()]});
        previous = m.GetStar();
        rows.push_back({Kind::MonsterItem, std::to_string(i), m.GetItemName(), 0, m.GetStar(),
                        m.GetRate(), m.GetItemID()});
    }
    return rows;
}

// --- The page ---

void GachaDetailRate::Initialize(GachaPanelManager* panels) {
    _panels = panels;
    // The callbacks hold a Ref and ask it for the page at each tap, so a tap does nothing once the
    // Ref has no page to give. Close buttons missing from the layout are skipped.
    auto self = eng::Ref<GachaDetailRate>(this);
    for (const char* path : {"CloseButton", "Normal/CloseButton", "Fixed/CloseButton"})
        if (auto* button = RateComponentAt<QelButton>(&Owner(), path))
            button->SetCallbackOnClick([self] {
                if (GachaDetailRate* page = self.Get(); page && page->Waits())
                    page->CloseGachaDetailRate();
            });
    _detailPhase = DetailPhase::None;
    _detailType = DetailType::Normal;
}

// Gate for the button callbacks. Closing moves the phase to End, so a double tap closes the page
// once; a tap during a fade is dropped, not kept for later.
bool GachaDetailRate::Waits() const {
    GachaPanelManager* panels = _panels.Get();
    return panels && panels->IsFadeEnd() && _detailPhase == DetailPhase::Wait;
}

eng::GameObject* GachaDetailRate::TableOf(DetailType type) const {
    const std::string path =
        std::string(kDetailNames[static_cast<int>(type)]) + "/ScrollView/Table";
    return Owner().Find(path);
}

// The name alone decides whether the standing rows go, so it is compared before it is overwritten.
// The sorted lists, the fixed count and the lowest stars must all be in place before the last
// call, which may build rows from them at once.
void GachaDetailRate::PhaseChangeInit(const Items& normalItems, const Items& fixedItems,
                                      int fixedNum, const std::string& lotteryName) {
    if (lotteryName != _gachaName) {
        DestroyItemListObject();
        _isCreateDetailObject = false;
    }
    _gachaName = lotteryName;
    _fixedNum = fixedNum;
    _detailType = DetailType::Normal;
    _detailTypeMonsterItems[DetailType::Normal] = CreateMonsterList(normalItems);
    _detailTypeMonsterItems[DetailType::Fixed] = CreateMonsterList(fixedItems);
    // A fixed table without monsters has no lowest stars: 0.
    _fixedGachaLowestStarNum = LowestStars(_detailTypeMonsterItems[DetailType::Fixed]);
    ChangeDetailType(DetailType::Normal);
}

void GachaDetailRate::DestroyItemListObject() {
    for (const DetailType type : {DetailType::Normal, DetailType::Fixed}) {
        eng::GameObject* table = TableOf(type);
        if (!table) continue;
        // A copy of the child list, so destroying rows cannot disturb the loop. Each row is
        // switched off first, which takes it out of sight whenever the destruction itself takes
        // effect.
        const std::vector<eng::GameObject*> rows = table->Children();
        for (eng::GameObject* row : rows) {
            if (row->ActiveSelf()) row->SetActive(false);
            eng::Destroy(row);
        }
        _built[static_cast<size_t>(type)] = false;
    }
}

void GachaDetailRate::ChangeDetailType(DetailType type) {
    _detailType = type;
    // Two levels of flag are kept: one for the lottery as a whole and one per table. After a new
    // lottery opens on Normal the first is true again while Fixed is still unbuilt, so its rows
    // are made only at the first switch to it.
    if (!_built[static_cast<size_t>(type)] || !_isCreateDetailObject) {
        CreateDetailObject(type);
        _built[static_cast<size_t>(type)] = true;
        _isCreateDetailObject = true;
    }
    for (const DetailType t : {DetailType::Normal, DetailType::Fixed})
        if (eng::GameObject* detail = Owner().Find(kDetailNames[static_cast<int>(t)]))
            detail->SetActive(t == type);
    if (auto* scroll = RateComponentAt<eng::ui::ScrollView>(
            &Owner(), (std::string(kDetailNames[static_cast<int>(type)]) + "/ScrollView").c_str()))
        scroll->ResetPosition();
    // An earlier close leaves the phase at End; without this a reopened page would take neither
    // taps nor header presses.
    _detailPhase = DetailPhase::Wait;
}

void GachaDetailRate::CreateDetailObject(DetailType type) {
    ++_builds;
    eng::GameObject* detail = Owner().Find(kDetailNames[static_cast<int>(type)]);
    const std::string fixedName = Fill(1331, std::to_string(_fixedGachaLowestStarNum));
    SetRateText(detail, "TitleLabel",
                Fill(1332, type == DetailType::Normal ? _gachaName : fixedName));
    eng::GameObject* table = TableOf(type);
    if (!table) return;
    // Rows stack down from the table's top in the order they are added.
    float y = 0.f;
    for (const Row& row : BuildRows(type, _detailTypeMonsterItems[type], _fixedNum, _gachaName,
                                    _fixedGachaLowestStarNum)) {
        // MakeRow sets a description's size from its line count, so the height can be read only
        // after it returns.
        eng::GameObject* obj = MakeRow(table, row);
        auto* widget = obj ? obj->GetComponent<eng::ui::Widget>() : nullptr;
        const float height = widget ? widget->Height() : 0.f;
        // The position is the row's middle, hence the half height. Rows of height 100 and 60 land
        // at -50 and -138, since y is -108 after the first. A row that could not be made counts as
        // height 0 but still uses up a gap.
        if (obj) obj->SetLocalPosition({0.f, y - height / 2.f, 0.f});
        y -= height + kRowGap;
    }
}

// The template names are indexed by Row::Kind, so a new kind needs its name at the same position
// as in the enum. The result is null when the cell could not be made.
eng::GameObject* GachaDetailRate::MakeRow(eng::GameObject* table, const Row& row) {
    static constexpr const char* kTemplates[] = {"Description", "SwitchButton", "TotalProbability",
                                                 "TitleItem", "MonsterItem"};
    eng::GameObject* original =
        Owner().Find(std::string("Templates/") + kTemplates[static_cast<int>(row.kind)]);
    eng::GameObject* obj = ui::MakeCell(original, table, row.name);
    if (!obj) return nullptr;
    switch (row.kind) {
        case Kind::Description: {
            auto* label = RateComponentAt<eng::ui::Label>(obj, "Label");
            if (label) label->SetText(row.text);
            const int height =
                DescriptionHeight(row.lines, label ? label->FontSize() : 0,
                                  label ? static_cast<int>(label->LineSpacing()) : 0);
            if (auto* bg = RateComponentAt<eng::ui::Sprite>(obj, "Background"))
                bg->SetSize(static_cast<float>(TextLabelWidth), static_cast<float>(height));
            // CreateDetailObject stacks by this widget's height, so it must equal the
            // background's. Inside this if, row is the widget and hides the parameter of that
            // name.
            if (auto* row = obj->GetComponent<eng::ui::Widget>())
                row->SetSize(static_cast<float>(TextLabelWidth), static_cast<float>(height));
            if (auto* collider = obj->GetComponent<eng::BoxCollider2D>())
                collider->SetSize({static_cast<float>(TextLabelWidth), static_cast<float>(height)});
            break;
        }
        case Kind::SwitchButton:
            SetRateText(obj, "Label", row.text);
            if (auto* button = obj->GetComponent<QelButton>())
                button->SetCallbackOnClick([self = eng::Ref<GachaDetailRate>(this)] {
                    if (GachaDetailRate* page = self.Get(); page && page->Waits())
                        page->SwitchDetailType();
                });
            break;
        case Kind::TotalProbability: {
            SetRateText(obj, "Label", TotalText(row.rate));
            eng::GameObject* grid = obj->Find("Stars");
            eng::GameObject* star = obj->Find("Star");
            // Adds one copy of the star per star count and stops at the first that cannot be made.
            // The grid is laid out afterwards because the stars have to exist before they can be
            // placed.
            for (int i = 0; grid && star && i < row.stars; ++i)
                if (!ui::MakeCell(star, grid, std::to_string(i))) break;
            if (auto* layout = grid ? grid->GetComponent<eng::ui::Grid>() : nullptr)
                layout->Reposition();
            break;
        }
        case Kind::TitleItem:
            SetRateText(obj, "Label", row.text);
            break;
        case Kind::MonsterItem: {
            SetRateText(obj, "NameLabel", row.text);
            SetRateText(obj, "RateLabel", RateText(row.rate));
            const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
            // The block type less one is the colour index, so type 3 takes index 2. Missing
            // monster data gives -1, and a level outside 0 to 4 leaves the template's colour as it
            // is.
            const int blockLv = monsters ? monsters->GetBlockType(row.monsterId) - 1 : -1;
            if (auto* block = RateComponentAt<eng::ui::Sprite>(obj, "BlockSprite"))
                if (blockLv >= 0 && blockLv < 5) block->SetColor(kBlockLvColors[blockLv]);
            if (auto* texture = RateComponentAt<eng::ui::TextureWidget>(obj, "Texture"))
                Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(
                    row.monsterId, texture, false, nullptr);
            break;
        }
    }
    return obj;
}

// Treats Gacha and Back in the header as a close. The selection is reset first, so the same press
// is not still pending when the page has gone.
void GachaDetailRate::Process() {
    if (_detailPhase != DetailPhase::Wait) return;
    GachaPanelManager* panels = _panels.Get();
    MenuInfoManager* info = panels ? panels->Header() : nullptr;
    if (!info) return;
    const MenuButtonType selected = info->GetSelectButton();
    if (selected == MenuButtonType::Gacha || selected == MenuButtonType::Back) {
        info->ResetSelectButton();
        CloseGachaDetailRate();
    }
}

void GachaDetailRate::SwitchDetailType() {
    ChangeDetailType(_detailType == DetailType::Normal ? DetailType::Fixed : DetailType::Normal);
}

// End comes first, so Waits and Process refuse further input until ChangeDetailType sets Wait
// again. The rows stay in place for a reopening.
void GachaDetailRate::CloseGachaDetailRate() {
    _detailPhase = DetailPhase::End;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (GachaPanelManager* panels = _panels.Get()) panels->BackGachaMain();
}

}  // namespace Qel
