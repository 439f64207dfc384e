#pragma once

#include <optional>
#include <string>

#include "data/draw_store.h"

namespace archive {

// What to ask before a new draw is saved on `day` of `store`, given today's day: a day after
// today ("Monday January 11, 2027 is after today. Save the draw for this day?"), the days between
// the last draw and `day` that it would leave without a draw (only the days its game is drawn
// on), or both in one question. Nothing when neither holds, so that the draw is saved at once.
std::optional<std::string> NewDrawQuestion(const data::DrawStore& store, int day, int today);

// The question before the draw on `day` is deleted: "Delete the draw of Monday January 11, 2027?"
std::string DeletionQuestion(int day);

}  // namespace archive
