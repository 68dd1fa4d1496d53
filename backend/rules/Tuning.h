#pragma once

/// The numbers that only the server needs. Those that the game shows or uses are rows of the Define table.
namespace Backend::Tuning {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// A new account also wears the lowest piece of each kind of equipment and holds the first gift box.
constexpr int kStartingGold = 100;
constexpr int kStartingRubies = 300;
constexpr int kFirstSummonedHero = 41201;

/// The local hour at which the day turns.
constexpr int kDayStartHour = 6;
constexpr int kArenaSeasonDays = 7;
constexpr int kDungeonSeasonDays = 28;
/// Each day tops the dungeon tickets up to this many.
constexpr int kDailyDungeonTickets = 5;

constexpr int kMaxOfflineSeconds = 12 * kHour;
constexpr int kAdBuffSeconds = 30 * kMinute;
constexpr int kSummonAdCooldownSeconds = 5 * kMinute;
constexpr int kDailyTicketAds = 3;

constexpr int kPostLifeSeconds = 365 * kDay;
constexpr int kReceivedPostsKept = 30;
constexpr int kMaxTimedOffers = 5;

// Accounts are made at most this many at once, and then one for each interval of real time. A player makes one, and
// a test or a scripted player a few; a flood from any peer is slowed to this pace.
constexpr int kAccountsAtOnce = 20;
constexpr int kSecondsPerAccount = 3;

}  // namespace Backend::Tuning
