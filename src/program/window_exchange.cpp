#include "program/window_exchange.h"

#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "data/user_file.h"
#include "exchange/draw_export.h"
#include "exchange/draw_import.h"
#include "platform/ui/file_chooser.h"
#include "program/user_folders.h"

namespace program {
namespace {

namespace fs = std::filesystem;

constexpr char kImportCaption[] = "Import Draws";
constexpr char kExportCaption[] = "Export Draws";
constexpr char kErrorsFileName[] = "import-errors.txt";
constexpr char kUseTheFiles[] = "Use the File's Numbers";
constexpr char kKeepMine[] = "Keep Mine";
// The errors a message box lists before it counts the rest.
constexpr int kErrorsShown = 5;
// The closing line of a refused import's list when the store was left alone.
constexpr char kNothingImported[] = "Nothing was imported: the store is as it was.";

void Tell(app::Application& app, const std::string& caption, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, caption, text);
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Each line a paragraph of its own, as a message box shows them.
std::string Paragraphs(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n\n";
  return text;
}

// The dry run's summary without its last line, which says only that nothing was written: the
// question below it asks whether to write.
std::string WithoutDryRunLine(const std::string& summary) {
  std::vector<std::string> lines = Lines(summary);
  if (!lines.empty() && lines.back().starts_with("Dry run")) lines.pop_back();
  return Paragraphs(lines);
}

exchange::ImportRequest Request(const fs::path& file, const fs::path& store,
                                exchange::DifferingDays differing, bool dry_run) {
  return exchange::ImportRequest{
      .file = file, .store = store, .choices = {}, .differing = differing, .dry_run = dry_run};
}

}  // namespace

fs::path WindowExchange::StartFolder() const {
  return last_folder_.empty() ? HomeFolder() : last_folder_;
}

void WindowExchange::ImportDraws(app::Application& app) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  platform::ShowFileChooser(
      app.desktop(), *main,
      {.mode = platform::FileChooserOptions::Mode::kOpen,
       .caption = kImportCaption,
       .folder = StartFolder(),
       .name = ""},
      [this, &app](const fs::path& file) { ImportFile(app, file); },
      [this](const fs::path& folder) { last_folder_ = folder; });
}

void WindowExchange::ImportFile(app::Application& app, const fs::path& file) {
  const std::optional<fs::path>& store = app.store_path();
  if (!store) {
    Tell(app, kImportCaption, "This run keeps no store file, so nothing can be imported.");
    return;
  }
  const exchange::ImportResult dry_run =
      exchange::ImportDraws(Request(file, *store, exchange::DifferingDays::kAsk, true));
  if (!dry_run.ok) {
    ShowImportErrors(app, file, dry_run.errors);
    return;
  }
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  if (dry_run.differing_days == 0) {
    app::ShowQuestionBox(app.desktop(), *main, kImportCaption,
                         WithoutDryRunLine(dry_run.summary) + "Import these draws?",
                         {"Import", "Cancel"}, [this, &app, file](int button) {
                           if (button == 1) RunImport(app, file, exchange::DifferingDays::kRefuse);
                         });
    return;
  }
  // One question settles every day that differs, and the rest of the file goes in either way.
  app::ShowQuestionBox(
      app.desktop(), *main, kImportCaption,
      WithoutDryRunLine(dry_run.summary) +
          (dry_run.differing_days == 1 ? "For the day that differs, use the file's numbers or "
                                         "keep yours?"
                                       : "For the days that differ, use the file's numbers or "
                                         "keep yours?"),
      {kUseTheFiles, kKeepMine, "Cancel"}, [this, &app, file](int button) {
        if (button == 1) RunImport(app, file, exchange::DifferingDays::kTakeTheFiles);
        if (button == 2) RunImport(app, file, exchange::DifferingDays::kKeepMine);
      });
}

void WindowExchange::RunImport(app::Application& app, const fs::path& file,
                               exchange::DifferingDays differing) {
  const exchange::ImportResult result =
      exchange::ImportDraws(Request(file, *app.store_path(), differing, false));
  if (!result.ok) {
    ShowImportErrors(app, file, result.errors);
    return;
  }
  std::string warning;
  app.ReloadStore(&warning);
  Tell(app, kImportCaption, Paragraphs(Lines(result.summary)) + warning);
}

// The first errors and the count of the rest; the whole list goes to a file in the cache
// folder, which the box names, so that a long list stays readable.
void WindowExchange::ShowImportErrors(app::Application& app, const fs::path& file,
                                      const std::string& errors) {
  std::vector<std::string> lines = Lines(errors);
  // The box's first line says that nothing was imported; the list's own closing line would say
  // it again and be counted as one more error.
  if (!lines.empty() && lines.back() == kNothingImported) lines.pop_back();
  std::string text =
      "Nothing was imported from " + file.filename().string() + ": the store is as it was.\n\n";
  const int shown = std::min<int>(kErrorsShown, static_cast<int>(lines.size()));
  for (int i = 0; i < shown; ++i) text += lines[static_cast<std::size_t>(i)] + "\n\n";
  if (static_cast<int>(lines.size()) > shown) {
    const std::size_t rest = lines.size() - static_cast<std::size_t>(shown);
    text +=
        "... and " + std::to_string(rest) + (rest == 1 ? " more line.\n\n" : " more lines.\n\n");
  }
  const fs::path folder = CacheFolder();
  std::error_code made;
  if (!folder.empty()) fs::create_directories(folder, made);
  std::string error;
  const fs::path list = folder / kErrorsFileName;
  if (!folder.empty() && data::WriteUserFile(list, errors, &error)) {
    text += "The whole list is in " + list.string() + ".";
  } else if (!folder.empty()) {
    text += "The whole list could not be kept: " + error;
  }
  Tell(app, kImportCaption, text);
}

void WindowExchange::ExportDraws(app::Application& app) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  platform::ShowFileChooser(
      app.desktop(), *main,
      {.mode = platform::FileChooserOptions::Mode::kSave,
       .caption = kExportCaption,
       .folder = StartFolder(),
       .name = "draws.csv"},
      [this, &app](const fs::path& file) {
        std::error_code error;
        platform::Window* owner = app.desktop().main_window();
        if (!fs::exists(file, error) || owner == nullptr) {
          WriteExport(app, file);
          return;
        }
        app::ShowQuestionBox(app.desktop(), *owner, kExportCaption,
                             file.string() + " already exists. Replace it?", {"Replace", "Cancel"},
                             [this, &app, file](int button) {
                               if (button == 1) WriteExport(app, file);
                             });
      },
      [this](const fs::path& folder) { last_folder_ = folder; });
}

void WindowExchange::WriteExport(app::Application& app, const fs::path& file) {
  std::string error;
  const std::string text = exchange::ExportDraws(app.store(), exchange::ExportFormat::kCsv);
  if (!data::WriteUserFile(file, text, &error)) {
    Tell(app, kExportCaption, "The draws were not exported: " + error);
    return;
  }
  const int draws = app.store().total_draws();
  Tell(app, kExportCaption,
       "Wrote " + std::to_string(draws) + (draws == 1 ? " draw" : " draws") + " to " +
           file.string() + ".");
}

}  // namespace program
