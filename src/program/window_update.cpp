/*
 * Asks for a results address, fetches the file as background work and passes its bytes to the
 * import, or says why nothing was imported. UpdateResults opens the address dialog; its Fetch
 * button builds a FetchJob and calls StartFetch, which puts up the progress box and starts the
 * work. The work posts its progress to the event loop, and at the end FetchDone closes the box and
 * calls ImportFetched. The work's lambdas share the job through a shared_ptr but hold app,
 * exchange and the box by reference, so these have to outlive the fetch.
 */
#include "program/window_update.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/message_box.h"
#include "data/grouped_number.h"
#include "data/results_source.h"
#include "fetch/url_fetch.h"
#include "platform/ui/dialog.h"

namespace program {
namespace {

using platform::DialogControlKind;
using platform::DialogEvent;

// Also what ShowCommandHelp is given for the Help button, so a new wording changes more than the
// titles.
constexpr char kCaption[] = "Update Results";
constexpr char kNothingImported[] = "Nothing was imported: the store is as it was.";
constexpr int kFetchButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 3;
constexpr int kAddressField = 200;
constexpr int kLineText = 201;
// Dialog units.
constexpr int kWidth = 280;
constexpr int kMargin = 8;
// How often the box says how much has come.
constexpr auto kProgressEvery = std::chrono::milliseconds(100);

// A fetch under way, shared by the loop and the work.
struct FetchJob {
  // address and store are set before the work starts and stay as they are. cancelled is written by
  // the loop and read by the work, hence atomic. result is a plain member: the work fills it and
  // FetchDone reads it once the work has ended, so the loop must not touch it earlier.
  fetch::WebAddress address;
  std::filesystem::path store;
  std::atomic<bool> cancelled{false};
  fetch::FetchResult result;
};

void Tell(app::Application& app, const std::string& text) {
  if (platform::Window* main = app.desktop().main_window()) {
    app::ShowMessageBox(app.desktop(), *main, kCaption, text, kCaption);
  }
}

platform::DialogTemplate AddressTemplate() {
  platform::DialogTemplate box;
  box.name = "UPDATERESULTS";
  box.caption = kCaption;
  box.width = kWidth;
  box.height = 78;
  box.x = (319 - kWidth) / 2;
  box.y = 50;
  const int inner = kWidth - 2 * kMargin;
  box.controls.push_back({DialogControlKind::kText, -1,
                          "The address of your game's results, a CSV file:", kMargin, 6, inner, 8});
  box.controls.push_back({DialogControlKind::kEdit, kAddressField, "", kMargin, 17, inner, 12});
  box.controls.push_back({DialogControlKind::kText, kLineText, "", kMargin, 33, inner, 20});
  // The buttons start at 55, 115 and 175, each 50 wide with gaps of 10, which leaves 55 units free
  // on both sides of the row.
  box.controls.push_back(
      {DialogControlKind::kButton, kFetchButton, "Fetch", kWidth / 2 - 85, 58, 50, 14});
  box.controls.push_back(
      {DialogControlKind::kButton, kCancelButton, "Cancel", kWidth / 2 - 25, 58, 50, 14});
  box.controls.push_back({DialogControlKind::kButton, kHelpButton,
                          std::string(platform::kHelpButtonText), kWidth / 2 + 35, 58, 50, 14});
  return box;
}

platform::DialogTemplate ProgressTemplate() {
  platform::DialogTemplate box;
  box.name = "UPDATEPROGRESS";
  box.caption = kCaption;
  box.width = kWidth;
  box.height = 52;
  box.x = (319 - kWidth) / 2;
  box.y = 60;
  box.system_menu = false;
  box.controls.push_back(
      {DialogControlKind::kText, kLineText, "", kMargin, 6, kWidth - 2 * kMargin, 20});
  box.controls.push_back(
      {DialogControlKind::kButton, kCancelButton, "Cancel", kWidth / 2 - 25, 32, 50, 14});
  return box;
}

std::string ReceivedText(const fetch::WebAddress& address, std::int64_t received) {
  // Whole units of 1,024 bytes, rounded down: 1,536 bytes show as 1 KB, and up to 1,023 bytes the
  // text still says that the server is awaited.
  const std::int64_t kib = received >> 10;
  return "Fetching " + address.Shown() + "... " +
         (kib > 0 ? data::GroupedNumber(kib) + " KB so far"
                  : std::string("waiting for the server"));
}

// What the loop does once the fetch is over: the box goes, and the file goes to the import.
void FetchDone(app::Application& app, WindowExchange& exchange, platform::Dialog& box,
               const std::shared_ptr<FetchJob>& job) {
  app.desktop().Close(box);
  fetch::FetchResult& result = job->result;
  if (!result.ok) {
    Tell(app, (result.cancelled ? std::string("The fetch was cancelled.") : result.message + ".") +
                  "\n\n" + kNothingImported);
    return;
  }
  std::string error;
  // A failure here is told but does not end the update: the file has arrived, so the import goes
  // on.
  if (!data::RememberResultsSource(job->store, job->address.text, &error)) {
    Tell(app, "The address could not be kept for the next update: " + error);
  }
  exchange.ImportFetched(app, job->address.Shown(),
                         std::make_shared<const std::string>(std::move(result.body)));
}

void StartFetch(app::Application& app, WindowExchange& exchange, platform::Window& owner,
                const std::shared_ptr<FetchJob>& job) {
  platform::Desktop& desktop = app.desktop();
  platform::Dialog& box = desktop.ShowDialog(ProgressTemplate(), owner);
  box.SetText(kLineText, ReceivedText(job->address, 0));
  box.SetListener([job](platform::Dialog& shown, const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::kCancel ||
        (event.kind == DialogEvent::Kind::kButton && event.id == kCancelButton)) {
      // Cancel just raises the flag. The progress callback returns false at its next call, and
      // until the fetch has ended the box stays up with this text.
      job->cancelled = true;
      shown.SetText(kLineText, "Cancelling the fetch of " + job->address.Shown() + "...");
    }
    return false;  // the box goes when the fetch is over
  });
  platform::BackgroundWork& background = desktop.background_work();
  background.Start(
      [job, &app, &box, &background](const platform::PostToLoop& post) {
        fetch::FetchRequest request;
        request.address = job->address;
        // Set back by one interval so that the first call reports at once; after it, a call 40 ms
        // later is passed over and one 100 ms later reports again.
        auto last = std::chrono::steady_clock::now() - kProgressEvery;
        request.progress = [&](std::int64_t received, std::int64_t) {
          const auto now = std::chrono::steady_clock::now();
          if (now - last >= kProgressEvery && !job->cancelled) {
            last = now;
            post([job, &app, &box, received] {
              // This runs later on the loop, when the box may be closed already, so the comparison
              // comes before any use of it. A report that arrives while another dialog is active
              // is dropped.
              if (app.desktop().active_dialog() == &box) {
                box.SetText(kLineText, ReceivedText(job->address, received));
              }
            });
          }
          // False asks the fetch to stop, for the user's cancel as well as when the background
          // work itself is stopping.
          return !job->cancelled && !background.stopping();
        };
        job->result = fetch::FetchResultsFile(request);
      },
      [job, &app, &exchange, &box] { FetchDone(app, exchange, box, job); });
}

}  // namespace

void UpdateResults(app::Application& app, WindowExchange& exchange) {
  platform::Desktop& desktop = app.desktop();
  platform::Window* main = desktop.main_window();
  if (main == nullptr) return;
  const std::optional<std::filesystem::path>& store = app.store_path();
  if (!store) {
    Tell(app, "This run keeps its draws in memory only, so nothing can be updated.");
    return;
  }
  std::string error;
  const std::optional<std::string> kept = data::RememberedResultsSource(*store, &error);
  platform::Dialog& dialog = desktop.ShowDialog(AddressTemplate(), *main);
  dialog.SetEditText(kAddressField, kept.value_or(""));
  dialog.SetText(kLineText, error);
  dialog.SetFocusTo(kAddressField);
  // The listener runs after this function has returned, so it takes its own copy of the store's
  // path.
  dialog.SetListener(
      [&app, &exchange, main, path = *store](platform::Dialog& shown, const DialogEvent& event) {
        // True closes the dialog and false keeps it open. A button that is neither Cancel nor Help
        // counts as Fetch.
        if (event.kind == DialogEvent::Kind::kCancel) return true;
        if (event.kind != DialogEvent::Kind::kButton) return false;
        if (event.id == kCancelButton) return true;
        if (event.id == kHelpButton) {
          app::ShowCommandHelp(app.desktop(), *main, kCaption);
          return false;
        }
        std::string problem;
        std::optional<fetch::WebAddress> address =
            fetch::ReadWebAddress(shown.EditText(kAddressField), &problem);
        if (!address) {
          // Makes a sentence of the reason, with a capital and a full stop. The cast matters
          // because toupper is undefined for negative char values.
          problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
          shown.SetText(kLineText, problem + ".");
          return false;
        }
        auto job = std::make_shared<FetchJob>();
        job->address = std::move(*address);
        job->store = path;
        StartFetch(app, exchange, *main, job);
        return true;
      });
}

}  // namespace program
