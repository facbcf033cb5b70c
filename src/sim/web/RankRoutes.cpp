/*
 * Keeps a ranking for each game and answers queries about it. The three routes share one Boards
 * object, which creates a game's board with five rivals when the game is first named and then
 * keeps it. A board stays sorted by time and holds a serial number at most once; Enter upholds
 * both.
 */
#include "sim/web/Routes.h"

#include <algorithm>
#include <map>
#include <memory>

namespace vorn {
namespace {

using Json = nlohmann::ordered_json;

struct Result {
    QString player;
    /// The robot's serial number, which tells players apart.
    QString sn;
    qint64 milliseconds = 0;
};

/// Fastest first.
using Board = std::vector<Result>;

class Boards {
public:
    /// A board starts with a few rivals, who take longer over the later missions.
    Board& Of(const WebRequest& request)
    {
        const QString game = request.Text("game_name");
        // A name that ends in 3 gives pace 5 and a fastest rival of 62 seconds. If the last
        // character is no digit, toInt gives 0 and the pace is 2.
        const qint64 pace = 2 + game.right(1).toInt();
        const Board rivals{{"Comet Kid", "rival-1", pace * 12'400},
                           {"Pip", "rival-2", pace * 19'700},
                           {"Moon Moth", "rival-3", pace * 28'100},
                           {"Orbit Otto", "rival-4", pace * 43'300},
                           {"Sleepy Star", "rival-5", pace * 71'900}};
        // Leaves an existing board as it is, so results entered earlier survive.
        return m_boards.try_emplace(game, rivals).first->second;
    }

private:
    std::map<QString, Board> m_boards;
};

Result ResultOf(const WebRequest& request)
{
    return {request.Text("address"), request.Text("sn"), request.Text("complete_time").toLongLong()};
}

WebReply TopList(const Board& board)
{
    Json content = Json::array();
    for (const Result& result : board)
        content.push_back({{"creator", result.player.toStdString()}, {"complete_time", result.milliseconds}});
    return ContentReply(content);
}

WebReply OwnRank(Board others, const Result& own)
{
    // The board came as a copy, so the player's stored result is left out of this comparison only.
    // At least four entries remain, so the division below never meets zero.
    std::erase_if(others, [&](const Result& other) { return other.sn == own.sn; });
    const auto ahead =
        std::ranges::count_if(others, [&](const Result& other) { return other.milliseconds <= own.milliseconds; });
    // With two of five others ahead, the player gets 100 - 200 / 5 = 60% and rank 3. An equal time
    // counts as ahead.
    const auto percent = 100 - 100 * ahead / std::ssize(others);
    return SuccessReply({{"percent", std::to_string(percent) + "%"}, {"ranking", ahead + 1}});
}

/// A player's new result replaces the old one.
WebReply Enter(Board& board, const Result& own)
{
    if (own.player.trimmed().isEmpty())
        return RefusalReply(4001, "The name is not allowed");
    const auto hasTheName = [&](const Result& other) {
        return other.sn != own.sn && other.player.compare(own.player, Qt::CaseInsensitive) == 0;
    };
    if (std::ranges::any_of(board, hasTheName))
        return RefusalReply(4015, "The name is taken");
    // Comes after both refusals, so that a refused entry leaves the player's old result in place.
    std::erase_if(board, [&](const Result& other) { return other.sn == own.sn; });
    // The upper bound puts an equal time behind those already there, which agrees with how OwnRank
    // counts.
    board.insert(std::ranges::upper_bound(board, own.milliseconds, {}, &Result::milliseconds), own);
    return SuccessReply();
}

} // namespace

void AddRankRoutes(WebSite& site)
{
    const auto boards = std::make_shared<Boards>();
    site.Post("/server/gameserver/query/game/rank",
              [boards](const WebRequest& request) { return TopList(boards->Of(request)); });
    site.Post("/server/gameserver/query/my/rank",
              [boards](const WebRequest& request) { return OwnRank(boards->Of(request), ResultOf(request)); });
    site.Post("/server/gameserver/upload/rank",
              [boards](const WebRequest& request) { return Enter(boards->Of(request), ResultOf(request)); });
}

} // namespace vorn
