#pragma once

#include "program/actions/outcome.h"
#include "program/actions/store_place.h"
#include "report/draw_span.h"

namespace program::actions {

// One number's own story over the history or a span of it, every figure beside what chance
// gives.
struct NumberCardRequest {
  static constexpr const char* kAction = "card";
  int number = 1;       // 1..70, read and checked
  data::DrawSpan span;  // the draws looked at; all when unset
  DocumentForm document = DocumentForm::kText;
  PageChoice page;
};

// The request of `number`'s card over the whole history, with its page alone: what the window's
// Show Page and the page's control ask.
NumberCardRequest CardPageRequest(int number);

Outcome RunNumberCard(const NumberCardRequest& request, const ActionStore& store);

}  // namespace program::actions
