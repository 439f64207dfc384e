#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace program::actions {

// What an action did, in values each door shows its own way: the command line prints them, the
// window puts them in a message box, the page in its status line. No door reads another's words.
struct Outcome {
  bool done = false;  // false: refused, and nothing was changed
  // What was done, or would be, a line each.
  std::vector<std::string> summary;
  // What stopped it, a line each; an error of a file names the file and its line.
  std::vector<std::string> errors;
  // A refusal in the program's own words, one sentence ("there is no store file at ...").
  std::string problem;
  // The last word on the store, apart from the rest: "Dry run: nothing was written.",
  // "Nothing was imported: the store is as it was.".
  std::string closing;
  // The text the action made for the user: a report's summary or JSON, the exported draws.
  std::string document;
  // An import's days that the store and the file give other numbers for, for a door to ask once
  // which to keep.
  int differing_days = 0;
  // The web page the request asked for, and the file it was written to when it named one.
  std::string page;
  std::optional<std::filesystem::path> page_file;
  // The store a door is to show from now on, for the choice of a game.
  std::optional<std::filesystem::path> store_file;
};

// The form of the document a report asks for: none (only its page), its text, or its JSON.
enum class DocumentForm { kNone, kText, kJson };

// Where a report's web page goes: nowhere, into the outcome, or also into a file.
struct PageChoice {
  bool wanted = false;
  std::optional<std::filesystem::path> file;
};

// Puts `page` in `outcome` and, when `choice` names a file, writes it there; false with `error`
// saying why when the file cannot be written.
bool KeepPage(std::string page, const PageChoice& choice, Outcome* outcome, std::string* error);

// A refusal with `problem`.
Outcome Refused(std::string problem);

// The lines of `text`, each without its newline.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace program::actions
