/*
 * Add counts each error but stores its text only while the list has room, and Text takes the
 * number left out from the difference between the two.
 */
#include "exchange/import_errors.h"

#include "data/grouped_number.h"

namespace exchange {

void ImportErrors::Add(int line, int column, const std::string& what) {
  ++count_;
  // The count is raised before this return, so a 51st error still makes Text end with "... and 1
  // more error".
  if (static_cast<int>(listed_.size()) >= kListed) return;
  std::string text = file_ + ":";
  if (line > 0) text += std::to_string(line) + ":";
  if (column > 0) text += " column " + std::to_string(column) + ":";
  listed_.push_back(text + " " + what);
}

std::string ImportErrors::Text() const {
  std::string text;
  for (const std::string& line : listed_) text += line + "\n";
  const int more = count_ - static_cast<int>(listed_.size());
  if (more > 0) {
    text +=
        "... and " + data::GroupedNumber(more) + (more == 1 ? " more error\n" : " more errors\n");
  }
  return text;
}

}  // namespace exchange
