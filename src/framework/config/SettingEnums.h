#pragma once

// Servers, chat, languages and time.

namespace Config {

/// The game-server region.
enum class TYPE_SERVER { NONE = 0, KR = 1, GlOBAL = 2 };

enum class TYPE_CHAT_BAN { BAN = 0, UNBAN = 1 };

enum class TYPE_HUD { NONE = -1, TOP = 0, MAIN = 1, BOTTOM = 2, END = 3 };

/// Also the column of the text table that the player reads.
enum class Language { en = 0, ko = 1, ja = 2, zh_cht = 3, zh_chs = 4, th = 5, es = 6, fr = 7, de = 8 };

/// Bit flags: the units that a remaining-time text shows.
enum class TimeOfDay {
    None = 0,
    Day = 2,
    Hour = 4,
    Minute = 8,
    Seconds = 16,
    D_H = 6,
    D_H_M = 14,
    D_H_M_S = 30,
    H_M = 12,
    H_M_S = 28,
    M_S = 24,
    All = 2147483647,
};

/// A weekday, numbered from Monday.
enum class DayOfWeek { Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6, Sunday = 7 };

}  // namespace Config
