// The controllers' buttons, sticks and triggers read from SDL's game controller events.
#include "game/session/Gamepad.h"

#ifdef TV_GAMEPAD
#include <SDL.h>
#endif

#include <algorithm>
#include <cstdio>

#ifdef TV_GAMEPAD

namespace {

using Button = Gamepad::Button;

// The sources of a button, one bit each.
enum Source : unsigned { FromPad = 1, FromStick = 2, FromShoulder = 4, FromTrigger = 8 };

} // namespace

Gamepad::Gamepad() {
    // The game has its own handlers of SIGINT and SIGTERM, and no SDL window to have the focus.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "tortoise-valley: no game controllers: %s\n", SDL_GetError());
        return;
    }
    started = true; // those plugged in already come as added at the first poll
}

Gamepad::~Gamepad() {
    if (!started)
        return;
    for (Pad& pad : opened)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::pressedOnAny(Button button) const {
    return std::any_of(opened.begin(), opened.end(),
                       [button](const Pad& p) { return p.held[std::size_t(button)] != 0; });
}

void Gamepad::hold(Pad& pad, Button button, unsigned source, bool down,
                   std::vector<Event>& events) {
    const bool before = pressedOnAny(button);
    unsigned& held = pad.held[std::size_t(button)];
    held = down ? held | source : held & ~source;
    const bool now = pressedOnAny(button);
    if (now != before)
        events.push_back({button, now});
}

std::vector<Gamepad::Event> Gamepad::poll() {
    std::vector<Event> events;
    if (!started)
        return events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (!controller)
                continue;
            const int instance =
                int(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
            const bool known = std::any_of(opened.begin(), opened.end(),
                                           [&](const Pad& p) { return p.instance == instance; });
            if (known) // opened twice: SDL counts the opens, one close each
                SDL_GameControllerClose(controller);
            else
                opened.push_back({controller, instance, {}});
            continue;
        }
        const int which = e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP
                              ? int(e.cbutton.which)
                          : e.type == SDL_CONTROLLERAXISMOTION    ? int(e.caxis.which)
                          : e.type == SDL_CONTROLLERDEVICEREMOVED ? int(e.cdevice.which)
                                                                  : -1;
        const auto pad = std::find_if(opened.begin(), opened.end(),
                                      [&](const Pad& p) { return p.instance == which; });
        if (pad == opened.end())
            continue;
        switch (e.type) {
        case SDL_CONTROLLERDEVICEREMOVED: {
            for (int b = 0; b < buttonCount; ++b)
                hold(*pad, Button(b), ~0u, false, events);
            SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->controller));
            opened.erase(pad);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                hold(*pad, Button::Up, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                hold(*pad, Button::Down, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                hold(*pad, Button::Left, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                hold(*pad, Button::Right, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_A:
                hold(*pad, Button::A, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_B:
                hold(*pad, Button::B, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_START:
                hold(*pad, Button::Start, FromPad, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                hold(*pad, Button::Less, FromShoulder, down, events);
                break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                hold(*pad, Button::More, FromShoulder, down, events);
                break;
            default:
                break;
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int value = e.caxis.value;
            // Pressed past pressAt, let go under half of it: a stick resting near the edge of
            // the dead zone does not flicker.
            const auto axis = [&](Button negative, Button positive, unsigned source) {
                const bool negativeHeld = pad->held[std::size_t(negative)] & source;
                const bool positiveHeld = pad->held[std::size_t(positive)] & source;
                hold(*pad, negative, source, negativeHeld ? value < -pressAt / 2 : value < -pressAt,
                     events);
                hold(*pad, positive, source, positiveHeld ? value > pressAt / 2 : value > pressAt,
                     events);
            };
            const auto trigger = [&](Button button) {
                const bool held = pad->held[std::size_t(button)] & FromTrigger;
                hold(*pad, button, FromTrigger, held ? value > pressAt / 2 : value > pressAt,
                     events);
            };
            switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
                axis(Button::Left, Button::Right, FromStick);
                break;
            case SDL_CONTROLLER_AXIS_LEFTY: // SDL's y grows downward
                axis(Button::Up, Button::Down, FromStick);
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT: // 0 at rest to 32767
                trigger(Button::Less);
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                trigger(Button::More);
                break;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
    }
    return events;
}

#else // built without SDL2: no controllers

Gamepad::Gamepad() = default;
Gamepad::~Gamepad() = default;
std::vector<Gamepad::Event> Gamepad::poll() {
    return {};
}
void Gamepad::hold(Pad&, Button, unsigned, bool, std::vector<Event>&) {}
bool Gamepad::pressedOnAny(Button) const {
    return false;
}

#endif
