// The throws kept as they were seen, and one of them played again slowly from its side.
#include "game/session/InstantReplay.h"

#include <algorithm>
#include <cmath>

using namespace VORN_LIB;

namespace {
constexpr double degrees = 180.0 / M_PI;
}

void InstantReplay::clear() {
    current = Flight();
    kept = Flight();
}

void InstantReplay::thrown(int turn, int player, int keepTurn) {
    if (current.turn != keepTurn || !current.blasted) {
        if (kept.turn != keepTurn)
            kept = Flight();
    } else {
        kept = current;
    }
    current = Flight();
    current.turn = turn;
    current.player = player;
}

void InstantReplay::flew(Ticks at, const VORN_Vector& where) {
    if (current.player < 0 || current.blasted)
        return;
    if (!current.path.empty() && at <= current.path.back().at)
        current.path.back().where = where; // seen twice at one moment: the later place
    else
        current.path.push_back({at, where});
}

void InstantReplay::landed(Ticks at, const VORN_Vector& point) {
    if (current.player < 0 || current.blasted)
        return;
    flew(at, point);
    current.blasted = true;
}

const InstantReplay::Flight* InstantReplay::lastThrow() const {
    return current.blasted ? &current : nullptr;
}

const InstantReplay::Flight* InstantReplay::throwOf(int turn) const {
    if (turn <= 0)
        return nullptr;
    if (current.blasted && current.turn == turn)
        return &current;
    if (kept.blasted && kept.turn == turn)
        return &kept;
    return nullptr;
}

void InstantReplay::play(const Flight& flight, Ticks now) {
    if (flight.path.empty())
        return;
    playedFlight = flight;
    on = true;
    blastStarted = false;
    startedAt = now;
    blastAt = 0;
}

InstantReplay::Ticks InstantReplay::flightClock(Ticks now) const {
    const Ticks played = std::max<Ticks>(0, now - startedAt);
    return playedFlight.path.front().at + Ticks(std::floor(double(played) * speed));
}

VORN_Vector InstantReplay::grenadeAt(Ticks now) const {
    const std::vector<Sample>& path = playedFlight.path;
    const Ticks t = flightClock(now);
    const auto after = std::upper_bound(path.begin(), path.end(), t,
                                        [](Ticks at, const Sample& s) { return at < s.at; });
    if (after == path.begin())
        return path.front().where;
    if (after == path.end())
        return path.back().where;
    const Sample& a = *(after - 1);
    const Sample& b = *after;
    const double f = double(t - a.at) / double(b.at - a.at);
    return a.where + (b.where - a.where) * f;
}

std::vector<VORN_Vector> InstantReplay::pathUpTo(Ticks now) const {
    std::vector<VORN_Vector> points;
    const Ticks t = flightClock(now);
    for (const Sample& s : playedFlight.path) {
        if (s.at > t)
            break;
        points.push_back(s.where);
    }
    if (grenadeShown(now))
        points.push_back(grenadeAt(now));
    return points;
}

bool InstantReplay::blastDue(Ticks now) {
    if (!on || blastStarted || grenadeShown(now))
        return false;
    blastStarted = true;
    blastAt = now;
    blast.start(playedFlight.blast(), now);
    return true;
}

bool InstantReplay::over(Ticks now) const {
    return on && blastStarted && now - blastAt >= blastShownMs;
}

VORN_Vector InstantReplay::View::eye() const {
    const double y = yaw / degrees;
    const double p = pitch / degrees;
    const VORN_Vector back(std::cos(p) * std::sin(y), -std::sin(p), std::cos(p) * std::cos(y));
    return lookAt - back * distance;
}

// The eye stands off the middle of the line from launch to blast, square to it on the side of the
// valley's middle (over the valley rather than beyond its edge), far enough for the flight's
// length and height to fit in flightAngle, and raised over its top so that it looks down a little.
InstantReplay::View InstantReplay::sideView(const Flight& flight, const VORN_Vector& grenade) {
    View view;
    view.lookAt = grenade;
    if (flight.path.empty())
        return view;
    const VORN_Vector launch = flight.path.front().where;
    const VORN_Vector end = flight.path.back().where;
    double top = std::max(launch.y(), end.y());
    double bottom = std::min(launch.y(), end.y());
    for (const Sample& s : flight.path) {
        top = std::max(top, s.where.y());
        bottom = std::min(bottom, s.where.y());
    }
    const double dx = end.x() - launch.x();
    const double dz = end.z() - launch.z();
    const double along = std::sqrt(dx * dx + dz * dz);
    double sideX = 1, sideZ = 0; // a throw straight up is seen from any side
    if (along > 1e-6) {
        sideX = -dz / along;
        sideZ = dx / along;
    }
    const double midX = (launch.x() + end.x()) / 2;
    const double midZ = (launch.z() + end.z()) / 2;
    if (sideX * -midX + sideZ * -midZ < 0) {
        sideX = -sideX;
        sideZ = -sideZ;
    }
    const double extent = std::max(along, top - bottom);
    const double away = std::max(nearest, extent / 2 / std::tan(flightAngle / 2 / degrees));
    const VORN_Vector eye(midX + sideX * away, top + away * std::tan(lookDown / degrees),
                          midZ + sideZ * away);
    const VORN_Vector middle(midX, (top + bottom) / 2, midZ);
    const VORN_Vector lookAt = (middle + grenade) * 0.5;
    view.lookAt = lookAt;
    view.reach =
        std::max(std::sqrt(dot(launch - eye, launch - eye)), std::sqrt(dot(end - eye, end - eye))) +
        1;
    const VORN_Vector toEye = eye - lookAt;
    const double length = std::sqrt(dot(toEye, toEye));
    if (length < 1e-9)
        return view;
    const VORN_Vector back = toEye * (1 / length);
    view.pitch = -std::asin(std::clamp(back.y(), -1.0, 1.0)) * degrees;
    view.yaw = std::atan2(back.x(), back.z()) * degrees;
    view.distance = -length;
    return view;
}
