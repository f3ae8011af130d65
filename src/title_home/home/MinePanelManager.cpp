/*
 * Builds the mine from a text map as a grid of block objects and turns taps on it into digging,
 * box opening and decoration long presses. Initialize starts a routine that reads the map and
 * makes the blocks row by row; Process does nothing until it has set m_bInitialize. The map codes
 * in map_ and the objects in m_pMineBlockObject describe the same cells, the codes deciding what a
 * tap does and where walkers may go. The login boxes are placed on the loaded map, the daily one
 * before the special ones, and both share the cursor _treasureTableIndex. Dug blocks live on until
 * their burst ends, when StepBursts destroys them.
 */
#include "title_home/home/MinePanelManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CRandom.h"
#include "core/libdef.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoEntity.h"
#include "domain/DecoImageUtility.h"
#include "domain/GlobalData.h"
#include "domain/images/DecoLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "puzzle/BlockClashEffect.h"
#include "title_home/home/MineMonsterList.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {

// The remainder is taken twice because it is negative for a negative local time. For -3600 seconds
// it is -3600, adding 86400 gives 82800, and the hour is 23 rather than -1.
int LocalHour() {
    const int64_t utc = eng::Device().UtcNowMillis();
    const int64_t local = utc / 1000 + eng::Device().LocalUtcOffsetSeconds(utc);
    const int64_t secondsOfDay = ((local % 86400) + 86400) % 86400;
    return static_cast<int>(secondsOfDay / 3600);
}

eng::ui::Sprite* SpriteOf(eng::GameObject* obj) {
    return obj ? obj->GetComponent<eng::ui::Sprite>() : nullptr;
}

// The row comes first: y = 2, x = 11 gives "02-11".
std::string CellName(int y, int x) {
    return fmt::format("{:02d}-{:02d}", y, x);
}

}  // namespace

// --- Special-box registry ---

void SpecialLoginBonusInfo::Add(int index, eng::GameObject* obj, int responseIndex) {
    Treasures.push_back({index, obj, responseIndex});
}

bool SpecialLoginBonusInfo::IsContains(int index) const {
    return std::any_of(Treasures.begin(), Treasures.end(),
                       [&](const auto& t) { return t.TreasureIndex == index; });
}

// Response index 0 is a valid entry, so the test is for 0 and above; a null object gives -1 and is
// not contained.
bool SpecialLoginBonusInfo::IsContains(const eng::GameObject* obj) const {
    return GetResponseIndex(obj) >= 0;
}

int SpecialLoginBonusInfo::GetResponseIndex(const eng::GameObject* obj) const {
    if (!obj) return -1;
    // The null check above matters here: a reference whose object is gone reads as null and would
    // otherwise match a null argument.
    for (const auto& t : Treasures)
        if (t.TreasureObject.Get() == obj) return t.ResponseIndex;
    return -1;
}

// --- View ---

MinePanelManager::MinePanelManager() = default;
MinePanelManager::~MinePanelManager() = default;

// Clears the counters and box records first, because the routine started last may fail and leave
// them as they are. With m_bInitialize false, Process skips the view while the new map loads.
void MinePanelManager::Initialize(MineHost* pMainMenu) {
    m_pMainMenu = pMainMenu;
    _loginBonusTreasureIndex = -1;
    m_iBlockCount = 0;
    m_iClashBlockCount = 0;
    _specialLoginBonusInfo.Clear();
    m_bInitialize = false;
    loadFailed_ = false;
    StartRoutine(_LoadProc());
}

bool MinePanelManager::ReadMap() {
    // Map files are numbered from 1, hence the + 1 on the random value. A forced map number
    // bypasses the draw, and a forced text below bypasses the file.
    mapNumber_ = forcedMap_ ? *forcedMap_ : libdef::g_random.GetRandomRange(0, kMapCount) + 1;
    const std::string path = "data/Mine/Map" + std::to_string(mapNumber_);
    const std::optional<std::string> text =
        forcedMapText_ ? forcedMapText_ : eng::Resources::ReadText(path);
    // This word is what the log shows when there was no text to parse at all.
    std::string error = "missing";
    std::optional<MineMap> map = text ? ParseMineMap(*text, &error) : std::nullopt;
    if (!map) {
        eng::Log::Error("MinePanelManager: " + path + ": " + error);
        return false;
    }
    map_ = std::move(*map);
    // One empty slot per cell, so MakeRow can write by index; cells without a block or box keep an
    // empty reference.
    m_pMineBlockObject.assign(map_.cells.size(), {});
    return true;
}

// Spreads the build over frames. A failure sets loadFailed_ and leaves m_bInitialize false, so the
// view then stays idle instead of running on half a map.
eng::Routine MinePanelManager::_LoadProc() {
    if (!ReadMap()) {
        loadFailed_ = true;
        co_return;
    }
    co_await eng::NextFrame{};
    // Stands, spawn cells and anchors were taken out while reading; one frame per step
    // keeps the start's frames even.
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
    co_await eng::NextFrame{};
    eng::GameObject* blockPanel = Owner().Find("Block");
    m_pMineBlockPanel = blockPanel;
    eng::GameObject* blockTemplate =
        blockPanel ? eng::Instantiate(kBlockTemplate, blockPanel) : nullptr;
    if (!blockPanel || !blockTemplate) {
        eng::Log::Error("MinePanelManager: no block panel or block template");
        loadFailed_ = true;
        co_return;
    }
    // The template is only a source for copies and must not show between the frames; MakeRow
    // switches each copy on, and the template is destroyed after the last row.
    blockTemplate->SetActive(false);
    // Cells run right and down from the panel's origin, so half the map's size moves its middle to
    // the parent's origin. A map of 10 by 8 cells shifts five block widths left and four block
    // heights up.
    blockPanel->SetLocalPosition(
        {-map_.width * BlockSizeX / 2.f, map_.height * BlockSizeY / 2.f, 0});
    if (eng::GameObject* window = blockPanel->Find("Window")) {
        window->SetPosition({0, 0, 0});
        if (auto* sprite = SpriteOf(window)) sprite->SetEnabled(false);
    }
    co_await eng::NextFrame{};
    for (int y = 0; y < map_.height; ++y) {
        MakeRow(y, *blockTemplate);
        co_await eng::NextFrame{};
    }
    if (auto* bg = SpriteOf(Owner().Find("BG"))) bg->SetSpriteName(_GetGroundSpriteName());
    m_pClashEffectObj = eng::Instantiate(BlockClashEffect::kTemplate, blockPanel);
    if (eng::GameObject* clash = m_pClashEffectObj.Get()) {
        clash->SetName("ClashEffect");
        clash->SetLocalPosition({0, 0, 0});
        clash->SetActive(false);
    }
    m_pBlockClashEffectList.clear();
    co_await eng::NextFrame{};
    eng::Destroy(blockTemplate);
    // The counters are set before the flag below opens Process, since a tap compares them. Placing
    // the login boxes later changes the number of diggable cells and computes the total again.
    m_iClashBlockCount = 0;
    m_iBlockCount = map_.CountBreakableBlocks();
    m_bInitialize = true;
}

// Makes objects for plain blocks and boxes only; every other code leaves its slot empty, and
// BlockObject then answers null for the cell.
void MinePanelManager::MakeRow(int y, eng::GameObject& blockTemplate) {
    for (int x = 0; x < map_.width; ++x) {
        const int code = map_.At(x, y);
        std::string sprite;
        if (code == static_cast<int>(GroundType::Block_00) ||
            code == static_cast<int>(GroundType::Block_01))
            sprite = _GetBlockSpriteName(code);
        else if (code == static_cast<int>(GroundType::TreasureClose))
            sprite = GetTreasureSpriteName(true);
        else if (code == static_cast<int>(GroundType::TreasureOpen))
            sprite = GetTreasureSpriteName(false);
        else
            continue;
        eng::GameObject* block = eng::Instantiate(blockTemplate, m_pMineBlockPanel.Get());
        block->SetName(CellName(y, x));
        block->SetLocalPosition({x * BlockSizeX, -y * BlockSizeY, 0});
        block->SetLocalScale({1, 1, 1});
        block->SetActive(true);
        if (auto* s = SpriteOf(block)) {
            s->SetSpriteName(sprite);
            // Depth follows the row, the same scale SetDecoItem uses, so a decoration gets the
            // depth of the blocks in its anchor's row.
            s->SetDepth(static_cast<float>(y));
            s->MakePixelPerfect();
        }
        // Slots run row by row: in a map 10 cells wide, x = 3, y = 2 is slot 23.
        m_pMineBlockObject[y * map_.width + x] = block;
    }
}

// Null has two causes, a position outside the map or a cell without an object, and callers treat
// both alike.
eng::GameObject* MinePanelManager::BlockObject(int x, int y) const {
    return map_.Inside(x, y) ? m_pMineBlockObject[y * map_.width + x].Get() : nullptr;
}

void MinePanelManager::MonsterMake() {
    eng::GameObject* holder = Owner().Find("MineMonsterList");
    MineMonsterList* list = holder ? holder->GetComponent<MineMonsterList>() : nullptr;
    if (holder && !list) list = holder->AddComponent<MineMonsterList>();
    if (!list) {
        eng::Log::Error("MinePanelManager: no MineMonsterList under the mine view");
        return;
    }
    m_pMonsterList = list;
    // Init and the three flags go in before CreateList. The setters of this class may have been
    // called while no list existed, so their stored values are handed over here.
    list->Init(m_pMainMenu, this);
    list->SetGachaScene(isGachaScene_);
    list->SetDisp(m_bDisp);
    list->SetBlur(m_bBlur);
    list->CreateList();
}

bool MinePanelManager::IsMonsterLoadEnd() const {
    return m_pMonsterList && m_pMonsterList->IsLoadEnd();
}

// The value is kept as well as passed on, because the list may not exist yet; MonsterMake reads it
// then. SetBlur and SetDisp follow the same pattern.
void MinePanelManager::SetGachaScene(bool isGachaScene) {
    isGachaScene_ = isGachaScene;
    if (MineMonsterList* list = m_pMonsterList.Get()) list->SetGachaScene(isGachaScene);
}

void MinePanelManager::SetBlur(bool bVal) {
    m_bBlur = bVal;
    if (MineMonsterList* list = m_pMonsterList.Get()) list->SetBlur(bVal);
}

void MinePanelManager::SetDisp(bool bVal) {
    m_bDisp = bVal;
    if (MineMonsterList* list = m_pMonsterList.Get()) list->SetDisp(bVal);
    if (auto* panel = Owner().GetComponent<eng::ui::Panel>()) panel->SetEnabled(bVal);
    if (eng::GameObject* block = m_pMineBlockPanel.Get()) block->SetActive(bVal);
}

// Without a tutorial manager the answer is false, which keeps the login boxes hidden and digging
// switched off.
bool MinePanelManager::IsEndMainTutorial() const {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsEndMainTutorial();
}

// --- Boxes ---

void MinePanelManager::AddTreasureTableIndex() {
    // Leaving early on an empty table avoids a modulo by zero. With four entries the cursor goes
    // from 3 back to 0.
    if (map_.treasure.empty()) return;
    _treasureTableIndex = (_treasureTableIndex + 1) % static_cast<int>(map_.treasure.size());
}

void MinePanelManager::SetBoxSprite(eng::GameObject* box, const std::string& sprite) {
    if (auto* s = SpriteOf(box)) {
        s->SetSpriteName(sprite);
        s->MakePixelPerfect();
    }
}

// Code and picture change together, so that the former box cell can be dug like any other block.
void MinePanelManager::SetDefaultBlock(const BlockPos& pos) {
    map_.Set(pos.x, pos.y, GroundType::Block_00);
    SetBoxSprite(BlockObject(pos.x, pos.y), _GetBlockSpriteName(1));
}

void MinePanelManager::AddItemShininglyEffect(eng::GameObject* box) {
    // The child's name marks a box that already shines, so repeated calls do not stack effects.
    // OnTouchEnded finds the shine by the same name to remove it.
    if (!box || box->Find("Effect")) return;
    eng::GameObject* shine = eng::Instantiate(kShineTemplate, box);
    if (!shine) return;
    shine->SetName("Effect");
    shine->SetLocalPosition({28, -40, 0});
    shine->SetLocalScale({1, 1, 1});
    if (auto* s = SpriteOf(shine))
        if (auto* boxSprite = SpriteOf(box)) s->SetDepth(boxSprite->Depth() + 2);
}

// Has to run after the map is loaded and before the special boxes are placed: it turns every other
// treasure cell back into a plain block, which would wipe out special boxes already standing
// there.
void MinePanelManager::SetLoginBonusTreasureBox() {
    _loginBonusTreasureIndex = -1;
    if (map_.treasure.empty() || !m_pMainMenu) return;
    // A day outside the bonus's list has no item to hand out: the box shows open.
    const MineHost::LoginBonusItem* today = nullptr;
    if (m_pMainMenu->IsExistLoginBonus())
        if (const auto* info = m_pMainMenu->GetLoginBonusInfo()) today = info->GetTodayBonus();
    if (today) m_pMainMenu->SetLoginBonusImteData(*today);
    const bool closed = today != nullptr;
    // The box takes the cursor's current entry, and only then does the cursor move on, so the
    // special bonuses start from the next one.
    _loginBonusTreasureIndex = _treasureTableIndex;
    const BlockPos cell = map_.treasure[_loginBonusTreasureIndex];
    map_.Set(cell.x, cell.y, closed ? GroundType::TreasureClose : GroundType::TreasureOpen);
    AddTreasureTableIndex();
    const bool shown = IsEndMainTutorial();
    for (int i = 0; i < static_cast<int>(map_.treasure.size()); ++i) {
        const BlockPos pos = map_.treasure[i];
        eng::GameObject* box = BlockObject(pos.x, pos.y);
        if (i != _loginBonusTreasureIndex) {
            SetDefaultBlock(pos);
            continue;
        }
        SetBoxSprite(box, GetTreasureSpriteName(closed));
        // Boxes are placed during the tutorial too, but their objects stay inactive until it has
        // ended.
        if (box) box->SetActive(shown);
        if (closed) AddItemShininglyEffect(box);
    }
    // The cells turned into plain blocks are diggable too: the sad line waits for them.
    m_iBlockCount = map_.CountBreakableBlocks() + m_iClashBlockCount;
}

void MinePanelManager::SetSpecialLoginBonusTreasureBox() {
    _specialLoginBonusInfo.Clear();
    const auto* specials = m_pMainMenu ? m_pMainMenu->GetSpecialLoginBonusInfo() : nullptr;
    if (!specials || map_.treasure.empty()) return;
    // Only entries nobody holds yet: wrapping round would take the daily box's.
    const int total = static_cast<int>(map_.treasure.size());
    // The daily box holds one entry. With four treasure cells and five special bonuses, three are
    // free, so three bonuses get a box and a warning is logged.
    const int free = total - (_loginBonusTreasureIndex >= 0 ? 1 : 0);
    const int count = std::min(static_cast<int>(specials->size()), free);
    if (count < static_cast<int>(specials->size()))
        eng::Log::Warning(fmt::format("MinePanelManager: {} special bonuses, {} free boxes",
                                      specials->size(), free));
    for (int r = 0; r < count; ++r) {
        const BlockPos cell = map_.treasure[_treasureTableIndex];
        map_.Set(
            cell.x, cell.y,
            (*specials)[r].isClose == 1 ? GroundType::TreasureClose : GroundType::TreasureOpen);
        // Ties the box to its place r in the response list, which is how a tap later finds its
        // bonus. It must be recorded before the pass below, where the picture is looked up through
        // this registry.
        _specialLoginBonusInfo.Add(_treasureTableIndex, BlockObject(cell.x, cell.y), r);
        AddTreasureTableIndex();
    }
    const bool shown = IsEndMainTutorial();
    int k = 0;
    for (int i = 0; i < total; ++i) {
        if (!_specialLoginBonusInfo.IsContains(i)) continue;
        const BlockPos pos = map_.treasure[i];
        eng::GameObject* box = BlockObject(pos.x, pos.y);
        SetBoxSprite(box, GetSpecialTreasureSpriteName(box));
        if (box) box->SetActive(shown);
        if (k < static_cast<int>(specials->size()) && (*specials)[k].isClose == 1)
            AddItemShininglyEffect(box);
        ++k;
    }
    // Dug cells no longer count as breakable in the map, so they are added back. With 30 blocks
    // left and 4 dug the total is 34, which the dig counter reaches after 30 more.
    m_iBlockCount = map_.CountBreakableBlocks() + m_iClashBlockCount;
}

// --- Decoration ---

void MinePanelManager::DestroyDecoList() {
    // An object that is already gone reads as null and is skipped; its reference goes with the
    // clear.
    for (auto& deco : m_pDecoList)
        if (eng::GameObject* obj = deco.Get()) eng::Destroy(obj);
    m_pDecoList.clear();
}

void MinePanelManager::SetDecoItem() {
    auto* decos = Domain::Core::GlobalData::Instance().DecoEntity();
    const auto* deco = decos ? decos->Decos().GetSettingDeco() : nullptr;
    if (!deco || !m_pMineBlockPanel) return;
    m_pMineDeco.clear();
    const std::vector<BlockPos> anchors = map_.decoPos;
    DestroyDecoList();
    if (anchors.empty()) {
        eng::Log::Warning("MinePanelManager: the map has no decoration place");
        return;
    }
    const int decoId = deco->DecoId();
    const BlockPos anchor = anchors[libdef::g_random.GetI() % static_cast<int>(anchors.size())];
    Domain::Deco::DecoImageUtility images;
    using Size = Domain::Deco::DecoSizeType;
    const Size size = images.GetDecoSizeType(decoId);
    eng::Vec2 touch{0, 0};
    if (const auto* record = images.Find(decoId))
        touch = {static_cast<float>(record->horizontalCollision),
                 static_cast<float>(record->verticalCollision)};
    const int x = anchor.x, y = anchor.y;
    // Marks the cells of the anchor's row as occupied, whatever the height, so walkers no longer
    // find them free. Two-wide pieces take the anchor and the cell to its right, three-wide ones
    // are centred: anchor x = 5 covers 4, 5 and 6.
    switch (size) {
        case Size::Size1x1:
        case Size::Size1x2:
            map_.Set(x, y, GroundType::Deco);
            break;
        case Size::Size2x1:
        case Size::Size2x2:
            map_.Set(x, y, GroundType::Deco);
            map_.Set(x + 1, y, GroundType::Deco);
            break;
        case Size::Size3x2:
            for (int dx = -1; dx <= 1; ++dx) map_.Set(x + dx, y, GroundType::Deco);
            break;
    }
    // Counted from 1, both for the name and for the position: py times the block height is the
    // lower edge of the anchor's row.
    const int px = x + 1, py = y + 1;
    const bool evenWidth = size == Size::Size2x1 || size == Size::Size2x2;
    eng::GameObject* obj = eng::Instantiate(kDecoTemplate, m_pMineBlockPanel.Get());
    if (!obj) return;
    const std::string name = "deco_" + CellName(py, px);
    obj->SetName(name);
    // For an even width px falls on the seam between the two cells. Odd widths step back 32 to the
    // middle of the anchor cell.
    obj->SetLocalPosition({px * BlockSizeX - (evenWidth ? 0.f : 32.f), -py * BlockSizeY, 0});
    obj->SetLocalScale({1, 1, 1});
    // The object's name is the key by which TouchProc recognises a pressed decoration, so the name
    // must not change after this.
    m_pMineDeco[name] = decoId;
    m_pDecoList.emplace_back(obj);
    if (auto* texture = obj->GetComponent<eng::ui::TextureWidget>()) {
        texture->SetDepth(static_cast<float>(py - 1));
        Domain::Deco::DecoLoadTexture::Instance().LoadTextureAsync(decoId, texture, false, {});
    }
    if (auto* box = obj->GetComponent<eng::BoxCollider2D>()) {
        // The touch size comes from the decoration's record and stays 0 by 0 when there is none.
        box->center = {0, 32};
        box->size = touch;
    }
}

// --- Per frame ---

void MinePanelManager::Process(float elapsedTime) {
    if (!m_bInitialize) return;
    if (MineMonsterList* list = m_pMonsterList.Get()) {
        list->Process(elapsedTime);
        list->Draw();
    }
    if (!IsEndMainTutorial() || !m_pMainMenu || m_pMainMenu->IsLoginBonusActive() ||
        m_pMainMenu->IsSpecialLoginBonusActive())
        return;
    if (!m_bBlur && m_bDisp && !m_pMainMenu->IsMenuInfoTouch()) TouchProc(elapsedTime);
    StepBursts(elapsedTime);
}

void MinePanelManager::TouchProc(float elapsedTime) {
    InputManager* input = InputManager::Instance();
    if (!input) return;
    // The elapsed time arrives in milliseconds, while the long-press limit is in seconds.
    const float seconds = elapsedTime / 1000.f;
    const TouchState state = input->GetState();
    if (m_bDecoPressed && state == TouchState::Moved) {
        eng::GameObject* under = input->RayTouchObject();
        eng::GameObject* held = m_pTouchObj.Get();
        auto deco = held ? m_pMineDeco.find(held->Name()) : m_pMineDeco.end();
        // The hold is dropped as soon as the finger is over another object, or the pressed one is
        // gone or no longer a decoration.
        if (!held || under != held || deco == m_pMineDeco.end()) {
            m_bDecoPressed = false;
            nextTime = 0.f;
        } else {
            nextTime += seconds;
            if (nextTime > kLongPressSeconds) {
                // Cleared before the host is told, so one press reports the decoration once
                // however long it goes on.
                m_bDecoPressed = false;
                nextTime = 0.f;
                m_pMainMenu->UpdateDecoStatus(deco->second);
                return;
            }
        }
    }
    if (state == TouchState::Begin) {
        // Remembers where the press began. OnTouchEnded acts only if the release hits the same
        // object, so sliding off a block cancels the dig.
        m_pTouchObj = input->RayTouchObject();
        if (eng::GameObject* obj = m_pTouchObj.Get(); obj && m_pMineDeco.count(obj->Name())) {
            m_bDecoPressed = true;
            nextTime = seconds;
        }
    } else if (state == TouchState::Ended) {
        OnTouchEnded(input->RayTouchObject());
    } else if (!input->IsTouch()) {
        m_pTouchObj = nullptr;
    }
}

void MinePanelManager::OnTouchEnded(eng::GameObject* touched) {
    if (!touched || touched != m_pTouchObj.Get()) return;
    // Searches the inner field only and leaves a rim of kBlockStartPos cells on each side. With a
    // start of 2 and a width of 12, columns 2 to 9 are compared.
    for (int y = MineMap::kBlockStartPos.y; y <= map_.height - 1 - MineMap::kBlockStartPos.y; ++y)
        for (int x = MineMap::kBlockStartPos.x; x <= map_.width - 1 - MineMap::kBlockStartPos.x;
             ++x) {
            if (BlockObject(x, y) != touched) continue;
            const int code = map_.At(x, y);
            SoundManager* sound = SoundManager::Instance();
            if (code == static_cast<int>(GroundType::Block_00) ||
                code == static_cast<int>(GroundType::Block_01)) {
                // The block is hidden rather than destroyed, since the burst is made as its child
                // and would go with it. The map cell is freed at once, so walkers may enter during
                // the burst and a second tap on the cell digs nothing.
                if (auto* s = SpriteOf(touched)) s->SetEnabled(false);
                map_.Set(x, y, GroundType::None);
                if (eng::GameObject* burstObj =
                        eng::Instantiate(BlockClashEffect::kTemplate, touched)) {
                    burstObj->SetActive(true);
                    burstObj->SetLocalPosition({0, 0, 0});
                    burstObj->SetLocalScale({0.75f, 0.75f, 1});
                    if (auto* burst = burstObj->GetComponent<BlockClashEffect>()) {
                        burst->Initialize();
                        burst->Begin(BlockSizeX, 0);
                        burst->SetBlockPos(x, y);
                        m_pBlockClashEffectList.emplace_back(burst);
                    }
                }
                if (TouchIconManager* icon = TouchIconManager::Instance()) icon->ShowTouchIcon();
                // The total includes blocks dug earlier, so equality is met by the tap that clears
                // the last one.
                if (++m_iClashBlockCount == m_iBlockCount) m_pMainMenu->ShowMaouSadTalk();
                if (sound) sound->PlaySE(SE_PUZZLE::SE_PUZZLE_DIG);
            } else if (code == static_cast<int>(GroundType::TreasureClose)) {
                // A box tapped while a request runs stays closed for a later tap.
                InputManager* input = InputManager::Instance();
                if (!input || !input->IsEnable()) return;
                SetBoxSprite(touched, GetOpenSpecialTreasureSpriteName(touched));
                if (eng::GameObject* shine = touched->Find("Effect")) eng::Destroy(shine);
                // With the cell marked open, another tap on this box matches neither branch and
                // cannot start the bonus twice.
                map_.Set(x, y, GroundType::TreasureOpen);
                if (sound) sound->PlaySE(SE_PUZZLE::SE_PUZZLE_ITEM);
                if (TouchIconManager* icon = TouchIconManager::Instance()) icon->ShowTouchIcon();
                // The animation gets the box's centre in the space of the panel's parent. A box at
                // (128, -192) in a panel at (-320, 256) gives x = 128 - 320 + 32 = -160 and y =
                // -192 + 256 - 32 = 32.
                const eng::Vec3 panel =
                    m_pMineBlockPanel ? m_pMineBlockPanel->LocalPosition() : eng::Vec3{};
                const eng::Vec3 local = touched->LocalPosition();
                const eng::Vec3 pos{local.x + panel.x + 32, local.y + panel.y - 32, 0};
                const eng::Vec3 size{64, 64, 0};
                // A box outside the special registry answers -1 and is handled as the daily one.
                const int response = _specialLoginBonusInfo.GetResponseIndex(touched);
                if (response >= 0)
                    m_pMainMenu->SpecialLoginBonusStartAnimation(x, y, pos, size, response);
                else
                    m_pMainMenu->LoginBonusStartAnimation(x, y, pos, size);
            }
            return;
        }
}

void MinePanelManager::StepBursts(float elapsedTime) {
    for (auto& burst : m_pBlockClashEffectList)
        if (BlockClashEffect* b = burst.Get()) {
            b->Process(elapsedTime);
            b->Draw();
        }
    // Runs after the stepping pass, so a burst that ended in this frame is removed in the same
    // call. A burst object that has already vanished just loses its entry.
    std::erase_if(m_pBlockClashEffectList, [this](const eng::Ref<BlockClashEffect>& burst) {
        BlockClashEffect* b = burst.Get();
        if (b && b->IsUse()) return false;
        if (b) {
            // The cell is copied out before the burst is destroyed, because it is needed to find
            // the hidden block that goes with it.
            const BlockPos cell = b->GetBlockPos();
            eng::Destroy(&b->Owner());
            if (map_.Inside(cell.x, cell.y)) {
                auto& slot = m_pMineBlockObject[cell.y * map_.width + cell.x];
                if (eng::GameObject* block = slot.Get()) eng::Destroy(block);
                slot = nullptr;
            }
        }
        return true;
    });
}

// --- Queries ---

eng::Vec3 MinePanelManager::GetMinePos(BlockPos pos) {
    return {pos.x * BlockSizeX, -pos.y * BlockSizeY - 16.f, 0};
}

std::vector<BlockPos> MinePanelManager::GetMineWalkDir(int x, int y, bool bHorizontalOnly) const {
    // Rows grow downwards, so {0, -1} is a step up. The order is right, up, left, down, and the
    // result keeps it.
    static constexpr BlockPos kSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::vector<BlockPos> out;
    for (const BlockPos& d : kSteps) {
        if (bHorizontalOnly && d.y != 0) continue;
        if (map_.Is(x + d.x, y + d.y, GroundType::None)) out.push_back(d);
    }
    return out;
}

int MinePanelManager::GetMineWalkLength(int x, int y, int dx, int dy) const {
    // A zero step would test the same cell for ever if that cell is free.
    if (dx == 0 && dy == 0) return 0;
    int count = 0;
    // Counts free cells in front of the start, which is not tested itself. From x = 4 going right,
    // with 5 and 6 free and a block on 7, the result is 2.
    for (int cx = x + dx, cy = y + dy; map_.Is(cx, cy, GroundType::None); cx += dx, cy += dy)
        ++count;
    return count;
}

// Right is 1, up is 2 and down is 4. A step to the left gives 0, the same as no step or a diagonal
// one.
int MinePanelManager::GetWalkDir(int dx, int dy) {
    if (dx == 1 && dy == 0) return 1;
    if (dx == 0 && dy == -1) return 2;
    if (dx == 0 && dy == 1) return 4;
    return 0;
}

// The hour is read on each call, so a block whose picture is set later can look different from
// those made at load time.
std::string MinePanelManager::_GetBlockSpriteName(int eType) {
    return MineBlockSpriteName(eType, LocalHour());
}

std::string MinePanelManager::_GetGroundSpriteName() {
    return MineGroundSpriteName(LocalHour());
}

std::string MinePanelManager::GetTreasureSpriteName(bool isClose) {
    return isClose ? "item_open_00" : "item_open_01";
}

std::string MinePanelManager::GetSpecialTreasureSpriteName(
    const MineHost::SpecialLoginBonusResponse& r, bool isClose) {
    // The type is followed by 0 for closed or 1 for open: type 2 gives "item_open_20" and
    // "item_open_21". A negative type counts as 0, which gives the same names as the daily box.
    return "item_open_" + std::to_string(std::max(0, r.treasureType)) + (isClose ? "0" : "1");
}

std::string MinePanelManager::GetSpecialTreasureSpriteName(const eng::GameObject* box) const {
    const int r = _specialLoginBonusInfo.GetResponseIndex(box);
    const auto* specials = m_pMainMenu ? m_pMainMenu->GetSpecialLoginBonusInfo() : nullptr;
    // A box without a registered bonus, or whose index is beyond the current response list, falls
    // back to the plain closed picture.
    if (r < 0 || !specials || r >= static_cast<int>(specials->size()))
        return GetTreasureSpriteName(true);
    return GetSpecialTreasureSpriteName((*specials)[r], (*specials)[r].isClose == 1);
}

// Asks for the open picture outright, since the response entry is not changed by the tap and may
// still say closed. The daily box comes through here as well and gets the plain open picture from
// the fallback.
std::string MinePanelManager::GetOpenSpecialTreasureSpriteName(const eng::GameObject* box) const {
    const int r = _specialLoginBonusInfo.GetResponseIndex(box);
    const auto* specials = m_pMainMenu ? m_pMainMenu->GetSpecialLoginBonusInfo() : nullptr;
    if (r < 0 || !specials || r >= static_cast<int>(specials->size()))
        return GetTreasureSpriteName(false);
    return GetSpecialTreasureSpriteName((*specials)[r], false);
}

}  // namespace Qel
