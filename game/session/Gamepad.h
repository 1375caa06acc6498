// Game controllers, through SDL2's game controller interface alone (no SDL window or video): the
// controllers there at the start and those plugged in later are opened, and every one of them
// gives the same few buttons, which the window turns into the keys of the screen shown or of the
// turn as bound. The left stick and the d-pad are the four directions, the shoulder buttons and
// the triggers less and more, A the step (Return), B back (Escape), Start the pause. Read by
// poll() from the window's tick. A game built without SDL2 (TV_GAMEPAD off) finds no controllers,
// and neither does one whose SDL cannot start its controllers (said once on standard error).
#pragma once

#include <array>
#include <vector>

class Gamepad {
public:
    enum class Button { Up, Down, Left, Right, A, B, Start, Less, More };
    static constexpr int buttonCount = 9;
    struct Event {
        Button button;
        bool pressed;
    };

    Gamepad();
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Whether controllers can be read at all, and how many are plugged in.
    bool available() const { return started; }
    int connected() const { return int(opened.size()); }

    // What the controllers did since the last poll, in order: a button is pressed when any of its
    // sources is (the stick or the d-pad, a shoulder or a trigger, on any controller) and let go
    // when none is; a controller pulled out lets go of everything it held.
    std::vector<Event> poll();

    // A stick or trigger past this much of its range presses, and back under half of it lets go.
    static constexpr int pressAt = 16000;

private:
    // The sources that hold a button: each a bit, per controller.
    struct Pad {
        void* controller; // SDL_GameController
        int instance;     // SDL_JoystickID
        std::array<unsigned, buttonCount> held{};
    };
    void hold(Pad& pad, Button button, unsigned source, bool down, std::vector<Event>& events);
    bool pressedOnAny(Button button) const;

    bool started = false;
    std::vector<Pad> opened;
};
