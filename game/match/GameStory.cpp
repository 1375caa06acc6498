// The story's figures, counted from what the players have at each of the match's events.
#include "game/match/GameStory.h"

#include "game/match/Match.h"
#include "game/world/Player.h"

#include <algorithm>

GameStory::Look GameStory::of(const Match& match) {
    Look look;
    const auto& players = match.players();
    for (std::size_t u = 0; u < match.playerCount(); ++u) {
        const Player* player = u < players.size() ? players[u].get() : nullptr;
        look.health.push_back(player ? player->totalHealth : 0);
        look.figures.push_back(player ? static_cast<int>(player->alive) : 0);
    }
    return look;
}

void GameStory::begin(const Match& match) {
    std::vector<VORN_LIB::VORN_Color> colours(match.playerCount(),
                                              VORN_LIB::VORN_Color(1, 1, 1, 1));
    for (std::size_t u = 0; u < colours.size(); ++u)
        if (u < match.players().size() && match.players()[u])
            colours[u] = match.players()[u]->color;
    begin(colours, of(match));
}

void GameStory::begin(const std::vector<VORN_LIB::VORN_Color>& colours, const Look& look) {
    const std::size_t count = colours.size();
    tally.assign(count, Tally());
    strength.clear();
    colour = colours;
    health = look.health;
    figures = look.figures;
    health.resize(count, 0);
    figures.resize(count, 0);
    full = count != 0 ? *std::max_element(health.begin(), health.end()) : 0;
    turn = 0;
    actor = -1;
    turnDealt = 0;
    over = false;
}

void GameStory::settle(const Look& look) {
    for (std::size_t u = 0; u < tally.size(); ++u) {
        const int now = u < look.health.size() ? look.health[u] : 0;
        const int left = u < look.figures.size() ? look.figures[u] : 0;
        // Before the first turn (a late joiner's first picture) nothing is anyone's doing.
        if (actor >= 0 && std::size_t(actor) < tally.size()) {
            const int drop = std::max(0, health[u] - now);
            if (int(u) == actor) {
                tally[u].own += drop;
            } else {
                tally[u].taken += drop;
                tally[std::size_t(actor)].dealt += drop;
                turnDealt += drop;
            }
            tally[u].lost += std::max(0, figures[u] - left);
        }
        health[u] = now;
        figures[u] = left;
    }
    if (actor >= 0 && std::size_t(actor) < tally.size()) {
        Tally& t = tally[std::size_t(actor)];
        if (turnDealt > t.bestShot) {
            t.bestShot = turnDealt;
            t.bestTurn = turn;
        }
    }
}

GameStory::Shot GameStory::best() const {
    Shot shot;
    for (std::size_t u = 0; u < tally.size(); ++u) {
        const Tally& t = tally[u];
        if (t.bestShot > shot.dealt ||
            (t.bestShot == shot.dealt && t.bestShot > 0 && t.bestTurn < shot.turn)) {
            shot.player = int(u);
            shot.turn = t.bestTurn;
            shot.dealt = t.bestShot;
        }
    }
    return shot;
}

void GameStory::note(const Look& look) {
    std::vector<int> row(tally.size());
    for (std::size_t u = 0; u < row.size() && u < look.health.size(); ++u)
        row[u] = look.health[u];
    strength.push_back(std::move(row));
}

void GameStory::nobodysDoing(const Match& match) {
    if (over)
        return;
    const Look look = of(match);
    for (std::size_t u = 0; u < tally.size() && u < look.figures.size(); ++u) {
        tally[u].lost += std::max(0, figures[u] - look.figures[u]);
        health[u] = look.health[u];
        figures[u] = look.figures[u];
    }
}

void GameStory::turnBegins(const Match& match) {
    turnBegins(of(match), match.currentPlayer());
}

void GameStory::turnBegins(const Look& look, int player) {
    if (over)
        return;
    settle(look);
    ++turn;
    actor = player;
    turnDealt = 0;
    note(look);
}

void GameStory::end(const Match& match) {
    if (over)
        return;
    const Look look = of(match);
    settle(look);
    note(look);
    over = true;
}
