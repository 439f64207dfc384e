/*
 * Makes the card of one number from the store's draws within a span and renders it as a page, as
 * text or JSON, or as both page and document. An unusable request is refused before anything is
 * rendered, and a page file that cannot be written refuses the action too.
 */
#include "program/actions/number_card_action.h"

#include <sstream>

#include "card/card_html.h"
#include "card/card_json.h"
#include "card/card_text.h"
#include "card/store_card.h"

namespace program::actions {

NumberCardRequest CardPageRequest(int number) {
  NumberCardRequest request;
  request.number = number;
  // Has to be set, because a request asks for the text document by default.
  request.document = DocumentForm::kNone;
  request.page.wanted = true;
  return request;
}

Outcome RunNumberCard(const NumberCardRequest& request, const ActionStore& store) {
  std::string error;
  const std::optional<model::NumberCard> card =
      card::CardOfStore(*store.draws, request.number, request.span, &error);
  if (!card) return Refused(error);
  Outcome outcome;
  if (request.page.wanted) {
    std::ostringstream page;
    card::WriteCardHtml(*card, page);
    if (!KeepPage(page.str(), request.page, &outcome, &error)) return Refused(error);
  }
  if (request.document == DocumentForm::kJson)
    outcome.document = card::CardJson(*card).dump(2) + "\n";
  if (request.document == DocumentForm::kText) {
    std::ostringstream text;
    card::WriteCardText(*card, text);
    outcome.document = text.str();
  }
  outcome.done = true;
  return outcome;
}

}  // namespace program::actions
