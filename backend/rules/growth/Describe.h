#pragma once

#include "backend/rules/Call.h"

// The parts of a build as replies carry them, for its owner and for an arena opponent alike.
namespace Backend {

/// `stat` counts from 0.
Value DescribeStat(const Build& build, int stat);
Value DescribeStats(const Build& build);
Value DescribeHero(const Account& account, int index);
Value DescribeHeroes(const Account& account);
/// Equipment or souls.
Value DescribePieces(const std::map<int, Piece>& pieces);
Value DescribeWorn(const Build& build);
/// The open slots of the link preset in use.
Value DescribeLinks(const Build& build);
/// One option for each tier won, from the preset in use, labelled as preset `shownAs`.
Value DescribeOptions(const Build& build, int shownAs);
/// Appends the open slots of `preset` to `list`.
void AppendPassives(Value& list, const Build& build, int preset);

}  // namespace Backend
