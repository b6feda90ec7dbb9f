/*
 * Loads a scene with icon pools and checks that icons can be taken only while their window is
 * shown. The spawner answers null before that. `Clear` then sends the icons in the window back,
 * which the idle counts of both pools show.
 */
#include "ui/windows/flying/MovingObjectsWindow.h"

#include "level/presentation/flying/MovingObjectSpawner.h"
#include "tests/support/TestEngine.h"
#include "velto/gui/windows/WindowShower.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

TEST(MovingObjectsWindow, TakesIconsOnlyWhileOpenAndReturnsEachToItsOwnPool) {
    Testing::TestEngine engine;
    engine.Service<Engine::Scenes>().LoadProject("Scenes/FlyingIcons");
    auto& spawner = engine.Scope().Resolve<MovingObjectSpawner>();
    auto& stars = engine.Scope().Resolve<MovingObjectPool>(MovingObjectType::Star);
    auto& coins = engine.Scope().Resolve<MovingObjectPool>(MovingObjectType::Coin);
    // These counts are taken before the first icon leaves, as the state that `Clear` has to
    // restore.
    const std::pair full(stars.IdleCount(), coins.IdleCount());

    EXPECT_EQ(spawner.Spawn({0, 0}), nullptr);
    auto* window =
        engine.Scope().Resolve<Velto::GUI::WindowShower>().Show<MovingObjectsWindow>(Velto::GUI::WindowLayer::Effects);
    MovingObject* star = spawner.Spawn({100, 200});
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetObject().Position(), Engine::Vec3(320, 580, 0));
    // This coin bypasses the spawner and is only parented to the window, so `Clear` must find it
    // there and tell its pool from that of the star.
    coins.Spawn().GetObject().SetParent(window->GetObject());

    window->Clear();
    EXPECT_EQ(std::pair(stars.IdleCount(), coins.IdleCount()), full);
}

}  // namespace
}  // namespace Quarn::Pellando
