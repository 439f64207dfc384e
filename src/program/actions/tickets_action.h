#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/draw_span.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// The player's tickets kept beside the store: the list against chance, or one change to it.
struct TicketsRequest {
  static constexpr const char* kAction = "tickets";
  enum class Change { kNone, kAdd, kRemove, kPays };
  Change change = Change::kNone;

  // The list: the draws counted, every paying draw instead of the list, its forms.
  data::DrawSpan span;
  bool paid = false;
  DocumentForm document = DocumentForm::kText;
  PageChoice page;

  // A ticket to add, read and checked: 1 to 10 distinct numbers; no first day plays from the
  // next draw's.
  std::vector<int> numbers;
  std::optional<int> first_day;
  int draws = 1;
  double stake = 1.0;

  int id = 0;  // to remove

  // A pay table to keep, as read, and the name it was read from for the messages.
  std::string pays_text;
  std::string pays_name;
};

Outcome RunTickets(const TicketsRequest& request, const ActionStore& store);

}  // namespace program::actions
