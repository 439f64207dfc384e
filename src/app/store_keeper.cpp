#include "app/store_keeper.h"

#include "data/store_file.h"

namespace app {

StoreKeeper::StoreKeeper(std::optional<std::filesystem::path> path) : path_(std::move(path)) {}

data::DrawStore StoreKeeper::LoadAtStart(std::string* warning) {
  if (!path_) return data::DrawStore::Shipped();
  data::LoadOutcome outcome = data::LoadStoreFile(*path_);
  switch (outcome.kind) {
    case data::LoadOutcome::Kind::kLoaded:
      return std::move(*outcome.store);
    case data::LoadOutcome::Kind::kAbsent:
      break;
    case data::LoadOutcome::Kind::kDamaged: {
      damaged_file_in_place_ = true;
      std::string moved_error;
      auto moved = data::MoveAsideDamaged(*path_, &moved_error);
      if (moved) {
        damaged_file_in_place_ = false;
        *warning = outcome.message + "\n\nThe damaged file was kept as " + moved->string() +
                   ". The program runs on the draws it was shipped with.";
      } else {
        *warning = outcome.message + "\n\nThe program runs on the draws it was shipped with. " +
                   moved_error;
      }
      break;
    }
  }
  return data::DrawStore::Shipped();
}

bool StoreKeeper::Save(const data::DrawStore& store, std::string* error) {
  if (!path_) return true;
  if (damaged_file_in_place_) {
    // The move aside failed at start; try again, and never write over the damaged file.
    if (!data::MoveAsideDamaged(*path_, error)) return false;
    damaged_file_in_place_ = false;
  }
  return data::SaveStoreFile(*path_, store, error);
}

bool StoreKeeper::FileHolds(const data::DrawStore& store) const {
  if (!path_) return false;
  data::LoadOutcome outcome = data::LoadStoreFile(*path_);
  return outcome.kind == data::LoadOutcome::Kind::kLoaded &&
         outcome.store->ToImage() == store.ToImage();
}

}  // namespace app
