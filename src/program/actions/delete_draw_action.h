#pragma once

#include "program/actions/outcome.h"
#include "program/actions/store_place.h"

namespace program::actions {

// Deletes the draw of one day from the store file: the day becomes a day without a draw, and
// the store before is kept aside with the copies from before imports.
struct DeleteDrawRequest {
  static constexpr const char* kAction = "delete";
  int day = 0;  // day offset
};

Outcome RunDeleteDraw(const DeleteDrawRequest& request, const ActionStore& store);

}  // namespace program::actions
