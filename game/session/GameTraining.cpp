// A first training in the window: the standard valley laid as for a game, the training set up on
// the match, its hints told in the log one step at a time and its end on the end screen. It is no
// game: no replay is kept of it and the last game's settings stay as they were. Its hints name the
// keys as bound.
#include "game/session/Game.h"

#include "game/hosting/ReplayRecorder.h"
#include "game/hosting/ValleyService.h"
#include "game/match/Training.h"

#include <QStringList>
#include <initializer_list>

void Game::startTraining() {
    makeContextCurrent();
    resetAll();
    if (!valleyService->lay(*match, GameSettings()) || !showValleyTexture())
        return; // the standard valley is the game's own data: told where it failed
    inTraining = true;
    recorder->enabled = false; // before the training's game starts: it is not kept
    sound.newGame();
    networkNote = false;
    makeContextCurrent();
    trainer->start();
    update();
}

namespace {

// The keys of the actions as bound, " / " between them; empty while they are all the defaults
// (the hint then names them as it always did).
QString boundKeys(const KeyBindings& keys, std::initializer_list<KeyBindings::Action> actions) {
    QStringList names;
    bool defaults = true;
    for (KeyBindings::Action a : actions) {
        defaults = defaults && keys.key(a) == KeyBindings::row(a).defaultKey;
        names.append(KeyBindings::nameOf(keys.key(a)));
    }
    return defaults ? QString() : names.join(QStringLiteral(" / "));
}

} // namespace

// Each hint names the keys as they are bound.
void Game::tellTraining() {
    using A = KeyBindings::Action;
    const Training& t = *trainer;
    const KeyBindings& keys = front.options.keys;
    QString hint, bound;
    switch (t.hint()) {
    case Training::Hint::Drive:
        bound = boundKeys(keys, {A::TurnLeft, A::TurnRight, A::Forward, A::Back});
        hint = bound.isEmpty() ? tr("tipp: pfeiltasten fahren") : tr("tipp: %1 fahren").arg(bound);
        break;
    case Training::Hint::FireMode:
        bound = boundKeys(keys, {A::FireMode});
        hint = bound.isEmpty() ? tr("tipp: return: feuermodus")
                               : tr("tipp: %1: feuermodus").arg(bound);
        break;
    case Training::Hint::Aim:
        bound = boundKeys(keys, {A::AimLeft, A::AimRight});
        hint =
            bound.isEmpty() ? tr("tipp: links / rechts zielen") : tr("tipp: %1 zielen").arg(bound);
        break;
    case Training::Hint::Strength:
        bound = boundKeys(keys, {A::Stronger, A::Weaker});
        hint = bound.isEmpty() ? tr("tipp: hoch / runter: staerke")
                               : tr("tipp: %1: staerke").arg(bound);
        break;
    case Training::Hint::Wind:
        hint = tr("tipp: der wind treibt die granate");
        break;
    case Training::Hint::Throw:
        bound = boundKeys(keys, {A::Throw});
        hint = bound.isEmpty() ? tr("tipp: return wirft") : tr("tipp: %1 wirft").arg(bound);
        break;
    case Training::Hint::TargetsLeft:
        hint = tr("noch %1 ziele").arg(t.targetsLeft());
        break;
    case Training::Hint::Done:
        front.trainingResult = tr("geschafft: %1 s").arg(t.secondsTaken());
        break;
    case Training::Hint::Lost:
        front.trainingResult = tr("verloren");
        break;
    }
    if (!hint.isEmpty())
        match->addMessage(LogLine(LogLine::Text::Plain, -1, hint));
}
