// Building and tearing down the whole world with the window, in the middle of a game: every
// player, figure, material and list goes with it (the sanitized test run reports any leak). The
// window gets its GL context only when it is first shown: what the match did before is drawn then.
#include "engine/scene/VORN_Clock.h"
#include "game/session/Game.h"
#include "game/world/Player.h"

#include "game/session/Battlefield.h"
#include "game/world/Tortoise.h"

#include <GL/gl.h>
#include <QApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using VORN_LIB::VORN_Clock;

namespace {

void press(Game& game, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&game, &down);
    QApplication::sendEvent(&game, &up);
}

} // namespace

TEST(GameLifetime, TearsDownInTheMiddleOfAFlight) {
    VORN_Clock::setManual(1000);
    Game* game = new Game();
    game->timer()->stop();
    press(*game, Qt::Key_Return);
    press(*game, Qt::Key_3);
    press(*game, Qt::Key_2);
    press(*game, Qt::Key_Return); // the settings screen
    ASSERT_EQ(game->match->playerCount(), 3u);
    VORN_Clock::advance(3100);
    game->updateStuff();
    ASSERT_EQ(game->match->state(), Moving);
    press(*game, Qt::Key_Return);
    press(*game, Qt::Key_Return);
    ASSERT_EQ(game->match->state(), Flying);
    // Six figures fall, the grenade flies, the camera follows the grenade.
    EXPECT_EQ(game->match->gravityGroup().containers.size(), 6u);
    EXPECT_TRUE(game->match->grenadeFlying());
    EXPECT_EQ(game->viewport()->attached, &game->match->grenade());
    delete game;
    VORN_Clock::useReal();
}

TEST(GameLifetime, AThrowBeforeTheFirstShowingIsDrawnOnceTheWindowHasItsContext) {
    VORN_Clock::setManual(1000);
    Game* game = new Game();
    game->timer()->stop();
    // A whole turn before the window is shown: a game begun, a throw, its crater, the next turn.
    press(*game, Qt::Key_Return);
    press(*game, Qt::Key_3);
    press(*game, Qt::Key_2);
    press(*game, Qt::Key_Return);
    VORN_Clock::advance(3100);
    game->updateStuff();
    ASSERT_EQ(game->match->state(), Moving);
    press(*game, Qt::Key_Return);
    press(*game, Qt::Key_Return);
    ASSERT_EQ(game->match->state(), Flying);
    for (int i = 0; i < 4000 && game->match->state() != Countdown; ++i) {
        VORN_Clock::advance(25);
        game->updateStuff();
    }
    ASSERT_EQ(game->match->state(), Countdown);
    EXPECT_EQ(game->match->currentPlayer(), 1);
    // Nothing of it reached GL: no context, no light, no list.
    EXPECT_EQ(game->context(), nullptr);
    EXPECT_FALSE(game->battlefield().built());
    EXPECT_EQ(game->match->grenade().displayList, 0u);
    Tortoise* figure = game->match->currentFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->displayList, 0u);

    game->QWidget::resize(800, 600);
    game->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game, 10000));
    EXPECT_TRUE(game->worldFailure().isEmpty()) << qPrintable(game->worldFailure());
    ASSERT_TRUE(game->battlefield().built());
    game->repaint();
    const QImage frame = game->grabFramebuffer();
    ASSERT_FALSE(frame.isNull());
    ASSERT_TRUE(game->makeContextCurrent());
    // The lamps lit and drawn first, the texture and the lists made, the figure's at its first
    // frame.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->match->scene().children[i], &game->battlefield().lamps()[std::size_t(i)]);
        EXPECT_TRUE(glIsEnabled(game->battlefield().lamps()[std::size_t(i)].lightId));
    }
    EXPECT_TRUE(glIsTexture(game->battlefield().terrainTexture()));
    EXPECT_TRUE(glIsList(game->battlefield().aimArrowList()));
    EXPECT_TRUE(glIsList(game->match->grenade().displayList));
    EXPECT_TRUE(glIsList(figure->displayList));
    // The textured valley fills the lower half of the picture with many shades.
    QSet<QRgb> shades;
    for (int y = frame.height() / 2; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4)
            shades.insert(frame.pixel(x, y));
    EXPECT_GT(shades.size(), 200);
    delete game;
    VORN_Clock::useReal();
}
