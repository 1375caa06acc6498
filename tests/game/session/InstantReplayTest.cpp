// A throw shown again in the window: R after a blast plays the flight the grenade flew, slowed,
// from a camera that keeps launch and blast in view, ending in the same blast, while the game
// stands; B on the end screen plays the game's best shot rather than the last throw.
#include "tests/support/GameDriver.h"

#include "engine/render/VORN_Viewport.h"
#include "game/world/Player.h"
#include "game/world/Tortoise.h"
#include "tools/driver/MatchDriver.h"

#include <cmath>

using namespace GameDriver;
using VORN_LIB::VORN_Clock;
using VORN_LIB::VORN_Vector;

namespace {

struct Seen {
    VORN_Clock::Ticks at;
    VORN_Vector where;
};

// How far a point is from the polyline through the places seen.
double offPath(const std::vector<Seen>& path, const VORN_Vector& p) {
    double best = distance(path.front().where, p);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const VORN_Vector a = path[i - 1].where;
        const VORN_Vector ab = path[i].where - a;
        const double len = dot(ab, ab);
        const double f = len > 0 ? std::clamp(dot(p - a, ab) / len, 0.0, 1.0) : 0.0;
        best = std::min(best, distance(a + ab * f, p));
    }
    return best;
}

// Whether a point is inside the camera's picture, a margin of degrees inside its edges.
bool inView(const VORN_LIB::VORN_Viewport& v, const VORN_Vector& p, double margin) {
    const VORN_Vector to = p - (v.position - v.back * v.distance);
    const double ahead = -dot(to, v.back);
    const double halfHigh = v.fieldOfView / 2 * M_PI / 180;
    const double halfWide = std::atan(std::tan(halfHigh) * double(v.width) / v.height);
    const double m = margin * M_PI / 180;
    return ahead > 0 && std::abs(std::atan2(dot(to, v.up), ahead)) < halfHigh - m &&
           std::abs(std::atan2(dot(to, v.right), ahead)) < halfWide - m;
}

} // namespace

TEST_F(GameScenario, RShowsTheLastThrowAgainAlongItsFlightWhileTheGameStands) {
    Match& m = *g.match;
    MatchDriver here(m, [] {});
    std::vector<Seen> live;
    std::vector<VORN_Vector> blasts;
    VORN_Clock::Ticks blastClock = 0;
    QObject::connect(&m, &Match::exploded, [&](const VORN_Vector& point) {
        blasts.push_back(point);
        blastClock = m.clockNow();
    });
    startRound(2, 1, 11);
    toMoving();
    placeOnGround(m.currentFigure(), 0, 0);
    tap(Qt::Key_R); // nothing thrown yet
    EXPECT_FALSE(g.throwReplay().playing());
    tap(Qt::Key_Return);
    ASSERT_EQ(m.state(), Aiming);
    here.aim(30, 45, 3);
    tap(Qt::Key_Return);
    ASSERT_TRUE(tickUntil(
        [&] {
            if (m.state() == Flying && m.grenadeShown())
                live.push_back({m.clockNow(), m.grenade().worldPosition});
            return !blasts.empty();
        },
        800));
    ASSERT_GE(live.size(), 40u); // a flight of a second or more
    const VORN_Vector launch = live.front().where;
    const VORN_Vector blastPoint = blasts.front();
    live.push_back({blastClock, blastPoint}); // where it ended
    ticksFor(0.5);
    ASSERT_EQ(m.state(), Flying); // the pause before the next turn
    QStringList help;
    for (const KeyHelp::Line& line : g.keyHelp().lines())
        help << line.key + "=" + line.action;
    EXPECT_TRUE(help.contains("r=wiederholung des wurfs")) << help.join('|').toStdString();

    const auto health = here.healthOfAll();
    const QStringList logBefore = log();
    const int player = m.currentPlayer();
    const VORN_Clock::Ticks clock = m.clockNow();
    VORN_LIB::VORN_Viewport& camera = *g.viewport();
    VORN_LIB::VORN_Object* followed = camera.attached;
    const VORN_Vector looked = camera.position;

    tap(Qt::Key_R);
    ASSERT_TRUE(g.throwReplay().playing());
    EXPECT_TRUE(m.paused());
    double worst = 0;
    int outOfView = 0, turnedAway = 0;
    int flying = 0, ticks = 0;
    bool blastShown = false;
    VORN_Vector first, last;
    while (g.throwReplay().playing() && ticks < 2000) {
        tick();
        ++ticks;
        const InstantReplay& r = g.throwReplay();
        if (!r.playing())
            break;
        const VORN_Clock::Ticks now = VORN_Clock::now();
        if (r.grenadeShown(now)) {
            const VORN_Vector p = r.grenadeAt(now);
            if (flying++ == 0)
                first = p;
            last = p;
            worst = std::max(worst, offPath(live, p));
            turnedAway += !inView(camera, p, 22.5 - 10); // within 10 degrees of the middle
            outOfView += !inView(camera, launch, 2) + !inView(camera, blastPoint, 2);
        }
        blastShown = blastShown || r.blast.active(now);
        EXPECT_EQ(inScene(&m.grenade()), 0);
    }
    EXPECT_LT(worst, 0.02);
    EXPECT_LT(distance(first, launch), 0.2);
    EXPECT_LT(distance(last, blastPoint), 0.2);
    EXPECT_EQ(outOfView, 0) << "launch and blast in view";
    EXPECT_EQ(turnedAway, 0) << "the camera turns with the grenade";
    EXPECT_TRUE(blastShown);
    EXPECT_EQ(blasts.size(), 1u) << "the match's blast is not done again";
    // Slowed to half: twice the ticks the live flight took to its blast, within a tick or so.
    const double liveTicks = double(blastClock - live.front().at) / 25;
    EXPECT_NEAR(flying, 2 * liveTicks, 1.5);

    // It ended by itself, and the game goes on where it stood.
    EXPECT_FALSE(g.throwReplay().playing());
    EXPECT_FALSE(m.paused());
    EXPECT_LE(m.clockNow() - clock, 50) << "the game clock stood";
    EXPECT_EQ(here.healthOfAll(), health);
    EXPECT_EQ(m.currentPlayer(), player);
    EXPECT_EQ(m.state(), Flying);
    EXPECT_EQ(log(), logBefore);
    EXPECT_EQ(camera.attached, followed);
    EXPECT_LT(distance(camera.position, looked), 1e-9);

    // Any key ends it early and does nothing else.
    tap(Qt::Key_R);
    ASSERT_TRUE(g.throwReplay().playing());
    tick(10);
    tap(Qt::Key_Space);
    EXPECT_FALSE(g.throwReplay().playing());
    EXPECT_FALSE(m.paused());
    EXPECT_EQ(m.state(), Flying);
    ASSERT_TRUE(tickUntil([&] { return m.state() == Countdown; }, 400));
    EXPECT_NE(m.currentPlayer(), player);
}

TEST_F(GameScenario, BOnTheEndScreenShowsTheGamesBestShotNotTheLast) {
    Match& m = *g.match;
    startRound(2, 1, 12);
    Tortoise* figures[2] = {m.players()[0]->figure(0), m.players()[1]->figure(0)};
    // Each throw flies a few ticks and goes off where the test says, against the other figure.
    const auto throwAt = [&](const VORN_Vector& offset) {
        toMoving();
        tap(Qt::Key_Return);
        tap(Qt::Key_Return);
        tick(8);
        ASSERT_EQ(m.state(), Flying);
        const int other = 1 - m.currentPlayer();
        explodeAt(figures[other]->worldPosition + offset);
    };
    std::vector<VORN_Vector> blasts;
    QObject::connect(&m, &Match::exploded,
                     [&](const VORN_Vector& point) { blasts.push_back(point); });
    throwAt(VORN_Vector(0, 0, 0)); // turn 1: 75 of the other's 100
    ASSERT_TRUE(tickUntil([&] { return m.state() == Countdown; }, 400));
    throwAt(VORN_Vector(2, 0, 0)); // turn 2: 25 at two units
    ASSERT_TRUE(tickUntil([&] { return m.state() == Countdown; }, 400));
    throwAt(VORN_Vector(0, 0, 0)); // turn 3: the last 25, and the game is over
    ASSERT_TRUE(tickUntil([&] { return m.state() == GameOver; }, 400));
    ASSERT_EQ(blasts.size(), 3u);
    ASSERT_EQ(m.story().best().turn, 1);

    bool listed = false;
    for (const HudLayout::Line& line : g.hud().menuLines())
        listed = listed || line.text.contains("b: bester wurf");
    EXPECT_TRUE(listed);
    tap(Qt::Key_B);
    ASSERT_TRUE(g.throwReplay().playing());
    EXPECT_EQ(g.throwReplay().shown().turn, 1);
    EXPECT_LT(distance(g.throwReplay().shown().blast(), blasts[0]), 1e-9);
    EXPECT_GE(g.throwReplay().shown().path.size(), 8u);
    ASSERT_TRUE(tickUntil([&] { return !g.throwReplay().playing(); }, 1000));
    EXPECT_EQ(m.state(), GameOver); // back at the end screen
    EXPECT_EQ(blasts.size(), 3u);
    tap(Qt::Key_R); // the last throw, the game's end
    ASSERT_TRUE(g.throwReplay().playing());
    EXPECT_EQ(g.throwReplay().shown().turn, 3);
    tap(Qt::Key_Escape); // ends it, and only it
    EXPECT_FALSE(g.throwReplay().playing());
    EXPECT_EQ(m.state(), GameOver);
}
