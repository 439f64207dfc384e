#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace data {

// The web address of a game's results that a store's updates fetch, kept beside the store as
// "<store>.source". It is kept whole, query and all, since the server may need it; the data
// folder is the user's own, and messages and the change log never show more than the address's
// scheme, host and path.
std::filesystem::path ResultsSourcePath(const std::filesystem::path& store);

// Keeps `address` for the store, by the one write rule; false with the reason in `error`.
bool RememberResultsSource(const std::filesystem::path& store, const std::string& address,
                           std::string* error);

// The address kept for the store; nothing when none is kept (then `error` stays empty) or when
// it cannot be read (then `error` says why).
std::optional<std::string> RememberedResultsSource(const std::filesystem::path& store,
                                                   std::string* error);

}  // namespace data
