#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/draw.h"
#include "data/draw_store.h"
#include "data/store_file.h"

namespace app {

// Where the draws live between runs: the saved store file when there is a sound one, else the
// shipped history. A damaged file is kept aside, never overwritten; a file that cannot be read
// is left alone and saving stays off for the run; a save never writes over draws this copy has
// not read (another copy or an import may save between two of ours).
class StoreKeeper {
 public:
  // With no path the store is never written (scripts that must not touch a user's draws).
  // `read_faults` lets tests make reading the file fail.
  explicit StoreKeeper(std::optional<std::filesystem::path> path,
                       data::ReadFaults read_faults = {});

  // The store to start with. When the saved file is damaged or cannot be read, `warning` gets a
  // message that names the file, the problem and what happens now, and the shipped history is
  // used.
  data::DrawStore LoadAtStart(std::string* warning);

  struct EntrySave {
    enum class Result {
      kSaved,           // `store` holds the draw and is in the file
      kNotSaved,        // nothing changed anywhere; `message` says why
      kHistoryChanged,  // another copy saved first and the entry no longer fits: `store` is the
                        // store reloaded from the file, `message` says so
    };
    Result result = Result::kNotSaved;
    data::DrawStore store;
    // For kSaved, a warning that comes with success (the save may not survive a crash).
    std::string message;
  };

  // Stores the draw entered for `record` of `shown` (1..182 corrects, 183 adds it on `new_day`,
  // a day after the last draw) and saves it,
  // under the store's lock, on top of what the file holds now: when another copy saved since
  // this one read the file, the draw is applied only when it still means the same day
  // (SameDayRecord).
  EntrySave SaveEntry(const data::DrawStore& shown, int record, int new_day, const data::Draw& draw,
                      const data::Bonus& bonus = {});

  // Deletes the draw on `day` and saves the store, under its lock, on top of what the file holds
  // now, keeping the store before aside as an import does. kSaved with `store` and a `message`
  // that says what was done, or kNotSaved with why.
  EntrySave DeleteDraw(const data::DrawStore& shown, int day);

  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<std::filesystem::path> path_;
  data::ReadFaults read_faults_;
  // The file as this copy last read or wrote it.
  data::StoreFileVersion version_;
  // Set when the file could not be read at start: saving would write over draws never read.
  std::string saving_off_reason_;
};

}  // namespace app
