#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_recorder.h"
#include "platform/gfx/point.h"
#include "platform/ui/background_work.h"
#include "platform/ui/compositor.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/key.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/window.h"

namespace platform {

class Dialog;
struct DialogEvent;

// The stack of windows and everything between the host's input and the composed picture:
// hit-testing, focus, mouse capture, dragging by the caption, open menus, the modal dialog,
// the invalid rectangles and the paint pass. It routes input: the open menus (a MenuTracker)
// take the mouse and the keys first and return the item chosen, then the modal dialog, then the
// window in front; what is shown becomes layers through a DesktopScene for the compositor.
//
// A host feeds input events and, after each one, calls Update() and then Compose().
class Desktop {
 public:
  Desktop(int width, int height);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  int width() const { return framebuffer_.width(); }
  int height() const { return framebuffer_.height(); }

  // Creates the window with its buttons and shows it in front of the others with the focus;
  // its first paint erases the client area with light gray. The desktop owns the window until
  // it is closed. A window with a parent closes with it.
  Window& MakeWindow(std::unique_ptr<Window> window);

  // Shows a modal dialog from a template, owned by `owner`. It takes all input until it closes
  // (a button, Enter, Escape or Close on its system menu, as its listener decides); this
  // returns at once, with the dialog for its listener and its lists.
  Dialog& ShowDialog(const DialogTemplate& dialog, Window& owner);
  // The dialog that takes the input; null when none is open.
  const Dialog* active_dialog() const;
  // Closes `dialog` from outside its listener, as when work it showed the progress of is over;
  // nothing when it is no longer open.
  void Close(const Dialog& dialog);

  // Where work that must not hold up the event loop runs (a fetch): the host's, or at once, in
  // the event that starts it, when the host has none.
  BackgroundWork& background_work() {
    return background_work_ != nullptr ? *background_work_ : work_at_once_;
  }
  void set_background_work(BackgroundWork* work) { background_work_ = work; }

  // Icons that dialogs' icon controls show, by name (matched without regard to case). The
  // first one registered also stands for the program while it is minimised.
  void RegisterIcon(std::string_view name, Bitmap icon);
  const Bitmap* FindIcon(std::string_view name) const;

  // Back to front; closed windows are gone after Update().
  std::vector<Window*> windows() const;
  // The window in front (dialogs aside), leaving out windows already closed; null when none
  // is left.
  Window* front_window() const;
  // The window that holds the focus: the one made or clicked last, or the parent of one that
  // closed. Usually the front window.
  Window* focus_window() const;
  // The first window made; its destruction ends the program.
  Window* main_window() const { return main_; }

  // Routing: a menu-type command goes to the window that holds the focus and, while a window
  // returns false, on to its parent. Returns whether some window handled it.
  bool SendCommand(int id);

  // Input, in desktop coordinates.
  void MouseDown(Point at);
  void MouseUp(Point at);
  void MouseMove(Point at);
  // The right button pressed: over a window's client area, off its buttons, it reaches the
  // window; elsewhere it only closes open menus, as a click beside them does. A dialog in front
  // takes no right click.
  void RightMouseDown(Point at);
  void KeyDown(Key key);
  // Characters typed, as UTF-8; they go to the open dialog's text field. Returns whether one
  // took them.
  bool TypeText(std::string_view text);
  // The mouse wheel turned by `rows` (down for positive) over `at`: it scrolls a dialog's list.
  void Wheel(Point at, int rows);
  // A file dropped on the desktop from a file manager: it goes to the window that holds the
  // focus and, while a window returns false, on to its parent. Returns whether one took it.
  bool DropFile(const std::string& path);
  // A letter or digit typed where no text field takes it (menus, a screen's numbers), and one
  // typed with Alt held.
  void Character(char c);
  void AltCharacter(char c);

  // Destroys closed windows, then paints every window that has an invalid rectangle.
  void Update();
  // Composes every window, its frame, its buttons, open menus and the dialog into one picture.
  // The picture is kept: only what changed since the last time is composed again.
  const Bitmap& Compose();
  // The rectangles the last Compose changed, for a host that copies only those.
  const std::vector<Rect>& composed_changes() const { return compositor_.changes(); }
  // The next Compose composes the whole picture, as the first one does.
  void ComposeAllNextTime();

  // True once the main window (the first window made) has been destroyed.
  bool quit() const { return quit_; }
  bool minimized() const { return minimized_; }
  void Restore() { minimized_ = false; }

  // Drawing calls are recorded only when asked for (a script that writes them, tests): a
  // recorder nobody empties grows with every paint.
  void RecordCalls(bool on) { record_calls_ = on; }
  DrawRecorder& recorder() { return recorder_; }
  // The recorder a drawing context records into; null while calls are not recorded.
  DrawRecorder* call_recorder() { return record_calls_ ? &recorder_ : nullptr; }

  // The calls only a window makes on its desktop (see Window::DesktopOnly).
  class WindowOnly {
    friend class Window;
    WindowOnly() = default;
  };
  // `window` has a new menu: its open pop-ups, which point into the old one, close.
  void MenuReplaced(WindowOnly, const Window& window);

  // Geometry for scripts and tests, in desktop coordinates: where a menu bar pop-up title or
  // an item of an open pop-up stands. Null results mean there is no such thing on screen.
  std::optional<Rect> MenuBarItemRect(const Window& window, int index) const;
  // Item `index` of the open pop-up at `level` (0 is the pull-down, 1 its cascade...).
  std::optional<Rect> OpenMenuItemRect(int level, int index) const;
  int open_menu_levels() const { return static_cast<int>(menus_.levels().size()); }
  // A title of a menu bar is highlighted, open or not: its index, else -1.
  int selected_menu_title() const { return menus_.is_system_menu() ? -1 : menus_.bar_index(); }
  // The selected item of the deepest open pop-up; -1 when none is open or none is selected.
  int selected_menu_item() const { return menus_.open() ? menus_.levels().back().selected : -1; }
  // Where the program's icon stands while it is minimised.
  Rect MinimizedIconRect() const;

 private:
  enum class CaptureKind { kNone, kButton, kDrag, kDialogButton, kDialogDrag };
  struct Capture {
    CaptureKind kind = CaptureKind::kNone;
    Window* window = nullptr;
    PushButton* button = nullptr;
    Point start;
    Point origin;
  };

  Point Clamp(Point p) const;
  Window* WindowAt(Point p) const;
  PushButton* ButtonAt(const Window& window, Point p) const;
  void Activate(Window& window);
  bool RouteCommand(Window& start, int id);
  void Minimize();
  void ReleaseCapture();

  void WindowMouseDown(Window& window, Point p);
  void ClientMouseDown(Window& window, Point p);
  void ButtonMouseUp(Point p);
  void DragTo(Point p);
  void DialogMouseDown(Dialog& dialog, Point p);

  // Carries out what the menus took: the command of the item chosen goes to its window, or
  // Close on a system menu closes the window or cancels the dialog. Whether they took it.
  bool MenusTook(const MenuTracker::Taken& taken);

  void MinimizedKeyDown(Key key);
  void WindowKeyDown(Window& window, Key key);
  // Tab goes round the window's buttons, and through the window itself where it takes keys.
  void MoveButtonFocus(Window& window, int step);

  void CloseDialog(const Dialog* dialog);
  void ReleaseDialogInput();
  // Hands the event to the dialog's listener and closes the dialog when it says so.
  void DialogEventHappened(Dialog& dialog, const DialogEvent& event);

  void DestroyClosedWindows();
  void DestroyWindows(const std::vector<Window*>& doomed);
  void PaintInvalid(Window& window);

  std::vector<std::unique_ptr<Window>> windows_;  // back to front
  Window* main_ = nullptr;
  Window* focus_ = nullptr;
  std::vector<std::unique_ptr<Dialog>> dialogs_;  // the last one takes the input
  MenuTracker menus_;
  std::map<std::string, Bitmap> icons_;
  std::string program_icon_;
  Capture capture_;
  Bitmap framebuffer_;
  Compositor compositor_{framebuffer_, kDesktopBackground};
  DrawRecorder recorder_;
  bool record_calls_ = false;
  bool quit_ = false;
  bool minimized_ = false;
  BackgroundWork* background_work_ = nullptr;
  WorkAtOnce work_at_once_;
};

}  // namespace platform
