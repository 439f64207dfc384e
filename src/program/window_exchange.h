#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/application.h"
#include "exchange/import_plan.h"
#include "program/actions/outcome.h"

namespace program {

// Import and export from the main window, each step in a dialog: the file chooser, the dry
// run's summary with "Import" and "Cancel", and the result or the errors. The folder last used
// is kept for the next chooser of the run.
// What an import reads: a file, or bytes fetched already and the name they go by.
struct ImportSource {
  std::filesystem::path file;
  std::shared_ptr<const std::string> bytes;
};

class WindowExchange {
 public:
  void ImportDraws(app::Application& app);
  // The import of a file already chosen, as a file dropped on the window starts it.
  void ImportFile(app::Application& app, const std::filesystem::path& file);
  // The import of a file fetched from the web, named by its address as messages show it.
  void ImportFetched(app::Application& app, const std::string& name,
                     std::shared_ptr<const std::string> bytes);
  void ExportDraws(app::Application& app);
  // Puts back the store as it was before the last import, and says which import it undid.
  void UndoLastImport(app::Application& app);

 private:
  void ImportFrom(app::Application& app, const ImportSource& source);
  void ShowPreview(app::Application& app, const ImportSource& source);
  void AskAboutDifferingDays(app::Application& app, const ImportSource& source,
                             const exchange::LayoutChoices& choices,
                             const actions::Outcome& dry_run);
  void RunImport(app::Application& app, const ImportSource& source,
                 exchange::DifferingDays differing, const exchange::LayoutChoices& choices = {});
  void ShowImportRefusal(app::Application& app, const ImportSource& source,
                         const actions::Outcome& outcome);
  void WriteExport(app::Application& app, const std::filesystem::path& file);
  std::filesystem::path StartFolder() const;

  std::filesystem::path last_folder_;
};

}  // namespace program
