#include "program/window_exchange.h"

#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/message_box.h"
#include "data/grouped_number.h"
#include "data/user_file.h"
#include "exchange/draw_file_reader.h"
#include "exchange/remembered_choices.h"
#include "pages/chance_words.h"
#include "platform/ui/file_chooser.h"
#include "program/actions/action_table.h"
#include "program/import_preview_dialog.h"
#include "program/user_folders.h"

namespace program {
namespace {

namespace fs = std::filesystem;

constexpr char kImportCaption[] = "Import Draws";
constexpr char kExportCaption[] = "Export Draws";
constexpr char kUndoCaption[] = "Undo Last Import";
constexpr char kErrorsFileName[] = "import-errors.txt";
constexpr char kUseTheFiles[] = "Use the File's Numbers";
constexpr char kKeepMine[] = "Keep Mine";
// The errors a message box lists before it counts the rest.
constexpr int kErrorsShown = 5;

// Every box of a command has the command's help behind its Help button: the caption names both.
void Tell(app::Application& app, const std::string& caption, const std::string& text) {
  platform::Desktop& desktop = app.desktop();
  if (platform::Window* main = desktop.main_window()) {
    app::ShowMessageBox(desktop, *main, caption, text, caption);
  }
}

void HelpOver(app::Application& app, std::string_view topic) {
  if (platform::Window* main = app.desktop().main_window()) {
    app::ShowCommandHelp(app.desktop(), *main, topic);
  }
}

// Each line a paragraph of its own, as a message box shows them.
std::string Paragraphs(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!line.empty()) text += line + "\n\n";
  }
  return text;
}

// The whole list, as the command line prints it, for the file a long list goes to.
std::string ListText(const actions::Outcome& outcome) {
  std::string text;
  for (const std::string& line : outcome.errors) text += line + "\n";
  if (!outcome.closing.empty()) text += outcome.closing + "\n";
  return text;
}

actions::StorePlace PlaceOf(const app::Application& app) {
  return actions::StorePlace{.file = app.store_path(), .named = false, .in_memory = &app.store()};
}

actions::Outcome Import(const app::Application& app, const ImportSource& source,
                        exchange::DifferingDays differing, bool dry_run,
                        const exchange::LayoutChoices& choices = {}) {
  actions::ImportRequest request;
  request.file = source.file;
  request.bytes = source.bytes;
  request.differing = differing;
  request.dry_run = dry_run;
  request.choices = choices;
  return actions::RunAction(request, PlaceOf(app));
}

}  // namespace

// Until a chooser has reported a folder, the home folder is the start.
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
       .name = "",
       .help = [&app] { HelpOver(app, kImportCaption); }},
      [this, &app](const fs::path& file) { ImportFile(app, file); },
      [this](const fs::path& folder) { last_folder_ = folder; });
}

void WindowExchange::ImportFile(app::Application& app, const fs::path& file) {
  ImportFrom(app, ImportSource{file, nullptr});
}

void WindowExchange::ImportFetched(app::Application& app, const std::string& name,
                                   std::shared_ptr<const std::string> bytes) {
  ImportFrom(app, ImportSource{name, std::move(bytes)});
}

void WindowExchange::ImportFrom(app::Application& app, const ImportSource& source) {
  ImportSource read = source;
  if (!read.bytes && app.store_path()) {
    std::string why;
    if (std::optional<std::string> bytes = exchange::ReadBoundedFile(source.file, &why)) {
      read.bytes = std::make_shared<const std::string>(std::move(*bytes));
    }
  }
  if (read.bytes && app.store_path()) {
    ShowPreview(app, read);
    return;
  }
  const actions::Outcome dry_run =
      Import(app, source, exchange::DifferingDays::kAsk, /*dry_run=*/true);
  if (!dry_run.done) {
    ShowImportRefusal(app, source, dry_run);
    return;
  }
  AskAboutDifferingDays(app, source, {}, dry_run);
}

// The preview, with the choices kept for files of the same column names where there are some.
void WindowExchange::ShowPreview(app::Application& app, const ImportSource& source) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  const PreviewSource shown{source.file, source.bytes, *app.store_path()};
  exchange::LayoutChoices choices;
  exchange::ImportPreview preview = PreviewOf(shown, choices);
  if (const std::optional<exchange::LayoutChoices> kept =
          exchange::RememberedChoices(shown.store, preview.table.names)) {
    choices = *kept;
    preview = PreviewOf(shown, choices);
  }
  if (!preview.Shown()) {
    ShowImportRefusal(
        app, source, Import(app, source, exchange::DifferingDays::kAsk, /*dry_run=*/true, choices));
    return;
  }
  ShowImportPreview(
      app.desktop(), *main, shown, choices, std::move(preview),
      [this, &app, source, store = shown.store](const exchange::LayoutChoices& chosen,
                                                const exchange::ImportPreview& last) {
        // Choices that could not be kept are asked again for the next file: nothing is lost.
        std::string error;
        if (chosen.Any()) exchange::RememberChoices(store, last.table.names, chosen, &error);
        if (last.dry_run.differing_days == 0) {
          RunImport(app, source, exchange::DifferingDays::kRefuse, chosen);
          return;
        }
        AskAboutDifferingDays(
            app, source, chosen,
            Import(app, source, exchange::DifferingDays::kAsk, /*dry_run=*/true, chosen));
      },
      [this, &app, source](const exchange::LayoutChoices& chosen) {
        ShowImportRefusal(
            app, source,
            Import(app, source, exchange::DifferingDays::kAsk, /*dry_run=*/true, chosen));
      });
}

// Without a preview, the dry run's question; after one, the question of the days that differ.
// One question settles every day that differs, and the rest of the file goes in either way.
void WindowExchange::AskAboutDifferingDays(app::Application& app, const ImportSource& source,
                                           const exchange::LayoutChoices& choices,
                                           const actions::Outcome& dry_run) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  // The dry run's closing line is left out: the question asks whether to write.
  if (dry_run.differing_days == 0) {
    app::ShowQuestionBox(
        app.desktop(), *main, kImportCaption, Paragraphs(dry_run.summary) + "Import these draws?",
        {"Import", "Cancel"},
        [this, &app, source](int button) {
          if (button == 1) RunImport(app, source, exchange::DifferingDays::kRefuse);
        },
        kImportCaption);
    return;
  }
  app::ShowQuestionBox(
      app.desktop(), *main, kImportCaption,
      Paragraphs(dry_run.summary) + (dry_run.differing_days == 1
                                         ? "For the day that differs, use the file's numbers or "
                                           "keep yours?"
                                         : "For the days that differ, use the file's numbers or "
                                           "keep yours?"),
      {kUseTheFiles, kKeepMine, "Cancel"},
      [this, &app, source, choices](int button) {
        if (button == 1) RunImport(app, source, exchange::DifferingDays::kTakeTheFiles, choices);
        if (button == 2) RunImport(app, source, exchange::DifferingDays::kKeepMine, choices);
      },
      kImportCaption);
}

void WindowExchange::RunImport(app::Application& app, const ImportSource& source,
                               exchange::DifferingDays differing,
                               const exchange::LayoutChoices& choices) {
  const actions::Outcome outcome = Import(app, source, differing, /*dry_run=*/false, choices);
  if (!outcome.done) {
    ShowImportRefusal(app, source, outcome);
    return;
  }
  std::string warning;
  app.ReloadStore(&warning);
  Tell(app, kImportCaption, Paragraphs(outcome.summary) + warning);
}

// The program's own refusal as it stands; a file's errors as the first of them and the count of
// the rest, the whole list going to a file in the cache folder, which the box names, so that a
// long list stays readable.
void WindowExchange::ShowImportRefusal(app::Application& app, const ImportSource& source,
                                       const actions::Outcome& outcome) {
  if (!outcome.problem.empty()) {
    Tell(app, kImportCaption, outcome.problem);
    return;
  }
  std::vector<std::string> lines;
  for (const std::string& line : outcome.errors) {
    if (!line.empty()) lines.push_back(line);
  }
  // The box's first line says what became of the store, in place of the list's closing line.
  std::string text = "Nothing was imported from " + source.file.filename().string() +
                     ": the store is as it was.\n\n";
  const int shown = std::min<int>(kErrorsShown, static_cast<int>(lines.size()));
  for (int i = 0; i < shown; ++i) text += lines[static_cast<std::size_t>(i)] + "\n\n";
  if (static_cast<int>(lines.size()) > shown) {
    const std::size_t rest = lines.size() - static_cast<std::size_t>(shown);
    text += "... and " + data::GroupedNumber(rest) +
            (rest == 1 ? " more line.\n\n" : " more lines.\n\n");
  }
  // A list the box shows whole (an empty or a binary file's one line) needs no file of its own.
  if (static_cast<int>(lines.size()) <= shown) {
    Tell(app, kImportCaption, text);
    return;
  }
  const fs::path folder = CacheFolder();
  std::error_code made;
  if (!folder.empty()) fs::create_directories(folder, made);
  std::string error;
  const fs::path list = folder / kErrorsFileName;
  if (!folder.empty() && data::WriteUserFile(list, ListText(outcome), &error)) {
    text += "The whole list is in " + list.string() + ".";
  } else if (!folder.empty()) {
    text += "The whole list could not be kept: " + error;
  }
  Tell(app, kImportCaption, text);
}

void WindowExchange::UndoLastImport(app::Application& app) {
  const actions::Outcome outcome = actions::RunAction(actions::UndoImportRequest{}, PlaceOf(app));
  std::string warning;
  if (outcome.done) app.ReloadStore(&warning);
  Tell(app, kUndoCaption,
       (outcome.done ? Paragraphs(outcome.summary) : outcome.problem) +
           (warning.empty() ? "" : "\n\n" + warning));
}

void WindowExchange::ExportDraws(app::Application& app) {
  platform::Window* main = app.desktop().main_window();
  if (main == nullptr) return;
  platform::ShowFileChooser(
      app.desktop(), *main,
      {.mode = platform::FileChooserOptions::Mode::kSave,
       .caption = kExportCaption,
       .folder = StartFolder(),
       .name = "draws.csv",
       .help = [&app] { HelpOver(app, kExportCaption); }},
      [this, &app](const fs::path& file) {
        std::error_code error;
        platform::Window* owner = app.desktop().main_window();
        if (!fs::exists(file, error) || owner == nullptr) {
          WriteExport(app, file);
          return;
        }
        app::ShowQuestionBox(
            app.desktop(), *owner, kExportCaption, file.string() + " already exists. Replace it?",
            {"Replace", "Cancel"},
            [this, &app, file](int button) {
              if (button == 1) WriteExport(app, file);
            },
            kExportCaption);
      },
      [this](const fs::path& folder) { last_folder_ = folder; });
}

void WindowExchange::WriteExport(app::Application& app, const fs::path& file) {
  const actions::Outcome outcome = actions::RunAction(
      actions::ExportRequest{.format = exchange::ExportFormat::kCsv, .file = file}, PlaceOf(app));
  if (!outcome.done) {
    Tell(app, kExportCaption, "The draws were not exported: " + outcome.problem);
    return;
  }
  Tell(app, kExportCaption,
       "Wrote " + report::DrawsText(app.store().total_draws()) + " to " + file.string() + ".");
}

}  // namespace program
