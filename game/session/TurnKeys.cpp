// The turn's key rows, the commands they give and the help lines they make.
#include "game/session/TurnKeys.h"

#include "game/rules/Rules.h"
#include "game/rules/Weapons.h"

#include <QChar>
#include <QCoreApplication>
#include <QStringList>
#include <Qt>

namespace {

using Mode = TurnKeys::Mode;
using Does = TurnKeys::Does;

// How fast a held key turns, drives or raises, in each mode. Driving, Up is forward (a negative
// drive rate); in fire mode Up gives more power.
double speedOf(Does does, Mode mode) {
    const bool aiming = mode == Mode::Aiming;
    switch (does) {
    case Does::Turn:
        return aiming ? Rules::aimSpeed : Rules::turnSpeed;
    case Does::Raise:
        return aiming ? Rules::aimSpeed : Rules::raiseSpeed;
    case Does::Drive:
        return aiming ? Rules::moveSpeed : -Rules::moveSpeed;
    default:
        return 0;
    }
}

double* rateOf(Does does, TurnCommand& keys) {
    switch (does) {
    case Does::Turn:
        return &keys.yawRate;
    case Does::Drive:
        return &keys.driveRate;
    case Does::Raise:
        return &keys.raiseRate;
    default:
        return nullptr;
    }
}

} // namespace

// The key names that read the same in every language are left unmarked for the translators.
using A = KeyBindings::Action;
const std::array<TurnKeys::Row, 15> TurnKeys::rows{{
    {A::TurnLeft, Mode::Driving, Does::Turn, +1, QT_TRANSLATE_NOOP("Game", "pfeile"),
     QT_TRANSLATE_NOOP("Game", "drehen und fahren")},
    {A::TurnRight, Mode::Driving, Does::Turn, -1, nullptr, nullptr},
    {A::Forward, Mode::Driving, Does::Drive, +1, nullptr, nullptr},
    {A::Back, Mode::Driving, Does::Drive, -1, nullptr, nullptr},
    {A::Rise, Mode::Driving, Does::Raise, +1, QT_TRANSLATE_NOOP("Game", "leertaste / strg"),
     QT_TRANSLATE_NOOP("Game", "steigen und sinken")},
    {A::Sink, Mode::Driving, Does::Raise, -1, nullptr, nullptr},
    {A::FireMode, Mode::Driving, Does::Step, 0, "return", QT_TRANSLATE_NOOP("Game", "feuermodus")},
    {A::AimLeft, Mode::Aiming, Does::Turn, +1, QT_TRANSLATE_NOOP("Game", "links / rechts"),
     QT_TRANSLATE_NOOP("Game", "wurf drehen")},
    {A::AimRight, Mode::Aiming, Does::Turn, -1, nullptr, nullptr},
    {A::AimHigher, Mode::Aiming, Does::Raise, +1, QT_TRANSLATE_NOOP("Game", "leertaste / strg"),
     QT_TRANSLATE_NOOP("Game", "wurf heben und senken")},
    {A::AimLower, Mode::Aiming, Does::Raise, -1, nullptr, nullptr},
    {A::Stronger, Mode::Aiming, Does::Drive, +1, QT_TRANSLATE_NOOP("Game", "hoch / runter"),
     QT_TRANSLATE_NOOP("Game", "staerke")},
    {A::Weaker, Mode::Aiming, Does::Drive, -1, nullptr, nullptr},
    {A::Throw, Mode::Aiming, Does::Weapon, 0, "", QT_TRANSLATE_NOOP("Game", "waffe")},
    {A::Throw, Mode::Aiming, Does::Step, 0, "return", QT_TRANSLATE_NOOP("Game", "abschuss")},
}};

TurnCommand TurnKeys::pressed(TurnCommand keys, int key, GameState state,
                              const KeyBindings& bound) {
    const Mode mode = state == Aiming ? Mode::Aiming : Mode::Driving;
    for (const Row& row : rows) {
        if (row.mode != mode || bound.key(row.action) != key || row.does == Does::Weapon)
            continue;
        if (row.does == Does::Step) {
            keys.step =
                mode == Mode::Aiming ? TurnCommand::Step::Throw : TurnCommand::Step::FireMode;
        } else if (double* rate = rateOf(row.does, keys); *rate == 0) {
            *rate = row.sign * speedOf(row.does, mode);
        }
        return keys;
    }
    // A weapon's key takes it, in a game with every weapon (the rules ignore it otherwise).
    Weapon w;
    if (mode == Mode::Aiming && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
        Weapons::ofKey(static_cast<char>(QChar(key).toLower().unicode()), &w))
        keys.weapon = static_cast<int>(w) + 1;
    return keys;
}

bool TurnKeys::released(int key, TurnCommand& keys, const KeyBindings& bound) {
    // A rate held across fire mode keeps its key, so a key lets go of what it holds in either
    // mode: with the defaults each key holds one rate in both.
    bool held = false;
    for (const Row& row : rows)
        if (row.does != Does::Weapon && bound.key(row.action) == key) {
            if (double* rate = rateOf(row.does, keys)) {
                *rate = 0;
                held = true;
            }
        }
    return held;
}

QList<TurnKeys::HelpLine> TurnKeys::help(Mode mode, bool everyWeapon, const KeyBindings& bound) {
    QList<HelpLine> lines;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const Row& row = rows[at];
        if (row.mode != mode || !row.helpKey)
            continue;
        if (row.does == Does::Weapon) {
            if (everyWeapon)
                lines.append({QStringLiteral("%1 - %2")
                                  .arg(QLatin1Char(Weapons::table.front().key))
                                  .arg(QLatin1Char(Weapons::table.back().key)),
                              QCoreApplication::translate("Game", row.helpText)});
            continue;
        }
        // The line's keys: its own row's and those of the rows after it without a line of their
        // own.
        QStringList names;
        bool defaults = true;
        for (std::size_t next = at; next < rows.size() && (next == at || !rows[next].helpKey);
             ++next) {
            const int key = bound.key(rows[next].action);
            defaults = defaults && key == KeyBindings::row(rows[next].action).defaultKey;
            names.append(KeyBindings::nameOf(key));
        }
        lines.append({defaults ? QCoreApplication::translate("Game", row.helpKey)
                               : names.join(QStringLiteral(" / ")),
                      QCoreApplication::translate("Game", row.helpText)});
    }
    return lines;
}
