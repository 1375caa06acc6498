// A game controller as a player uses one, through SDL's own virtual controller (no device, no
// SDL window): plugged in, it walks the menus from the main menu into a game, drives and turns
// the figure, aims and throws; pulled out, it lets go of what it held, and plugged in again it
// plays on. Times are driven by hand in 25 ms ticks; angles in degrees, world units.
#include "tests/support/GameDriver.h"

#include "game/world/Tortoise.h"

#ifdef TV_GAMEPAD
#include <SDL.h>
#endif

#include <cmath>

using namespace GameDriver;
using VORN_LIB::VORN_Vector;

#ifdef TV_GAMEPAD

namespace {

// A controller of every button and axis of SDL's game controller, plugged in.
struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;

    void plugIn() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "tortoise valley test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(device));
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // A virtual axis rests in its middle: the triggers' rest is the low end of theirs.
        for (SDL_GameControllerAxis a :
             {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            SDL_JoystickSetVirtualAxis(joystick, a, SDL_JOYSTICK_AXIS_MIN);
    }
    void pullOut() {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(device);
        joystick = nullptr;
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        tick();
    }
    void press(SDL_GameControllerButton b) {
        button(b, true);
        button(b, false);
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, a, value);
        tick();
    }
};

} // namespace

TEST_F(GameScenario, AVirtualControllerStartsAGameFromTheMainMenuAndPlaysATurn) {
    ASSERT_TRUE(g.gamepad().available());
    VirtualPad pad;
    pad.plugIn();
    tick();
    ASSERT_EQ(g.gamepad().connected(), 1);

    // The menus: A is Return, the d-pad steps the numbers, B goes back.
    ASSERT_EQ(g.front.screen, FrontEnd::Screen::MainMenu);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(g.front.screen, FrontEnd::Screen::AskPlayers);
    pad.press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_EQ(g.front.screen, FrontEnd::Screen::MainMenu);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(g.front.players, 2);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(g.front.screen, FrontEnd::Screen::AskFigures);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(g.front.screen, FrontEnd::Screen::AskSettings);
    srand(16);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(g.match->state(), Countdown);
    EXPECT_EQ(g.match->playerCount(), 2u);
    ASSERT_TRUE(tickUntil([&] { return g.match->state() == Moving; }, 400));

    // The left stick turns the figure on the spot: a quarter turn in 0.75 s, as Left does.
    Tortoise* figure = g.match->currentFigure();
    placeOnGround(figure, 5, 5);
    ticksFor(1);
    const double heading = figure->rotation.y();
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
    EXPECT_EQ(g.match->yawRate(), 120);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -12000); // still past half the press: held
    ticksFor(0.75 - 0.05);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_NEAR(figure->rotation.y() - heading, 90, 3);
    EXPECT_EQ(g.match->yawRate(), 0);

    // The d-pad drives it forward; pulled out while held, the controller lets go.
    const VORN_Vector start = figure->worldPosition;
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    ticksFor(1.0 - 0.025);
    EXPECT_EQ(g.match->driveRate(), -2);
    pad.pullOut();
    tick();
    EXPECT_EQ(g.gamepad().connected(), 0);
    EXPECT_EQ(g.match->driveRate(), 0) << "pulled out, nothing stays held";
    EXPECT_NEAR(horizontalDistance(figure->worldPosition, start), 2, 0.25);

    // Plugged in again: A is fire mode, the right shoulder more strength, A the throw.
    pad.plugIn();
    tick();
    ASSERT_EQ(g.gamepad().connected(), 1);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(g.match->state(), Aiming);
    const double power = g.match->aimPower();
    pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    ticksFor(1.0 - 0.025);
    pad.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    EXPECT_NEAR(g.match->aimPower(), power + 2, 0.1);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767); // the left trigger: less
    EXPECT_EQ(g.match->driveRate(), -2);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_EQ(g.match->driveRate(), 0);
    pad.press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(g.match->state(), Flying);
    pad.pullOut();
}

#endif
