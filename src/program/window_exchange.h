#pragma once

#include <filesystem>
#include <memory>

#include "app/application.h"
#include "exchange/import_plan.h"
#include "program/actions/outcome.h"

namespace program {

// Import and export from the main window, each step in a dialog: the file chooser, the dry
// run's summary with "Import" and "Cancel", and the result or the errors. The folder last used
// is kept for the next chooser of the run.
class WindowExchange {
 public:
  void ImportDraws(app::Application& app);
  // The import of a file already chosen, as a file dropped on the window starts it.
  void ImportFile(app::Application& app, const std::filesystem::path& file);
  void ExportDraws(app::Application& app);

 private:
  void RunImport(app::Application& app, const std::filesystem::path& file,
                 exchange::DifferingDays differing);
  void ShowImportRefusal(app::Application& app, const std::filesystem::path& file,
                         const actions::Outcome& outcome);
  void WriteExport(app::Application& app, const std::filesystem::path& file);
  std::filesystem::path StartFolder() const;

  std::filesystem::path last_folder_;
};

}  // namespace program
