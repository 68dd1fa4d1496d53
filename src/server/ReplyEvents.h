#pragma once

#include <deque>
#include <vector>

#include "engine/reactive/Subject.h"
#include "framework/config/ContentEnums.h"
#include "player/records/ItemInfo.h"
#include "player/records/MessageRecords.h"

/// What a reply tells the screens besides the totals it writes into the player data.
///
/// A reply handler emits at the point of its reply where the screens' part belongs, before its caller hears the reply,
/// so that what the player sees keeps its order; a screen subscribes for as long as it can show the news. Nothing is
/// replayed: a screen that is not there when the reply comes does not hear of it.
struct ReplyEvents {
    /// The scene's one, made on first use.
    static ReplyEvents& Instance();

    /// The result of one spin of a trade board.
    struct BoardDraw {
        bool drawn = false;
        Config::TYPE_BURGERQUEEN board = Config::TYPE_BURGERQUEEN::NONE;
        int rewardIndex = 0;
        std::vector<Game::Model::ItemInfo> rewards;
    };

    /// Equipment that the kills of a report dropped, already in the inventory.
    Subject<std::deque<Game::Model::ItemInfo>> EquipmentLooted;
    /// What the hero earned while the player was away, already paid.
    Subject<Game::Model::UserOffLineData> TimeAwayPaid;
    /// A timed offer that the player did not have before, by its package index.
    Subject<int> OfferAdded;
    Subject<BoardDraw> BoardDrawn;
    /// The days of the first-days card already claimed, in any order.
    Subject<std::vector<int>> FirstDaysClaimed;
    /// Whether the server has withdrawn the first-days card.
    Subject<bool> FirstDaysClosed;
};
