#pragma once

#include <string>
#include <string_view>

#include "data/draw_store.h"

namespace model {

// The first recent-window record of period 1..5; the period runs to record 182. Any other period
// gives 183, so a scan over it visits no record.
int PeriodFirstRecord(int period);

// The first record of the recent window that holds a draw: 1 once 182 draws are stored, later in
// a shorter history, 183 in a store with none.
int FirstHeldRecord(const data::DrawStore& store);

// The first record of period 1..5 that holds a draw, so that a period longer than the history
// covers the draws there are; 183 when the period holds none or is another period.
int PeriodFirstHeldRecord(const data::DrawStore& store, int period);

// How many draws period 1..5 holds: its length, or fewer in a shorter history; 0 otherwise.
int PeriodDraws(const data::DrawStore& store, int period);

// Whether the periods of the game's recent draws are named by their draws ("Past 182 Draws")
// rather than by months and weeks, which hold for a game drawn every day only.
bool PeriodsInDraws(const data::Game& game);

// The caption of period 1..5 naming the draws it holds ("Past 6 Months - 182 Draws",
// "Past 6 Months - 30 Draws", "Past Week - 1 Draw", "Past Week - No Draws"; in draws "Past 182
// Draws", "Past 30 of 182 Draws", "Past 7 Draws - No Draws"); empty for any other period. A
// caption shorter than the period's longest ends in spaces up to that one's width, so that it
// wipes what the longer one left.
std::string PeriodCaption(int period, int draws, bool in_draws = false);

// The caption's name of the period alone ("Past 6 Months" ..., "Past 182 Draws" ...); empty
// outside 1..5.
std::string PeriodName(int period, bool in_draws = false);
// The caption of period 1..5's button ("6 Months" ... "1 Week", "182 Draws" ... "7 Draws").
std::string PeriodButtonText(int period, bool in_draws = false);
// The words under a chart of the recent draws at its oldest end: "<-6 Months Ago".
std::string PastEdgeText(bool in_draws = false);

}  // namespace model
