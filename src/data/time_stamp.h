#pragma once

#include <string>

namespace data {

// The local time now as "YYYYMMDD-HHMMSS", for names of files kept beside the store (backups,
// damaged copies) that sort by when they were made.
std::string TimeStamp();

}  // namespace data
