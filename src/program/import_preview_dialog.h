#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "exchange/import_preview.h"
#include "platform/ui/desktop.h"

namespace program {

// The file an import's preview is of: its name as the user knows it, and its bytes.
struct PreviewSource {
  std::filesystem::path file;
  std::shared_ptr<const std::string> bytes;
  std::filesystem::path store;
};

// The preview's choices once Import was pressed on a file that reads, with the dry run they gave.
using PreviewChosen =
    std::function<void(const exchange::LayoutChoices&, const exchange::ImportPreview&)>;
// Import pressed on a file that does not read with the choices made, for the usual refusal.
using PreviewRefused = std::function<void(const exchange::LayoutChoices&)>;

// The import's dry run with the file's first rows as a table, each column under a button naming
// its role (pressed: one of the draw's numbers; a click or Space toggles it), the table scrolled
// sideways by < and >; lists for the day's column, the draw's columns, the order of day and month
// and the delimiter; the summary, which follows each change at once; Import (the default
// button), Cancel and Help. `first` is the preview without choices, or with the ones remembered.
void ShowImportPreview(platform::Desktop& desktop, platform::Window& owner, PreviewSource source,
                       exchange::LayoutChoices choices, exchange::ImportPreview first,
                       PreviewChosen chosen, PreviewRefused refused);

// The preview of `source` with `choices`, as the dialog shows it.
exchange::ImportPreview PreviewOf(const PreviewSource& source,
                                  const exchange::LayoutChoices& choices);

}  // namespace program
