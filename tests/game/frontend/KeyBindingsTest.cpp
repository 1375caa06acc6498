// The turn's key table without a window: a key bound swaps with the action of its mode that held
// it, never gives one key two actions of a mode, never takes a key every screen keeps, and every
// key that can be bound is kept in the settings file by a word that names it again.
#include "game/frontend/KeyBindings.h"

#include <gtest/gtest.h>

namespace {

using Action = KeyBindings::Action;
using Outcome = KeyBindings::Outcome;

// Whether any two actions that work in one mode share a key.
bool twoOnOneKey(const KeyBindings& keys) {
    for (const KeyBindings::Row& a : KeyBindings::rows)
        for (const KeyBindings::Row& b : KeyBindings::rows)
            if (a.action != b.action && keys.key(a.action) == keys.key(b.action) &&
                (a.mode == b.mode || a.mode == KeyBindings::Mode::Turn ||
                 b.mode == KeyBindings::Mode::Turn))
                return true;
    return false;
}

} // namespace

TEST(KeyBindings, BindingSwapsWithinAModeAndRefusesWhatWouldClash) {
    KeyBindings keys;
    ASSERT_TRUE(keys.isDefault());
    ASSERT_FALSE(twoOnOneKey(keys));

    // A free key: bound, nothing else moves.
    EXPECT_EQ(keys.bind(Action::Forward, Qt::Key_W).outcome, Outcome::Bound);
    EXPECT_EQ(keys.key(Action::Forward), Qt::Key_W);
    EXPECT_EQ(keys.key(Action::Stronger), Qt::Key_Up) << "fire mode keeps its own Up";

    // A key of another action of the mode: the two swap.
    const KeyBindings::Change swapped = keys.bind(Action::Back, Qt::Key_W);
    EXPECT_EQ(swapped.outcome, Outcome::Swapped);
    EXPECT_EQ(swapped.other, Action::Forward);
    EXPECT_EQ(keys.key(Action::Back), Qt::Key_W);
    EXPECT_EQ(keys.key(Action::Forward), Qt::Key_Down);
    EXPECT_EQ(keys.bind(Action::Back, Qt::Key_W).outcome, Outcome::Unchanged);

    // The pause works in both modes: taking Left from driving would give the aim's Left to the
    // pause as well, so the key stays where it is.
    const KeyBindings before = keys;
    const KeyBindings::Change taken = keys.bind(Action::TurnLeft, Qt::Key_P);
    EXPECT_EQ(taken.outcome, Outcome::Taken);
    EXPECT_EQ(taken.other, Action::Pause);
    EXPECT_EQ(keys, before);
    // The pause on the key of both steps: each step takes the pause's key.
    EXPECT_EQ(keys.bind(Action::Pause, Qt::Key_Return).outcome, Outcome::Swapped);
    EXPECT_EQ(keys.key(Action::FireMode), Qt::Key_P);
    EXPECT_EQ(keys.key(Action::Throw), Qt::Key_P);
    EXPECT_EQ(keys.bind(Action::Pause, Qt::Key_Q).outcome, Outcome::Bound);

    // The keys every screen keeps, and keys without a name, are never bound.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_F1), int(Qt::Key_F11), int(Qt::Key_M),
                    int(Qt::Key_Tab), int(Qt::Key_V), int(Qt::Key_E), int(Qt::Key_T),
                    int(Qt::Key_R), int(Qt::Key_1), int(Qt::Key_5), int(Qt::Key_VolumeUp), 0}) {
        const KeyBindings kept = keys;
        EXPECT_EQ(keys.bind(Action::Throw, key).outcome, Outcome::Fixed) << key;
        EXPECT_EQ(keys, kept);
    }
    EXPECT_FALSE(twoOnOneKey(keys));
    keys.restoreDefaults();
    EXPECT_TRUE(keys.isDefault());

    // Whatever is bound in whatever order, no key ever has two actions of a mode.
    const int tried[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return,
                         Qt::Key_P,    Qt::Key_A,  Qt::Key_Down,  Qt::Key_Control};
    for (int round = 0; round < 200; ++round) {
        keys.bind(Action((round * 7) % KeyBindings::count), tried[(round * 5 + round / 8) % 8]);
        ASSERT_FALSE(twoOnOneKey(keys)) << round;
    }
}

TEST(KeyBindings, EveryKeyThatCanBeBoundHasAWordThatNamesItAgain) {
    int bindable = 0;
    // The characters, and the keys Qt names from 0x01000000 on (arrows, modifiers, F keys).
    for (int key = 0; key < 0x01000100; key = key == 0x7f ? 0x01000000 : key + 1) {
        const QString word = KeyBindings::wordOf(key);
        if (!KeyBindings::bindable(key)) {
            EXPECT_EQ(KeyBindings::keyOfWord(word), 0) << key << " " << word.toStdString();
            continue;
        }
        ++bindable;
        ASSERT_FALSE(word.isEmpty()) << key;
        EXPECT_EQ(KeyBindings::keyOfWord(word), key) << word.toStdString();
        EXPECT_EQ(word, word.toLower());
        EXPECT_FALSE(KeyBindings::nameOf(key).isEmpty());
    }
    for (int key : {int(Qt::Key_Left), int(Qt::Key_Control), int(Qt::Key_Shift), int(Qt::Key_F12),
                    int(Qt::Key_PageDown), int(Qt::Key_Backspace), int(Qt::Key_A), int(Qt::Key_0)})
        EXPECT_TRUE(KeyBindings::bindable(key)) << key;
    EXPECT_GT(bindable, 60);
    // Words of no key, or of a key kept fixed.
    for (const char* word : {"", "A", "escape", "esc", "f1", "m", "1", "left ", "\xc3\xa4", "ctrl"})
        EXPECT_EQ(KeyBindings::keyOfWord(QString::fromUtf8(word)), 0) << word;
}
