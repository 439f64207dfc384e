#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "program/actions/check_numbers_action.h"

namespace program {

// Check Numbers' fields as the window's dialog and the page's hold them, as typed: the tickets'
// numbers (one text a ticket, the one being picked last), the stake a draw, and the first and last
// day of the draws counted (empty: every draw).
struct CheckNumbersForm {
  std::vector<std::string> tickets;
  std::string stake;
  std::string from;
  std::string to;
};

// The check the form asks for; nothing, with `problem` naming the value, when one is not good.
// An empty ticket text is none, once another ticket is given.
std::optional<actions::TicketsToCheck> ReadCheckNumbersForm(const CheckNumbersForm& form,
                                                            std::string* problem);

// The line on the game's pay table kept beside `store`, which prices the check.
std::string KeptPayTableLine(const std::optional<std::filesystem::path>& store);

}  // namespace program
