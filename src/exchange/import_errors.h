#pragma once

#include <string>
#include <vector>

namespace exchange {

// The errors of one import, each naming the file, the line and the column where it can; the
// first kListed are kept and the rest only counted, so that a file of garbage gives a readable
// list in bounded memory.
class ImportErrors {
 public:
  static constexpr int kListed = 50;

  explicit ImportErrors(std::string file) : file_(std::move(file)) {}

  // Line and column count from 1; 0 leaves them out.
  void Add(int line, int column, const std::string& what);
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }
  // One error a line, then "... and N more errors" when some were not kept.
  std::string Text() const;

 private:
  std::string file_;
  std::vector<std::string> listed_;
  int count_ = 0;
};

}  // namespace exchange
