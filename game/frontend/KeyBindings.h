// The keys of a turn as this machine's player bound them: one row per action (driving: turning,
// forward and back, up and down, fire mode; in fire mode: the aim's direction and elevation, the
// strength, the throw; and the pause), each with its key. Today's keys are the defaults, so with
// nothing bound again the game plays as it always did. Within one mode no key does two things:
// binding a key that another action of the mode holds swaps the two, or is refused where the swap
// would give a key two actions; the keys every screen keeps (Escape, Tab, F1, F11, M, the camera's
// V and E, the chat's T, the throw shown again's R, the weapons' digits) are never bound. The
// menus' keys are not in the table. The settings file keeps each row as keys/<name>=<word of its
// key>.
#pragma once

#include <QString>
#include <array>

class KeyBindings {
public:
    enum class Action {
        TurnLeft,
        TurnRight,
        Forward,
        Back,
        Rise,
        Sink,
        FireMode,
        AimLeft,
        AimRight,
        AimHigher,
        AimLower,
        Stronger,
        Weaker,
        Throw,
        Pause
    };
    // When a row's key works: while driving (and in the countdown's last second), in fire mode,
    // or during the whole turn.
    enum class Mode { Driving, Aiming, Turn };
    struct Row {
        Action action;
        Mode mode;
        int defaultKey;   // the Qt key
        const char* name; // in the settings file
        const char* line; // on the keys page, translated in the context "Game"
    };
    static constexpr int count = 15;
    static const std::array<Row, count> rows; // in the order of Action
    static const Row& row(Action action) { return rows[std::size_t(action)]; }

    KeyBindings(); // every action on its default key

    int key(Action action) const { return keys[std::size_t(action)]; }

    // What binding a key did: bound it, swapped it with another action of the mode (that one has
    // the key the action had before), or refused it: a key every screen keeps, or one the swap
    // would give two actions.
    enum class Outcome { Unchanged, Bound, Swapped, Fixed, Taken };
    struct Change {
        Outcome outcome = Outcome::Unchanged;
        Action other = Action::TurnLeft; // the action swapped with, or the one the key stays with
    };
    Change bind(Action action, int key);
    void restoreDefaults() { *this = KeyBindings(); }
    // Takes a whole table (by action) if every key of it can be bound and no key has two actions
    // of a mode; false, and the keys as they were, otherwise.
    bool take(const std::array<int, count>& chosen);
    bool isDefault() const { return *this == KeyBindings(); }

    // Whether a key can be bound at all: one with a name, and none of the keys kept fixed.
    static bool bindable(int key);
    static bool fixed(int key);
    // A key as the settings file keeps it ("left", "space", "a", ","), and back: 0 for a word that
    // names no key that can be bound.
    static QString wordOf(int key);
    static int keyOfWord(const QString& word);
    // A key as the keys page and the key help name it, translated ("links", "leertaste", "a").
    static QString nameOf(int key);

    bool operator==(const KeyBindings& o) const { return keys == o.keys; }
    bool operator!=(const KeyBindings& o) const { return !(*this == o); }

private:
    // Whether no two actions that can be held in one mode share a key.
    static bool unambiguous(const std::array<int, count>& keys);
    std::array<int, count> keys;
};
