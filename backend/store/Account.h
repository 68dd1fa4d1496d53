#pragma once

#include "backend/store/Records.h"

namespace Backend {

/// All that the server knows about one player.
struct Account {
    // These are columns of their own; `Fields` lists the rest.
    int id = 0;
    std::string userId;
    int region = 0;
    std::string name;
    int token = 0;

    /// The token before the latest sign-in: a copy of the game that still offers it was replaced, and is no guesser.
    int formerToken = 0;

    Build build;
    std::map<Config::TYPE_GOODS, std::uint64_t> goods;
    std::map<int, std::uint64_t> items;
    /// Gift boxes that the hero's level does not open yet, by item. They arrive with the level.
    std::map<int, std::uint64_t> giftBoxesDue;
    StageProgress stages;
    Presence presence;
    QuestProgress quests;
    DungeonProgress dungeons;
    ArenaProgress arena;

    std::map<int, Post> posts;
    int lastPostId = 0;

    std::map<Config::SHOP_SUMMON, SummonProgress> summons;
    SapphirePity sapphirePity;
    std::map<int, Purchases> purchases;
    /// The level-up packages that were bought, each with its claimed levels.
    std::map<int, std::set<int>> levelPackages;
    /// Every timed offer ever made, with its end.
    std::map<int, Moment> offers;
    std::set<int> promotions;
    std::set<std::string> coupons;

    /// Ads watched today and the ends of the ad buffs, keyed by buff type or ad reward.
    std::map<int, int> adsToday;
    std::map<int, Moment> adBuffEnds;
    std::vector<BoughtBuff> boughtBuffs;

    /// The start of the trade event that `tradeBoards` belongs to.
    Moment tradeEvent = 0;
    std::map<int, TradeBoard> tradeBoards;

    int tutorial = 0;
    int tutorialStep = 0;
    /// Players blocked in chat: their ids by name.
    std::map<std::string, int> blocked;

    void Fields(auto& field) {
        field("formerToken", formerToken);
        field("build", build), field("goods", goods), field("items", items), field("giftBoxesDue", giftBoxesDue);
        field("stages", stages);
        field("presence", presence), field("quests", quests), field("dungeons", dungeons), field("arena", arena);
        field("posts", posts), field("lastPostId", lastPostId);
        field("summons", summons), field("sapphirePity", sapphirePity), field("purchases", purchases);
        field("levelPackages", levelPackages), field("offers", offers), field("promotions", promotions);
        field("coupons", coupons);
        field("adsToday", adsToday), field("adBuffEnds", adBuffEnds), field("boughtBuffs", boughtBuffs);
        field("tradeEvent", tradeEvent), field("tradeBoards", tradeBoards);
        field("tutorial", tutorial), field("tutorialStep", tutorialStep), field("blocked", blocked);
    }
};

}  // namespace Backend
