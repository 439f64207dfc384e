/*
 * Reads and changes the two text files kept beside a store. Reading goes through ReadIfThere,
 * which tells a missing file from an unreadable one, then through the parser, whose message InFile
 * completes with the file's name. The two functions that write take the store's lock first, while
 * the plain reads take none.
 */
#include "tickets/ledger_files.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/store_lock.h"
#include "data/user_file.h"
#include "tickets/ledger_format.h"

namespace tickets {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLockWait{10000};
// A ledger is a line a ticket; a file far larger than any player's is not one.
constexpr std::uintmax_t kMaxLedgerBytes = std::uintmax_t{64} << 20;

// Appending with += adds no separator and keeps the store's own extension, so "a.db" gives
// "a.db.tickets".
fs::path Beside(const fs::path& store_path, const char* suffix) {
  fs::path path = store_path;
  path += suffix;
  return path;
}

// The file's text, an empty optional text for a missing file, or nothing with `problem` said.
std::optional<std::optional<std::string>> ReadIfThere(const fs::path& file, const char* what,
                                                      std::string* problem) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Asked before `error` is looked at, because status can also set the error code for a file that
  // is merely missing.
  if (status.type() == fs::file_type::not_found) return std::optional<std::string>();
  if (error || !fs::is_regular_file(status)) {
    *problem = "the " + std::string(what) + " " + file.string() +
               " is not a file that can be read" + (error ? ": " + error.message() : "");
    return std::nullopt;
  }
  // On failure file_size returns the largest value there is, so the size test alone would call the
  // file too large; `error` is set by the time the right-hand side reads it.
  if (fs::file_size(file, error) > kMaxLedgerBytes && !error) {
    *problem = "the " + std::string(what) + " " + file.string() + " is too large to be one";
    return std::nullopt;
  }
  // Cleared so that a failure left over from an earlier call is not given as the reason; a stream
  // need not set errno, hence the fallback words below.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *problem = "cannot read the " + std::string(what) + " " + file.string() + ": " +
               (errno != 0 ? std::strerror(errno) : "it cannot be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::optional<std::string>(text.str());
}

std::string InFile(const char* what, const fs::path& file, const std::string& problem) {
  return "the " + std::string(what) + " " + file.string() +
         (problem.rfind("line ", 0) == 0 ? ", " : ": ") + problem +
         "; mend the line or remove it: until then the tickets are left as they are";
}

std::optional<Ledger> ReadTickets(const fs::path& store_path, const data::Game& game,
                                  std::string* problem) {
  const fs::path file = TicketsFileOf(store_path);
  const auto text = ReadIfThere(file, "tickets file", problem);
  if (!text) return std::nullopt;
  // The outer optional is empty on failure and the inner one when there is no file, which counts
  // as a ledger without tickets.
  if (!*text) return Ledger();
  std::optional<Ledger> ledger = ReadLedgerText(**text, game, problem);
  if (!ledger) *problem = InFile("tickets file", file, *problem);
  return ledger;
}

}  // namespace

fs::path TicketsFileOf(const fs::path& store_path) { return Beside(store_path, ".tickets"); }
fs::path PaysFileOf(const fs::path& store_path) { return Beside(store_path, ".pays"); }

std::optional<LedgerOnDisk> ReadLedger(const fs::path& store_path, const data::Game& game,
                                       std::string* problem) {
  LedgerOnDisk disk;
  std::optional<Ledger> ledger = ReadTickets(store_path, game, problem);
  if (!ledger) return std::nullopt;
  disk.ledger = std::move(*ledger);
  disk.pays = ReadKeptPayTable(store_path, problem);
  // An empty `pays` can mean no table or a bad one, and only `problem` tells them apart.
  // ReadKeptPayTable clears it first, so an old message cannot pass for a failure.
  if (!problem->empty()) return std::nullopt;
  return disk;
}

std::optional<check::PayTable> ReadKeptPayTable(const fs::path& store_path, std::string* problem) {
  problem->clear();
  const fs::path pays_file = PaysFileOf(store_path);
  const auto pays_text = ReadIfThere(pays_file, "pay table", problem);
  if (!pays_text || !*pays_text) return std::nullopt;
  std::optional<check::PayTable> pays = check::PayTable::Read(**pays_text, problem);
  if (!pays) *problem = InFile("pay table", pays_file, *problem);
  return pays;
}

bool ChangeLedger(const fs::path& store_path, const data::Game& game,
                  const std::function<bool(Ledger&, std::string*)>& change, std::string* problem) {
  // The lock lives until the function returns, so it spans the reading, `change` and the write.
  // Reading before taking it would let another copy's tickets be overwritten.
  const std::optional<data::StoreLock> lock =
      data::StoreLock::Acquire(store_path, kLockWait, problem);
  if (!lock) return false;
  std::optional<Ledger> ledger = ReadTickets(store_path, game, problem);
  if (!ledger || !change(*ledger, problem)) return false;
  return data::WriteUserFile(TicketsFileOf(store_path), LedgerText(*ledger), problem);
}

bool KeepPayTable(const fs::path& store_path, const std::string& text, std::string* problem) {
  // Checked before the lock, so a text that does not read fails without waiting. The parsed table
  // is dropped and the text itself is written, which keeps its layout.
  if (!check::PayTable::Read(text, problem)) return false;
  const std::optional<data::StoreLock> lock =
      data::StoreLock::Acquire(store_path, kLockWait, problem);
  if (!lock) return false;
  return data::WriteUserFile(PaysFileOf(store_path), text, problem);
}

}  // namespace tickets
