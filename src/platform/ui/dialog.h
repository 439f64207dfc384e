#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/push_button.h"
#include "platform/ui/window_frame.h"

namespace platform {

class Desktop;
class Dialog;
class Window;
enum class Key;

// What the user did in a dialog, for its listener.
struct DialogEvent {
  enum class Kind {
    kButton,      // a button pressed (Enter presses the focused one, or OK from a text field)
    kCancel,      // Escape, or Close on its system menu
    kListSelect,  // another line of a list selected
    kListChoose,  // a list's line chosen: Enter on it, or a click on the line already selected
  };
  Kind kind = Kind::kButton;
  int id = 0;  // the button's or the list's id; 0 for kCancel
};
// Answers a dialog's events; returns whether the dialog closes. A dialog without one closes on
// any button or cancel.
using DialogListener = std::function<bool(Dialog&, const DialogEvent&)>;

// The label of a dialog's Help button, which F1 presses as a click would.
inline constexpr std::string_view kHelpButtonText = "Help";

// A modal dialog made from a template: modal frame, caption bar, optional system-menu box and
// the controls laid out in pixels. The desktop routes input to it and composes it over the
// windows; it closes when one of its buttons is clicked, on Enter, Escape or Close, unless its
// listener keeps it open. Tab walks its text fields, lists and buttons in the order they were
// made.
class Dialog {
 public:
  // The dialog's client area stands at the template's position from the top left of the
  // owner's client area; icons are looked up on `desktop`.
  Dialog(const DialogTemplate& resource, Window& owner, const Desktop& desktop);

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  Window& owner() const { return *owner_; }
  bool system_menu() const { return system_menu_; }

  // In desktop coordinates.
  Rect outer_rect() const { return frame().outer(); }
  Rect client_rect() const { return client_; }
  WindowFrame frame() const;
  void MoveBy(int dx, int dy) { client_ = client_.Offset(dx, dy); }

  // Buttons' rectangles are in the dialog's client coordinates.
  const std::vector<std::unique_ptr<PushButton>>& buttons() const { return buttons_; }
  PushButton* FindButton(int id) const;
  PushButton* ButtonAt(Point desktop_point) const;
  // The OK button (id 1), which Enter presses; null when there is none.
  PushButton* default_button() const { return FindButton(1); }
  // The button labelled "Help", which F1 presses; null when there is none.
  PushButton* help_button() const;
  // The button that holds the focus; null when a field or a list holds it.
  PushButton* focused_button() const;
  void SetFocus(PushButton* button);
  // Gives the focus to the field or list with this id.
  void SetFocusTo(int control_id);
  void FocusNext();
  void FocusPrevious();
  // The id of the field or list that holds the focus; -1 when a button holds it.
  int focused_control() const;

  void SetListener(DialogListener listener) { listener_ = std::move(listener); }
  const DialogListener& listener() const { return listener_; }

  // Static texts, text fields and lists by id.
  void SetText(int id, std::string text);
  std::string EditText(int id) const;
  void SetEditText(int id, std::string text);
  void SetListItems(int id, std::vector<std::string> items, int selected);
  const std::vector<std::string>* ListItems(int id) const;
  int ListSelection(int id) const;

  // Input the dialog takes. Each returns the event it makes, if any, for the desktop to hand to
  // the listener, and whether it took the input at all.
  struct Taken {
    bool taken = false;
    std::optional<DialogEvent> event;
  };
  Taken TypeText(std::string_view text);
  // The focused field or list takes its keys first; then Enter presses the focused button or
  // else the default one (a dialog with no button goes on Enter), Escape and Alt+F4 (with a
  // system menu) cancel, Tab and Shift+Tab move the focus, Space presses the focused button and
  // F1 the Help button.
  Taken KeyDown(Key key);
  // A click inside the client area that is on no button.
  Taken ClickAt(Point desktop_point);
  // Scrolls the list under the point by `rows` (down for positive).
  void Scroll(Point desktop_point, int rows);
  // Everything the picture shows that can change, for the compositor.
  std::string Look() const;

  // The texts of the static text controls, in the order they were created.
  std::vector<std::string> texts() const;
  // The texts of the fields, and the ids of the lists, in the order they were created.
  std::vector<std::string> field_texts() const;
  std::vector<int> list_ids() const;
  // The lines the static text controls show, after wrapping, in the order they were created.
  std::vector<std::vector<std::string>> text_lines() const;

  // The frame and every control but the buttons, which the desktop paints as parts of their own.
  void Paint(ChromePainter& painter) const;

 private:
  struct Control {
    DialogControl source;
    Rect rect;  // pixels, client coordinates
    std::vector<std::string> lines;
    std::optional<Bitmap> icon;
    // A field's text; a list's lines, its selected line and its first line shown.
    std::string edit;
    // A field's text set by the program stands selected: typing replaces it.
    bool edit_selected = false;
    std::vector<std::string> items;
    int selected = -1;
    int top = 0;
  };

  Control* FindControl(int id);
  const Control* FindControl(int id) const;
  int VisibleRows(const Control& list) const;
  bool HasScrollBar(const Control& list) const;
  void ScrollByBar(Control& list, int y);
  int ThumbTop(const Control& list) const;
  void ShowSelection(Control& list);
  Taken MoveSelection(Control& list, int step);
  // The keys of the focused field or list.
  Taken ControlKeyDown(Key key);
  // The focus ring: the fields and lists (as control indices), then the buttons.
  int FocusCount() const;
  void MoveFocus(int step);

  void PaintControl(ChromePainter& painter, const Control& control, bool focused) const;
  void PaintText(ChromePainter& painter, const Control& control, bool centred) const;
  void PaintEdit(ChromePainter& painter, const Control& control, bool focused) const;
  void PaintList(ChromePainter& painter, const Control& control, bool focused) const;

  std::string name_;
  std::string caption_;
  Window* owner_;
  bool system_menu_;
  Rect client_;
  std::vector<Control> controls_;
  std::vector<std::unique_ptr<PushButton>> buttons_;
  std::vector<int> focusable_;  // indices of the fields and lists in controls_
  int focus_ = -1;              // into focusable_ then buttons_; -1 when nothing has it
  DialogListener listener_;
};

}  // namespace platform
