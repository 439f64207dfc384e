/*
 * Turns the outcome of loading the store file into draws or an error, with only an absent file
 * falling back to the shipped draws.
 */
#include "exchange/current_store.h"

#include "data/store_file.h"

namespace exchange {

std::optional<data::DrawStore> ReadCurrentStore(const std::filesystem::path& path,
                                                std::string* error) {
  data::LoadOutcome outcome = data::LoadStoreFile(path);
  switch (outcome.kind) {
    case data::LoadOutcome::Kind::kLoaded:
      return std::move(outcome.store);
    case data::LoadOutcome::Kind::kAbsent:
      return data::DrawStore::Shipped();
    // Both share the error return below.
    case data::LoadOutcome::Kind::kDamaged:
    case data::LoadOutcome::Kind::kUnreadable:
      break;
  }
  *error = outcome.message;
  return std::nullopt;
}

}  // namespace exchange
