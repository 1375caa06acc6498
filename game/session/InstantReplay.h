// A throw shown again: the flight of the last throw, and of the game's best shot, are kept as the
// grenade was seen in them (its place at each tick, by the game clock, up to its blast), and played
// again slowed (at `speed`) from a camera beside the flight's line that keeps launch and blast in
// view and turns with the grenade (it looks halfway between the flight's middle and the grenade,
// so the grenade stays near the middle of the picture and both ends in it); at the end the same
// blast goes off, and its flash and sparks fade before the replay ends. Only what was seen is kept,
// so nothing of the match is touched. Playing runs by the engine clock; milliseconds, world units,
// y up, degrees.
#pragma once

#include "engine/math/VORN_Vector.h"
#include "engine/scene/VORN_Clock.h"
#include "game/session/BlastEffect.h"

#include <vector>

class InstantReplay {
public:
    using Ticks = VORN_LIB::VORN_Clock::Ticks;

    static constexpr double speed = 0.5;        // of the game clock the replay runs at
    static constexpr Ticks blastShownMs = 1200; // engine clock the blast shows before the end
    // The camera sees the whole flight within this many degrees, and never comes nearer than
    // nearest units to the flight's middle: looking halfway to the grenade, an end of the flight is
    // then at most three quarters of it off the picture's middle, inside the battlefield camera's
    // 45 degrees (and 60 across).
    static constexpr double flightAngle = 28;
    static constexpr double nearest = 8;
    static constexpr double lookDown = 14; // degrees the eye sits above the flight's top

    struct Sample {
        Ticks at = 0; // the game clock
        VORN_LIB::VORN_Vector where;
    };
    // One throw as it was seen, from the throw to its first blast (the last sample).
    struct Flight {
        int turn = 0; // of the game's story, from 1
        int player = -1;
        std::vector<Sample> path;
        bool blasted = false;
        VORN_LIB::VORN_Vector blast() const { return path.back().where; }
    };

    // Keeping throws. A new game forgets them.
    void clear();
    // A throw of a player in a turn begins; the flight of keepTurn stays kept besides it (the
    // best shot so far), every other one is forgotten.
    void thrown(int turn, int player, int keepTurn);
    // The grenade of the throw under way is seen at a place at game clock reading at.
    void flew(Ticks at, const VORN_LIB::VORN_Vector& where);
    // It blasted there; later blasts of the same throw change nothing.
    void landed(Ticks at, const VORN_LIB::VORN_Vector& point);
    // The last throw once it blasted, and a kept throw of a turn; null for none.
    const Flight* lastThrow() const;
    const Flight* throwOf(int turn) const;

    // Playing one from engine clock reading now (the flight is copied).
    void play(const Flight& flight, Ticks now);
    void stop() { on = false; }
    bool playing() const { return on; }
    const Flight& shown() const { return playedFlight; }
    // The game clock of the flight shown at engine clock reading now.
    Ticks flightClock(Ticks now) const;
    // Whether the grenade still flies at now, where it is, and the path it took up to there.
    bool grenadeShown(Ticks now) const { return flightClock(now) < playedFlight.path.back().at; }
    VORN_LIB::VORN_Vector grenadeAt(Ticks now) const;
    std::vector<VORN_LIB::VORN_Vector> pathUpTo(Ticks now) const;
    // Once a tick: true at the first tick the blast is due (its effect is then started).
    bool blastDue(Ticks now);
    // Whether the replay has run to its end at now (the blast shown).
    bool over(Ticks now) const;

    // The camera beside a flight, turned toward the grenade at a point of it: the look-at point,
    // the yaw and pitch and the (negative) distance of a viewport's setView, and how far from the
    // eye the farthest end of the flight is (the picture must reach that far).
    struct View {
        VORN_LIB::VORN_Vector lookAt;
        double yaw = 0, pitch = 0, distance = 0;
        double reach = 0;
        VORN_LIB::VORN_Vector eye() const; // where the camera is
    };
    static View sideView(const Flight& flight, const VORN_LIB::VORN_Vector& grenade);
    View view(Ticks now) const { return sideView(playedFlight, grenadeAt(now)); }

    BlastEffect blast; // the replay's own, run by the engine clock

private:
    Flight current, kept;
    Flight playedFlight;
    bool on = false;
    bool blastStarted = false;
    Ticks startedAt = 0;
    Ticks blastAt = 0; // engine clock of the blast shown
};
