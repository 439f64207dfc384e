/*
 * Builds the Open and Save dialog from a template and answers its events until a path is accepted
 * or the user cancels. Selections, OK and filter changes all arrive at one listener, which shows
 * another folder, refuses with a message, or hands the path to the caller's callback. The list's
 * lines and the stored entries are rebuilt together, so a line's index finds its entry. The
 * listener's shared pointer keeps that state alive between events.
 */
#include "platform/ui/file_chooser.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/dialog.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kNameField = 100;
constexpr int kFolderText = 101;
constexpr int kEntryList = 102;
constexpr int kFilterList = 103;
constexpr int kProblemText = 104;

// Dialog units: 2 pixels each.
constexpr int kWidth = 290;
constexpr int kFolderWidth = 274;

constexpr int kHelpButton = 3;

DialogTemplate ChooserTemplate(const std::string& caption, bool help) {
  using Kind = DialogControlKind;
  DialogTemplate dialog;
  dialog.name = "FILE_CHOOSER";
  dialog.caption = caption;
  dialog.x = (319 - kWidth) / 2;
  dialog.y = 8;
  dialog.width = kWidth;
  dialog.height = 184;
  // Tab follows this order: name field, entry list, filter list, OK, Cancel, then Help when it is
  // added.
  dialog.controls = {
      {Kind::kText, -1, "File name:", 8, 6, 80, 8},
      {Kind::kEdit, kNameField, "", 8, 15, kFolderWidth, 11},
      {Kind::kText, kFolderText, "", 8, 30, kFolderWidth, 8},
      {Kind::kList, kEntryList, "", 8, 40, 180, 105},
      {Kind::kText, -1, "Files shown:", 196, 40, 86, 8},
      {Kind::kList, kFilterList, "", 196, 49, 86, 17},
      {Kind::kButton, kOkButton, "OK", 196, 113, 86, 14},
      {Kind::kButton, kCancelButton, "Cancel", 196, 131, 86, 14},
      {Kind::kText, kProblemText, "", 8, 150, kFolderWidth, 32},
  };
  // Help ends at 95 + 14 = 109, which leaves 4 units above OK at 113.
  if (help) {
    dialog.controls.push_back(
        {Kind::kButton, kHelpButton, std::string(kHelpButtonText), 196, 95, 86, 14});
  }
  return dialog;
}

fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  // A relative HOME is ignored like an unset one, so the result is absolute.
  return home != nullptr && fs::path(home).is_absolute() ? fs::path(home) : fs::path("/");
}

bool IsFolder(const fs::path& path) {
  // The error_code overload does not throw; a path that is missing or cannot be examined counts as
  // no folder.
  std::error_code error;
  return fs::is_directory(path, error);
}

// What the dialog shows and where it stands; shared by its listener for its whole life.
class FileChooser {
 public:
  FileChooser(FileChooserOptions options, std::function<void(const fs::path&)> chosen,
              std::function<void(const fs::path&)> folder_used)
      : options_(std::move(options)),
        chosen_(std::move(chosen)),
        folder_used_(std::move(folder_used)) {
    folder_ = IsFolder(options_.folder) ? options_.folder : HomeFolder();
  }

  const std::string& caption() const { return options_.caption; }
  bool has_help() const { return static_cast<bool>(options_.help); }

  void Fill(Dialog& dialog) {
    dialog.SetEditText(kNameField, options_.name);
    dialog.SetListItems(kFilterList, {options_.extension_label, "All files"}, 0);
    ShowFolder(dialog, folder_);
  }

  // Returns whether the dialog closes. The old problem text is cleared first, so a message set
  // while handling this event stays visible.
  bool Answer(Dialog& dialog, const DialogEvent& event) {
    dialog.SetText(kProblemText, "");
    switch (event.kind) {
      case DialogEvent::Kind::kCancel:
        return true;
      case DialogEvent::Kind::kButton:
        if (event.id == kHelpButton) {
          // Never an empty function here, because the button exists only when has_help() is true.
          options_.help();
          return false;
        }
        return event.id == kCancelButton || TakeTypedName(dialog);
      case DialogEvent::Kind::kListSelect:
      case DialogEvent::Kind::kListChoose:
        if (event.id == kFilterList) {
          all_files_ = dialog.ListSelection(kFilterList) == 1;
          ShowFolder(dialog, folder_);
          return false;
        }
        return EntryPicked(dialog, event.kind == DialogEvent::Kind::kListChoose);
    }
    return false;
  }

 private:
  struct Entry {
    std::string name;
    bool folder = false;
  };

  bool Shown(const fs::directory_entry& entry) const {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') return false;
    // Folders pass whatever the filter is, so the user can still walk through them.
    if (entry.is_directory(error)) return true;
    // Case is ignored: with ".csv", both "a.csv" and "A.CSV" are shown.
    return all_files_ ||
           AsciiLowered(entry.path().extension().string()) == AsciiLowered(options_.extension);
  }

  // Reads the whole folder before changing any state, so a failed read leaves folder_, entries_
  // and the list as they were.
  void ShowFolder(Dialog& dialog, const fs::path& folder) {
    std::error_code error;
    std::vector<Entry> folders;
    std::vector<Entry> files;
    // A folder that denies permission yields no entries and no error, so it shows as empty; other
    // failures end the loop with `error` set.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
      if (!Shown(*it)) continue;
      // Separate from `error`, which the loop tests: one entry whose type cannot be read must not
      // end the listing. Such an entry goes among the files.
      std::error_code kind;
      (it->is_directory(kind) ? folders : files)
          .push_back(Entry{it->path().filename().string(), it->is_directory(kind)});
    }
    if (error) {
      dialog.SetText(kProblemText,
                     "The folder " + folder.string() + " cannot be read: " + error.message() + ".");
      return;
    }
    folder_ = folder;
    if (folder_used_) folder_used_(folder_);
    const auto by_name = [](const Entry& a, const Entry& b) {
      return AsciiLowered(a.name) < AsciiLowered(b.name);
    };
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    entries_.clear();
    // The root is its own parent, so "/" gets no ".." line while "/home" does.
    if (folder_.has_parent_path() && folder_.parent_path() != folder_) {
      entries_.push_back(Entry{"..", true});
    }
    entries_.insert(entries_.end(), folders.begin(), folders.end());
    entries_.insert(entries_.end(), files.begin(), files.end());
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
      // The brackets are for display only; entries_ keeps the plain name that paths are built
      // from.
      lines.push_back(entry.folder ? "[" + entry.name + "]" : entry.name);
    }
    dialog.SetListItems(kEntryList, std::move(lines), -1);
    dialog.SetText(kFolderText, FolderLine(folder_));
  }

  // The folder's path as one line: its end, when all of it does not fit.
  static std::string FolderLine(const fs::path& folder) {
    const Font& font = SystemFont();
    // 274 units of 2 pixels give 548 pixels.
    const int room = kFolderWidth * kDialogUnitPixels;
    std::string line = "Folder: " + folder.string();
    if (font.TextWidth(line) <= room) return line;
    std::string tail = folder.string();
    while (!tail.empty() && font.TextWidth("Folder: ..." + tail) > room) tail.erase(0, 1);
    return "Folder: ..." + tail;
  }

  bool EntryPicked(Dialog& dialog, bool chosen) {
    const int index = dialog.ListSelection(kEntryList);
    // The selection is -1 when no line is selected, as after each folder change; nothing happens
    // then.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
    const Entry entry = entries_[static_cast<std::size_t>(index)];
    // Selecting a file only copies its name into the field; choosing it also tries to accept it. A
    // folder opens only when chosen, and the dialog stays open.
    if (!entry.folder) {
      dialog.SetEditText(kNameField, entry.name);
      return chosen && Accept(dialog, folder_ / entry.name);
    }
    if (chosen) {
      ShowFolder(dialog, entry.name == ".." ? folder_.parent_path() : folder_ / entry.name);
    }
    return false;
  }

  // OK, or Enter in the field: a folder typed opens it, a file is the one chosen.
  bool TakeTypedName(Dialog& dialog) {
    const std::string typed = dialog.EditText(kNameField);
    // With an empty field, OK acts on the selected line as if it had been chosen.
    if (typed.empty()) return EntryPicked(dialog, true);
    fs::path path = typed;
    if (typed == "~" || typed.starts_with("~/")) {
      // For "~" alone the min gives 1 and an empty rest, since substr(2) would throw on a string
      // of one character; "~/a" leaves "a".
      path = HomeFolder() / typed.substr(std::min<std::size_t>(2, typed.size()));
    }
    if (path.is_relative()) path = folder_ / path;
    // Resolves "." and ".." by text alone: "../b.csv" typed in /home/u becomes /home/b.csv.
    path = path.lexically_normal();
    if (IsFolder(path)) {
      dialog.SetEditText(kNameField, "");
      ShowFolder(dialog, path);
      return false;
    }
    return Accept(dialog, path);
  }

  // Says why the name cannot be taken, and leaves it selected in the field, so that what is
  // typed next replaces it rather than lengthening it.
  static bool Refuse(Dialog& dialog, std::string problem) {
    dialog.SetText(kProblemText, std::move(problem));
    // Setting the field to its own text is what selects it.
    dialog.SetEditText(kNameField, dialog.EditText(kNameField));
    dialog.SetFocusTo(kNameField);
    return false;
  }

  // Opening needs an existing regular file; saving needs only an existing parent folder. Returns
  // false after a refusal, which keeps the dialog open.
  bool Accept(Dialog& dialog, fs::path path) {
    std::error_code error;
    if (options_.mode == FileChooserOptions::Mode::kOpen) {
      if (!fs::is_regular_file(path, error)) {
        return Refuse(dialog, fs::exists(path, error) ? path.string() + " is not a file."
                                                      : "There is no file " + path.string() + ".");
      }
    } else {
      if (!IsFolder(path.parent_path())) {
        return Refuse(dialog, "The folder " + path.parent_path().string() + " does not exist.");
      }
      // "report" becomes "report.csv" with the default extension; "report.txt" stays, and so does
      // any name under "All files".
      if (!all_files_ && path.extension().empty()) path += options_.extension;
    }
    // Reported here too, because a typed path may lie outside the folder shown.
    if (folder_used_) folder_used_(path.parent_path());
    chosen_(path);
    return true;
  }

  FileChooserOptions options_;
  std::function<void(const fs::path&)> chosen_;
  std::function<void(const fs::path&)> folder_used_;
  fs::path folder_;
  bool all_files_ = false;
  // In the list's line order: "..", folders, then files.
  std::vector<Entry> entries_;
};

}  // namespace

void ShowFileChooser(Desktop& desktop, Window& owner, FileChooserOptions options,
                     std::function<void(const fs::path&)> chosen,
                     std::function<void(const fs::path&)> folder_used) {
  auto chooser =
      std::make_shared<FileChooser>(std::move(options), std::move(chosen), std::move(folder_used));
  Dialog& dialog =
      desktop.ShowDialog(ChooserTemplate(chooser->caption(), chooser->has_help()), owner);
  // Shows the starting folder, so folder_used can already run during this call.
  chooser->Fill(dialog);
  dialog.SetListener(
      [chooser](Dialog& shown, const DialogEvent& event) { return chooser->Answer(shown, event); });
}

}  // namespace platform
