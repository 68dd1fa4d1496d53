#pragma once

#include "backend/store/Records.h"

namespace Backend {

/// Game days turn at 06:00 local time, and are numbered so that every multiple of 7 is a Monday.
int GameDay(Moment moment);
Moment StartOfGameDay(int day);

/// Seasons of one length follow each other without a gap, and their numbers only rise.
struct Season {
    int number = 0;
    Moment end = 0;

    static Season At(Moment moment, int lengthInDays);
    static Season Numbered(int number, int lengthInDays);
};

/// A countdown as the game takes it: never negative, and within 32 bits.
int SecondsUntil(Moment end, Moment now);

/// "2026-03-09 06:00:00", in local time.
std::string LocalDateText(Moment moment);

}  // namespace Backend
