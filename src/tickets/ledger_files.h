#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "check/pay_table.h"
#include "data/game.h"
#include "tickets/ledger.h"

namespace tickets {

// The ledger of a store lives beside it, one ledger a store and so one a game: the tickets in
// "<store>.tickets" and the game's pay table in "<store>.pays", both plain text.
std::filesystem::path TicketsFileOf(const std::filesystem::path& store_path);
std::filesystem::path PaysFileOf(const std::filesystem::path& store_path);

// What the ledger holds on disk; a missing file is an empty ledger or no pay table.
struct LedgerOnDisk {
  Ledger ledger;
  std::optional<check::PayTable> pays;
};

// Nothing, with `problem` naming the file and the line, when a file cannot be read or a line of
// it does not read, a ticket's numbers being checked against `game`, the store's; the files are
// left as they are, for the player to mend.
std::optional<LedgerOnDisk> ReadLedger(const std::filesystem::path& store_path,
                                       const data::Game& game, std::string* problem);

// The pay table kept beside the store; nothing with `problem` empty when none is kept, or with
// `problem` naming the file and the line when the kept one does not read.
std::optional<check::PayTable> ReadKeptPayTable(const std::filesystem::path& store_path,
                                                std::string* problem);

// Reads the tickets under the store's lock, lets `change` change them, and writes them back by
// the one write rule, so that two copies of the program never lose each other's tickets. False,
// with `problem` said, when the lock, the reading, `change` or the write fails; then nothing is
// written.
bool ChangeLedger(const std::filesystem::path& store_path, const data::Game& game,
                  const std::function<bool(Ledger&, std::string*)>& change, std::string* problem);

// Keeps `text`, which must read as a pay table, as the ledger's pay table.
bool KeepPayTable(const std::filesystem::path& store_path, const std::string& text,
                  std::string* problem);

}  // namespace tickets
