// A throw shown again in the window: R once a throw blasted, B on the end screen of a game on this
// machine or a replay for the game's best shot. The throws are kept as the window saw them fly (the
// match's grenade at each tick, a replay's as it is watched); while one is shown the camera stands
// beside its flight, the match stands as P makes it stand (a replay watched is paused), and any key
// gives the game back where it stood, its camera as it was. A network game's clock never stands:
// there the keys do nothing.
#include "game/session/Game.h"

#include "game/hosting/ReplayPlayer.h"
#include "game/session/GrenadeGlow.h"
#include "game/session/HudLayout.h"
#include "game/world/Player.h"

#include <QPainter>
#include <algorithm>

using namespace VORN_LIB;

void Game::followThrows() {
    Match* m = match.get();
    // A replay skipped to a turn lays its game again: its throws are forgotten only as it ends
    // (resetAll).
    connect(m, &Match::gameStarted, this, [this] {
        if (!replayPlayer)
            instant.clear();
    });
    connect(m, &Match::thrown, this, [this] {
        instant.thrown(match->story().turns(), match->currentPlayer(), match->story().best().turn);
        instant.flew(throwClock(), match->grenade().worldPosition); // where it leaves
    });
    connect(m, &Match::exploded, this,
            [this](const VORN_Vector& point) { instant.landed(throwClock(), point); });
}

VORN_Clock::Ticks Game::throwClock() const {
    return replayPlayer ? replayPlayer->clock() : match->clockNow();
}

bool Game::throwKept() const {
    return !hosting && !joining && instant.lastThrow() && match->state() != NoGame &&
           (replayPlayer || match->turnUnderWay() || match->state() == GameOver);
}

// A replay's best shot too, once it was watched: the story of a replay skipped through is the whole
// game's, but only the throws seen fly again.
const InstantReplay::Flight* Game::bestShotKept() const {
    if (hosting || joining || match->state() != GameOver)
        return nullptr;
    return instant.throwOf(match->story().best().turn);
}

bool Game::showThrowAgain() {
    if (instant.playing() || !throwKept())
        return false;
    startInstant(*instant.lastThrow());
    return true;
}

bool Game::showBestShot() {
    const InstantReplay::Flight* best = bestShotKept();
    if (instant.playing() || !best)
        return false;
    startInstant(*best);
    return true;
}

void Game::startInstant(const InstantReplay::Flight& flight) {
    VORN_Viewport& v = field->viewport();
    beforeInstant.position = v.position;
    beforeInstant.yaw = v.yaw;
    beforeInstant.pitch = v.pitch;
    beforeInstant.distance = v.distance;
    beforeInstant.farPlane = v.farPlane;
    beforeInstant.attached = v.attached;
    beforeInstant.locked = steering->locked();
    beforeInstant.replayPaused = replayPlayer && replayPlayer->paused();
    v.attach(nullptr);
    steering->lock(true); // neither mouse nor wheel turns it away
    if (replayPlayer)
        replayPlayer->pause(true);
    const VORN_Clock::Ticks now = VORN_Clock::now();
    instant.play(flight, now);
    viewInstant(now);
    sound.launch();
    followPause();
    update();
}

void Game::endInstant() {
    if (!instant.playing())
        return;
    instant.stop();
    VORN_Viewport& v = field->viewport();
    v.attach(beforeInstant.attached);
    v.farPlane = beforeInstant.farPlane;
    v.setView(beforeInstant.position, beforeInstant.yaw, beforeInstant.pitch,
              beforeInstant.distance);
    steering->lock(beforeInstant.locked);
    if (replayPlayer)
        replayPlayer->pause(beforeInstant.replayPaused);
    followPause();
    update();
}

void Game::followInstant(VORN_Clock::Ticks now) {
    if (!instant.playing())
        return;
    if (instant.blastDue(now))
        sound.explosion(instant.shown().blast());
    if (instant.over(now)) {
        endInstant();
        return;
    }
    viewInstant(now);
}

// The picture reaches past the flight's farther end however long the throw.
void Game::viewInstant(VORN_Clock::Ticks now) {
    VORN_Viewport& v = field->viewport();
    const InstantReplay::View view = instant.view(now);
    v.farPlane = std::max(beforeInstant.farPlane, view.reach);
    v.setView(view.lookAt, view.yaw, view.pitch, view.distance);
}

// The throw shown again over the standing world: its path so far in its player's colour, the
// glowing grenade, and at the end its blast.
void Game::drawInstant(double pictureScale) {
    const VORN_Clock::Ticks now = VORN_Clock::now();
    const int u = instant.shown().player;
    const Player* thrower = u >= 0 && std::size_t(u) < match->players().size()
                                ? match->players()[std::size_t(u)].get()
                                : nullptr;
    const VORN_Color colour = thrower ? thrower->color
                              : std::size_t(u) < match->story().colours().size()
                                  ? match->story().colours()[std::size_t(u)]
                                  : VORN_Color(1, 1, 1, 1);
    ThrowMarks::drawPath(instant.pathUpTo(now), colour, pictureScale);
    instant.blast.draw(now);
    if (instant.grenadeShown(now))
        GrenadeGlow::draw(instant.grenadeAt(now), now);
}

// What the replay is and how it ends, at the top between the turn's panels; and the hint that a
// throw can be shown again after its blast.
void Game::drawInstantLine(QPainter& painter, QSize room) const {
    QStringList lines;
    if (instant.playing())
        lines << tr("wiederholung des wurfs, x1/%1").arg(qRound(1 / InstantReplay::speed))
              << tr("eine taste: weiter");
    else if (throwKept() && match->state() == Flying && !match->grenadeShown())
        lines << tr(FrontEnd::binding(FrontEnd::Action::ThrowAgain).keyName) + ": " +
                     tr("wiederholung des wurfs");
    if (lines.isEmpty())
        return;
    const QPen pen = painter.pen();
    painter.setPen(Qt::white);
    painter.setFont(HudLayout::messageFont());
    const int top = replayPlayer ? 24 + 22 * 4 : 24; // below a replay's own lines
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(room.width() / 2 - 170, top + 22 * i, lines[i]);
    painter.setPen(pen);
}
