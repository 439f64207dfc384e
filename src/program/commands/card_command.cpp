/*
 * Declares the options of `card` and turns them into a request for one number's card. Parsing only
 * fills a shared CardOptions and puts a closure in `chosen`; the number is read and the request
 * finished when that closure runs with a context. A bad number ends there through Failed, before
 * RunOnCommandLine is reached.
 */
#include "program/commands/card_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/store_card.h"
#include "program/commands/span_options.h"

namespace program {
namespace {

struct CardOptions {
  std::vector<std::string> numbers;  // as typed; a card is of one
  actions::NumberCardRequest request;
  bool json = false;
  std::optional<std::string> html;
};

// The one number the command line names; nothing, with `problem` saying why, for none or more.
std::optional<int> ReadNumber(const std::vector<std::string>& numbers, std::string* problem) {
  if (numbers.empty()) {
    *problem = "give the number whose card to show, such as: card 19";
    return std::nullopt;
  }
  if (numbers.size() > 1) {
    std::string given;
    // A space goes before each number but the first, so 3 and 17 are quoted as "3 17", followed by
    // the count 2.
    for (const std::string& number : numbers) given += (given.empty() ? "" : " ") + number;
    *problem = "a card is of one number; \"" + given + "\" are " + std::to_string(numbers.size());
    return std::nullopt;
  }
  return card::ReadCardNumber(numbers.front(), problem);
}

}  // namespace

void SetupCardOptions(CLI::App& command, StoreCommand& chosen) {
  // Shared, because the parser writes into these fields after this function has returned; the
  // callback and then the closure keep them alive.
  auto options = std::make_shared<CardOptions>();
  command.add_option("N", options->numbers, "The number, 1..70")->type_name("N");
  AddSpanOptions(command, options->request.span);
  command.add_flag("--json", options->json, "Write the figures as JSON instead of the text");
  command.add_option("--html", options->html, "Also write the card as a web page")
      ->type_name("FILE");
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      std::string problem;
      const std::optional<int> number = ReadNumber(options->numbers, &problem);
      if (!number) return Failed(context.err, problem);
      // The copy is completed, not the parsed options, which stay as the command line left them.
      actions::NumberCardRequest request = options->request;
      request.number = *number;
      request.document =
          options->json ? actions::DocumentForm::kJson : actions::DocumentForm::kText;
      if (options->html) request.page = {.wanted = true, .file = *options->html};
      return RunOnCommandLine(request, context);
    };
  });
}

}  // namespace program
