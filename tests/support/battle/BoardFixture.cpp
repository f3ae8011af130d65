/*
 * Runs a puzzle board in a small scene of its own, without a whole battle. A driver component
 * updates and draws the board in LateUpdate, while RecordingBattle writes the board's calls down
 * as lines of text that a test can compare. A test usually sets the blocks from a letter picture,
 * lets them land, and then sends touches through the engine's input queue; the touch methods step
 * the frames they need. Cells are given as column, then row, with row 0 at the bottom.
 */
#include "support/battle/BoardFixture.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "core/scenes/InputManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/effects/PuzzleEffectManager.h"

namespace qeltest {

// Works out the colour to expect from the art itself: the pixel at the centre of the type's atlas
// frame. A frame at x 64 with width 32 is read at x 80. A block without sprite, atlas or matching
// frame gives transparent black.
eng::Color DrawnColour(const Qel::Puzzle::PuzzleBlock& block, Qel::BlockType type) {
    const eng::Atlas* atlas = block.SpriteWidget() ? block.SpriteWidget()->GetAtlas() : nullptr;
    const eng::AtlasFrame* art =
        atlas ? atlas->Find(Qel::Puzzle::PuzzleBlock::GetBlockSpriteName(type)) : nullptr;
    if (!art) return eng::Color(0, 0, 0, 0);
    const eng::Color flat =
        atlas->GetTexture()->PixelAt(static_cast<int>(art->rect.x + art->rect.w / 2),
                                     static_cast<int>(art->rect.y + art->rect.h / 2));
    // A block marked as next is expected darker, at 80/255 or about 0.31 of each colour channel;
    // alpha is left as it is.
    const float k = block.getIsNext() ? 80.f / 255.f : 1.f;
    return eng::Color(flat.r * k, flat.g * k, flat.b * k, flat.a);
}

bool NearColour(eng::Color a, eng::Color b) {
    // Half a step above 2 of 255, so channels 2 apart still match despite float rounding and
    // channels 3 apart do not. Alpha is not compared.
    constexpr float tolerance = 2.5f / 255.f;
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

using Qel::BlockType;
using Qel::Puzzle::BlockStat;
using Qel::Puzzle::PuzzleBlock;

namespace {

// Steps the board after every component, where the battle's task runner steps it.
class BoardDriver : public eng::Component {
public:
    // May be empty, in which case a frame does nothing.
    std::function<void()> step;
    void LateUpdate() override {
        if (step) step();
    }
};

// Board time per frame is fixed at about 33.3 ms, so results do not depend on how fast the test
// really runs.
constexpr float kFrameMs = 1000.f / 30.f;

}  // namespace

// Written as "column,row"; a null block, or one without a parent column, gives "-1,-1" so that a
// hook can still be recorded.
std::string RecordingBattle::CellOf(const PuzzleBlock* block) {
    const auto* column = block ? block->Parent : nullptr;
    return std::to_string(column ? column->Index() : -1) + "," +
           std::to_string(column ? column->IndexOf(block) : -1);
}

void RecordingBattle::HandleTouchBlock(PuzzleBlock* block) {
    hooks.push_back("TouchBlock " + CellOf(block));
}

void RecordingBattle::HandleDeleteBlock(PuzzleBlock* block, int blockNum) {
    hooks.push_back("DeleteBlock " + CellOf(block) + " " + std::to_string(blockNum));
}

void RecordingBattle::HandleStartCombo(int num, float x, float y) {
    // The casts cut the fraction off (12.9 becomes 12), which keeps the recorded line short and
    // easy to compare.
    hooks.push_back("StartCombo " + std::to_string(num) + " " + std::to_string(int(x)) + " " +
                    std::to_string(int(y)));
}

void RecordingBattle::HandleChangeBlock(const std::vector<PuzzleBlock*>& changeList) {
    std::string line = "ChangeBlock";
    for (const PuzzleBlock* block : changeList) line += " " + CellOf(block);
    // The cells are noted before PromoteSurvivors gets the list, so the line shows the blocks as
    // the board handed them over.
    hooks.push_back(line);
    PromoteSurvivors(changeList);
}

// The scene comes first, because the board needs the block panel and the effects need their layer,
// and both are made inside the builder. The driver's callback holds a plain pointer to this
// fixture, so the fixture must be alive in every frame that steps the driver.
BoardFixture::BoardFixture(ScreenHarness& harness, bool withEffects) : harness_(harness) {
    eng::GameObject* blockPanel = nullptr;
    eng::GameObject* effectLayer = nullptr;
    Qel::Puzzle::PuzzleEffectManager* effects = nullptr;
    const auto built = harness_.BuildScene(
        [&] {
            auto* root = eng::GameObject::Create("UI Root");
            auto* camera = eng::GameObject::Create("Camera", root);
            camera->AddComponent<eng::Camera>();
            camera->AddComponent<eng::ui::UICamera>();
            auto* panel = eng::GameObject::Create("Panel", camera);
            panel->AddComponent<eng::ui::Panel>();
            auto* puzzle = eng::GameObject::Create("Puzzle", panel);
            puzzle->AddComponent<eng::ui::Panel>()->SetDepth(4);
            blockPanel = eng::GameObject::Create("BlockPanel", puzzle);
            blockPanel->SetLocalPosition({-647, -620, 0});
            effectLayer = eng::GameObject::Create("effect", blockPanel);
            if (withEffects) effects = root->AddComponent<Qel::Puzzle::PuzzleEffectManager>();
            root->AddComponent<BoardDriver>()->step = [this] {
                // The driver exists before the board does, and a frame in between has nothing to
                // step.
                if (!board_) return;
                board_->Update(kFrameMs, clear_);
                board_->Draw();
            };
        },
        "BoardTest");
    EXPECT_TRUE(built);
    if (auto* input = Qel::InputManager::Instance()) input->Initialize();
    // effects is null unless withEffects was set; effectLayer is made either way.
    if (effects) effects->Initialize(effectLayer);
    board_ = std::make_unique<RecordingBoard>(&battle_, Qel::Puzzle::PuzzleMain::kBoardX,
                                              Qel::Puzzle::PuzzleMain::kBoardY, nullptr, false);
    board_->Initialize();
    // blockPanel was filled in by the builder above, so this cannot move ahead of BuildScene.
    board_->InitPuzzle(blockPanel);
}

BoardFixture::~BoardFixture() = default;

BlockType BoardFixture::TypeOf(char letter) {
    switch (letter) {
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
            // The digits count from 1 and the types from 0: '3' gives value 2.
            return static_cast<BlockType>(letter - '1');
        case 'C':
            return Qel::BlockTypeClay;
        case 'O':
            return Qel::BlockTypeOjama;
        case 'H':
            return Qel::BlockTypeHard;
        case 'R':
            return Qel::BlockTypeRoulette;
        default:
            // The failure is recorded, yet a valid type is returned, so the rest of the picture is
            // still read.
            ADD_FAILURE() << "no block type for '" << letter << "'";
            return Qel::BlockTypeLevel1;
    }
}

char BoardFixture::LetterOf(BlockType type) {
    // The position in this string is the type's value, so it must keep the order of BlockType:
    // value 5 gives 'C'. Values outside the range give '?'.
    static constexpr const char* kLetters = "12345COHR";
    return type >= 0 && type < Qel::BlockTypeMax ? kLetters[type] : '?';
}

// Spaces, tabs and blank lines are dropped, so a picture may be indented and spaced out in the
// test's source. What remains must have exactly the board's rows and columns. A failed assertion
// leaves this method only, and the calling test goes on.
void BoardFixture::Type(std::string_view picture) {
    std::vector<std::string> rows;
    std::istringstream in{std::string(picture)};
    for (std::string line; std::getline(in, line);) {
        std::string row;
        for (char ch : line)
            if (ch != ' ' && ch != '\t') row += ch;
        if (!row.empty()) rows.push_back(row);
    }
    const int height = board_->VertCount;
    ASSERT_EQ(static_cast<int>(rows.size()), height) << "a picture has " << height << " rows";
    for (int r = 0; r < height; ++r) {
        // The picture has its top row first while the board counts from the bottom: with 8 rows,
        // board row 0 comes from rows[7].
        const std::string& row = rows[static_cast<size_t>(height - 1 - r)];
        // Checked row by row, so when one row has the wrong width, the rows below it have already
        // been set.
        ASSERT_EQ(static_cast<int>(row.size()), board_->HorzCount) << "row " << r;
        for (int c = 0; c < board_->HorzCount; ++c)
            At(c, r).setType(TypeOf(row[static_cast<size_t>(c)]));
    }
}

std::string BoardFixture::Picture() const {
    std::string out;
    // Goes from the top row down, so the result can be passed back to Type. The last row ends with
    // a newline too, which an expected text must include.
    for (int r = board_->VertCount - 1; r >= 0; --r) {
        for (int c = 0; c < board_->HorzCount; ++c)
            out += LetterOf(board_->GetBlock(c, r)->getType());
        out += '\n';
    }
    return out;
}

bool BoardFixture::Moving() const {
    // One block in any of these four stats is enough. Settle asks for MovingCount to be zero as
    // well.
    return CountStat(Qel::Puzzle::BlockStatDropWait) + CountStat(Qel::Puzzle::BlockStatDrop) +
               CountStat(Qel::Puzzle::BlockStatWait) + CountStat(Qel::Puzzle::BlockStatDelete) >
           0;
}

int BoardFixture::CountStat(BlockStat stat) const {
    int n = 0;
    for (const auto& column : board_->GetBlockColumnList())
        for (const PuzzleBlock* block : column->Blocks())
            if (block->getStat() == stat) ++n;
    return n;
}

::testing::AssertionResult BoardFixture::Land(int maxFrames) {
    board_->SetEnable(true);
    board_->DropBlockAll();
    auto settled = Settle(maxFrames);
    // Whatever the fall itself caused, matches included, is forgotten here, so a test sees only
    // what happens after the landing. This has to follow Settle, or the falling blocks would fill
    // the records again.
    battle_.hooks.clear();
    battle_.shakes = 0;
    board_->sounds.clear();
    board_->matchPasses = 0;
    return settled;
}

::testing::AssertionResult BoardFixture::Settle(int maxFrames) {
    // One frame more than the last movement: the board reports the stop in that frame.
    auto result = harness_.StepUntil([this] { return !Moving() && board_->MovingCount() == 0; },
                                     maxFrames, "the board at rest");
    return result;
}

std::string BoardFixture::BlockPath(int x, int y) {
    return std::string(kBlockPanelPath) + "/" + std::to_string(x) + "/" + std::to_string(y);
}

eng::Vec2 BoardFixture::PointOf(int x, int y) const {
    // Taken from where the block is now; for a block still falling the point is out of date after
    // the next step.
    return harness_.ScreenPointOf(*board_->GetBlock(x, y)->gameObject());
}

void BoardFixture::AwaitTouch() {
    // The input service takes a frame after a release before it sees a new touch.
    const auto* input = Qel::InputManager::Instance();
    // Steps only when an earlier touch is still being tracked, so a first touch costs no extra
    // frame.
    if (input && input->GetState() != Qel::TouchState::None) Step();
}

void BoardFixture::TapAt(eng::Vec2 screen) {
    AwaitTouch();
    eng::Input::Push(eng::InputEvent::Down(0, screen));
    // Press and release go into separate frames, so the board can react to the press before the
    // release arrives.
    Step();
    eng::Input::Push(eng::InputEvent::Up(0, screen));
    Step();
}

void BoardFixture::Tap(int x, int y) {
    TapAt(PointOf(x, y));
}

void BoardFixture::Down(int x, int y) {
    AwaitTouch();
    // Kept for the rest of the drag: MoveBy shifts this point and Up releases at it, so a drag has
    // to begin with Down. TapAt does not touch it.
    pointer_ = PointOf(x, y);
    eng::Input::Push(eng::InputEvent::Down(0, pointer_));
    Step();
}

void BoardFixture::MoveBy(eng::Vec2 delta) {
    // Moves add up: from x 100, two moves by 10 end at 120.
    pointer_ += delta;
    eng::Input::Push(eng::InputEvent::Move(0, pointer_));
    Step();
}

void BoardFixture::Up() {
    eng::Input::Push(eng::InputEvent::Up(0, pointer_));
    Step();
}

}  // namespace qeltest
