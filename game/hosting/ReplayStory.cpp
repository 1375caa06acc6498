// A replayed game's story, from the whole game each of its turns begins with.
#include "game/hosting/ReplayStory.h"

#include "game/files/ReplayReader.h"
#include "game/network/FrameCodec.h"

#include <algorithm>
#include <optional>

namespace {

// The turn's whole game, its first record; none when the turn has none or it cannot be read.
std::optional<Network::Snapshot> snapshotOf(const ReplayReader& reader, int turn) {
    const QVector<ReplayFormat::Record> records = reader.turn(turn);
    if (records.isEmpty())
        return std::nullopt;
    QString why; // the record is played, and its fault told, as the replay reaches it
    std::optional<Network::Message> m = FrameCodec::decode(records.first().body, &why);
    if (!m || !std::holds_alternative<Network::Snapshot>(*m))
        return std::nullopt;
    return std::get<Network::Snapshot>(std::move(*m));
}

// Each player's hit points and figures as the whole game has them, a figure counted once, as a
// joined machine's match places them.
GameStory::Look lookOf(const Network::Snapshot& s, std::size_t players) {
    GameStory::Look look;
    look.health.assign(players, 0);
    look.figures.assign(players, 0);
    std::vector<std::vector<bool>> seen(players, std::vector<bool>(9, false));
    for (const Network::Figure& f : s.figures) {
        if (f.player >= players || f.slot >= seen[f.player].size() || seen[f.player][f.slot])
            continue;
        seen[f.player][f.slot] = true;
        look.health[f.player] += f.health;
        ++look.figures[f.player];
    }
    return look;
}

} // namespace

GameStory ReplayStory::upTo(const ReplayReader& reader, int turn) {
    GameStory story;
    bool begun = false;
    std::size_t players = 0;
    for (int t = 0; t <= turn && t < reader.turns(); ++t) {
        const std::optional<Network::Snapshot> s = snapshotOf(reader, t);
        if (!s)
            continue;
        if (!begun) {
            // The players as the game laid them; their hit points at the first turn's start.
            players = std::min<std::size_t>(std::size_t(s->colours.size() / 3), 9);
            std::vector<VORN_LIB::VORN_Color> colours;
            for (std::size_t u = 0; u < players; ++u)
                colours.emplace_back(s->colours[int(3 * u)], s->colours[int(3 * u + 1)],
                                     s->colours[int(3 * u + 2)], 1);
            story.begin(colours, lookOf(*s, players));
            begun = true;
        }
        story.turnBegins(lookOf(*s, players), s->currentPlayer);
    }
    return story;
}
