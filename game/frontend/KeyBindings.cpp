// The turn's key table: the defaults, binding a key with its swaps and refusals, and the keys'
// words in the settings file and names on the screen.
#include "game/frontend/KeyBindings.h"

#include "game/rules/Weapons.h"

#include <QChar>
#include <QCoreApplication>
#include <Qt>
#include <algorithm>

namespace {

using Action = KeyBindings::Action;
using Mode = KeyBindings::Mode;

// The keys with a word of their own; every other key that can be bound is a printable character,
// kept as itself (a letter in lower case). The names marked are translated for the screen.
struct Named {
    int key;
    const char* word;
    const char* name;
};
const Named named[] = {
    {Qt::Key_Left, "left", QT_TRANSLATE_NOOP("Game", "links")},
    {Qt::Key_Right, "right", QT_TRANSLATE_NOOP("Game", "rechts")},
    {Qt::Key_Up, "up", QT_TRANSLATE_NOOP("Game", "hoch")},
    {Qt::Key_Down, "down", QT_TRANSLATE_NOOP("Game", "runter")},
    {Qt::Key_Space, "space", QT_TRANSLATE_NOOP("Game", "leertaste")},
    {Qt::Key_Control, "control", QT_TRANSLATE_NOOP("Game", "strg")},
    {Qt::Key_Shift, "shift", QT_TRANSLATE_NOOP("Game", "umschalt")},
    {Qt::Key_Alt, "alt", "alt"},
    {Qt::Key_Return, "return", "return"},
    {Qt::Key_Enter, "enter", "enter"},
    {Qt::Key_Backspace, "backspace", QT_TRANSLATE_NOOP("Game", "ruecktaste")},
    {Qt::Key_Insert, "insert", "insert"},
    {Qt::Key_Delete, "delete", "delete"},
    {Qt::Key_Home, "home", "home"},
    {Qt::Key_End, "end", "end"},
    {Qt::Key_PageUp, "page-up", "page up"},
    {Qt::Key_PageDown, "page-down", "page down"},
    {Qt::Key_F2, "f2", "f2"},
    {Qt::Key_F3, "f3", "f3"},
    {Qt::Key_F4, "f4", "f4"},
    {Qt::Key_F5, "f5", "f5"},
    {Qt::Key_F6, "f6", "f6"},
    {Qt::Key_F7, "f7", "f7"},
    {Qt::Key_F8, "f8", "f8"},
    {Qt::Key_F9, "f9", "f9"},
    {Qt::Key_F10, "f10", "f10"},
    {Qt::Key_F12, "f12", "f12"},
    // Named for the keys page's refusal; never bound.
    {Qt::Key_Escape, "esc", "esc"},
    {Qt::Key_Tab, "tab", "tab"},
    {Qt::Key_F1, "f1", "f1"},
    {Qt::Key_F11, "f11", "f11"},
};

const Named* namedKey(int key) {
    for (const Named& n : named)
        if (n.key == key)
            return &n;
    return nullptr;
}

// A key that types one visible character: Qt gives letters as their capitals.
bool printable(int key) {
    return key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(key >= 'a' && key <= 'z');
}

bool sharesMode(Mode a, Mode b) {
    return a == b || a == Mode::Turn || b == Mode::Turn;
}

} // namespace

const std::array<KeyBindings::Row, KeyBindings::count> KeyBindings::rows{{
    {Action::TurnLeft, Mode::Driving, Qt::Key_Left, "turn-left",
     QT_TRANSLATE_NOOP("Game", "links")},
    {Action::TurnRight, Mode::Driving, Qt::Key_Right, "turn-right",
     QT_TRANSLATE_NOOP("Game", "rechts")},
    {Action::Forward, Mode::Driving, Qt::Key_Up, "forward", QT_TRANSLATE_NOOP("Game", "vor")},
    {Action::Back, Mode::Driving, Qt::Key_Down, "back", QT_TRANSLATE_NOOP("Game", "zurueck")},
    {Action::Rise, Mode::Driving, Qt::Key_Space, "rise", QT_TRANSLATE_NOOP("Game", "steigen")},
    {Action::Sink, Mode::Driving, Qt::Key_Control, "sink", QT_TRANSLATE_NOOP("Game", "sinken")},
    {Action::FireMode, Mode::Driving, Qt::Key_Return, "fire-mode",
     QT_TRANSLATE_NOOP("Game", "feuermodus")},
    {Action::AimLeft, Mode::Aiming, Qt::Key_Left, "aim-left", QT_TRANSLATE_NOOP("Game", "links")},
    {Action::AimRight, Mode::Aiming, Qt::Key_Right, "aim-right",
     QT_TRANSLATE_NOOP("Game", "rechts")},
    {Action::AimHigher, Mode::Aiming, Qt::Key_Space, "aim-higher",
     QT_TRANSLATE_NOOP("Game", "heben")},
    {Action::AimLower, Mode::Aiming, Qt::Key_Control, "aim-lower",
     QT_TRANSLATE_NOOP("Game", "senken")},
    {Action::Stronger, Mode::Aiming, Qt::Key_Up, "stronger", QT_TRANSLATE_NOOP("Game", "staerker")},
    {Action::Weaker, Mode::Aiming, Qt::Key_Down, "weaker", QT_TRANSLATE_NOOP("Game", "schwaecher")},
    {Action::Throw, Mode::Aiming, Qt::Key_Return, "throw", QT_TRANSLATE_NOOP("Game", "abschuss")},
    {Action::Pause, Mode::Turn, Qt::Key_P, "pause", QT_TRANSLATE_NOOP("Game", "pause")},
}};

KeyBindings::KeyBindings() {
    for (const Row& r : rows)
        keys[std::size_t(r.action)] = r.defaultKey;
}

bool KeyBindings::unambiguous(const std::array<int, count>& keys) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (keys[i] == keys[j] && sharesMode(rows[i].mode, rows[j].mode))
                return false;
    return true;
}

KeyBindings::Change KeyBindings::bind(Action action, int key) {
    Change change;
    if (!bindable(key)) {
        change.outcome = Outcome::Fixed;
        return change;
    }
    const std::size_t at = std::size_t(action);
    if (keys[at] == key)
        return change;
    // Every action of the mode on the key gets the key this one leaves.
    std::array<int, count> swapped = keys;
    bool swaps = false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != at && keys[i] == key && sharesMode(rows[i].mode, rows[at].mode)) {
            swapped[i] = keys[at];
            if (!swaps)
                change.other = rows[i].action;
            swaps = true;
        }
    swapped[at] = key;
    if (!unambiguous(swapped)) {
        change.outcome = Outcome::Taken;
        return change;
    }
    keys = swapped;
    change.outcome = swaps ? Outcome::Swapped : Outcome::Bound;
    return change;
}

bool KeyBindings::take(const std::array<int, count>& chosen) {
    if (!unambiguous(chosen) || !std::all_of(chosen.begin(), chosen.end(), bindable))
        return false;
    keys = chosen;
    return true;
}

bool KeyBindings::fixed(int key) {
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_F1 || key == Qt::Key_F11 ||
        key == Qt::Key_M || key == Qt::Key_V || key == Qt::Key_E || key == Qt::Key_T ||
        key == Qt::Key_R) // R shows the last throw again during the turns after it
        return true;
    for (const Weapons::Row& w : Weapons::table)
        if (key == QChar::fromLatin1(w.key).toUpper().unicode())
            return true;
    return false;
}

bool KeyBindings::bindable(int key) {
    return !fixed(key) && (namedKey(key) || printable(key));
}

QString KeyBindings::wordOf(int key) {
    if (const Named* n = namedKey(key))
        return QString::fromLatin1(n->word);
    if (printable(key))
        return QString(QChar(key).toLower());
    return QString();
}

int KeyBindings::keyOfWord(const QString& word) {
    for (const Named& n : named)
        if (word == QLatin1String(n.word))
            return bindable(n.key) ? n.key : 0;
    if (word.size() != 1 || word[0].unicode() > 0x7f || word[0].isUpper())
        return 0;
    const int key = word[0].toUpper().unicode();
    return printable(key) && bindable(key) ? key : 0;
}

QString KeyBindings::nameOf(int key) {
    if (const Named* n = namedKey(key))
        return QCoreApplication::translate("Game", n->name);
    return wordOf(key);
}
