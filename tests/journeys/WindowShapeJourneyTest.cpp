#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "simulation/board/BoardAuthoring.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/spawn/SpawnConfig.h"
#include "tests/support/Journey.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "ui/windows/levelshop/GainLivesWindow.h"
#include "ui/windows/levelshop/TimePurchaseWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {

namespace {

/// What the shape of the window decides in a level, in world units.
struct BoardLayout {
    Engine::Vec3 camera{0};
    Engine::Vec3 room{0};  // inside the fence
    Engine::Vec3 dragExtents{0};
    Engine::Vec3 spawnExtents{0};

    bool operator==(const BoardLayout&) const = default;
};

void PrintTo(const BoardLayout& layout, std::ostream* out) {
    const auto print = [&](const char* name, Engine::Vec3 value) {
        *out << name << " (" << value.x << ", " << value.y << ", " << value.z << ") ";
    };
    print("camera", layout.camera);
    print("room", layout.room);
    print("drag", layout.dragExtents);
    print("spawn", layout.spawnExtents);
}

class WindowShapeJourneyTest : public Testing::Journey {
protected:
    BoardLayout Layout() {
        const auto* board = game->Resolve<Engine::Scenes>().Active().Root().GetComponentInChildren<BoardAuthoring>();
        return {.camera = game->Resolve<Engine::Camera>().GetObject().Position(),
                .room = board->InnerExtents(),
                .dragExtents = game->Resolve<InputDragConfig>().dragBounds.extents,
                .spawnExtents = game->Resolve<SpawnConfig>().spawnBounds.extents};
    }

    /// On a save of its own, as a game that quits in a level loses a life.
    BoardLayout PlayOpenedAt(Engine::IVec2 size) {
        options.runtime = PictureSettings(folder.Path() / std::to_string(++starts));
        options.runtime.screenSize = size;
        Start({.level = 5});
        StartLevel();
        return Layout();
    }

    /// Where a part of an open window lies on the screen.
    template <class Window>
    Engine::Box BoundsIn(const char* path) {
        const auto* window = game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<Window>();
        return Engine::RectTransform::Of(*window->GetObject().Find(path)).ScreenBounds();
    }

    int starts = 0;
};

TEST_F(WindowShapeJourneyTest, AResizedWindowLaysTheBoardOutAsOneOpenedAtItsSize) {
    struct Case {
        Engine::IVec2 from;
        Engine::IVec2 to;
    };
    // Into a narrower class of shape, a wider one, and within one class.
    for (const auto& [from, to] :
         {Case{{540, 960}, {432, 960}}, Case{{432, 960}, {768, 1024}}, Case{{540, 960}, {560, 960}}}) {
        SCOPED_TRACE(testing::Message() << from.x << "x" << from.y << " to " << to.x << "x" << to.y);
        const BoardLayout opened = PlayOpenedAt(to);

        PlayOpenedAt(from);
        game->Wait(2);  // the units have landed
        game->Resize(to);
        EXPECT_EQ(Layout(), opened);
    }
}

TEST_F(WindowShapeJourneyTest, TheLevelsPopUpsKeepTheirWalletClearOfTheBoosterBar) {
    for (const Engine::IVec2 size : {Engine::IVec2(540, 960), Engine::IVec2(432, 960), Engine::IVec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        options.runtime = PictureSettings(folder.Path() / std::to_string(++starts));
        options.runtime.screenSize = size;
        Start({.level = 5, .lives = 1});
        StartLevel();
        game->Wait(SecondsLeft() + 1);
        AwaitWindow("TimePurchaseWindow");
        const Engine::Box bar = BoundsIn<CoreGameHUD>("Boosters");
        EXPECT_TRUE(BoundsIn<TimePurchaseWindow>("Wallet").Intersection(bar).IsEmpty());

        Tap("CancelPurchase");
        Tap("TryRestartLevel");
        AwaitWindow("GainLivesWindow");
        EXPECT_TRUE(BoundsIn<GainLivesWindow>("Wallet").Intersection(bar).IsEmpty());
    }
}

// The praise for a combo rises over the board, where the eye is; on a slim screen the tray lies lower, and the praise
// must not rise onto its far wall.
TEST_F(WindowShapeJourneyTest, TheComboPraiseRisesWithinTheTraysWalls) {
    constexpr float LetterHalfHeight = 0.35f * 136;  // reference pixels, of its font size
    for (const Engine::IVec2 size : {Engine::IVec2(540, 960), Engine::IVec2(432, 960), Engine::IVec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlayOpenedAt(size);
        game->Wait(1);
        game->Solve(3);
        ASSERT_TRUE(game->WaitUntil([&] { return Shows("Great!"); }, 2));
        float highest = std::numeric_limits<float>::lowest();
        for (int frame = 0; frame < 80; ++frame) {
            highest = std::max(highest, BoundsIn<CoreGameHUD>("SafeArea/Praise").Center().y);
            game->Wait(1.0 / 60);
        }
        const Engine::Vec3 farWall{0, 0, Layout().room.z};
        const float letters = LetterHalfHeight * Engine::Canvas::ScaleFor(Engine::Vec2(size));
        EXPECT_LE(highest + letters, game->Resolve<Engine::Camera>().WorldToScreenPoint(farWall).y);
    }
}

}  // namespace

}  // namespace Quarn::Pellando
