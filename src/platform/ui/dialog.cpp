/*
 * Builds a modal dialog from a template, turns the mouse and key input it is given into events,
 * and paints the result. The constructor puts push buttons in buttons_ and the other controls in
 * controls_, while focusable_ holds the indices of the fields and lists. One number, focus_, runs
 * through focusable_ first and then through buttons_, with -1 for no focus. Input methods change
 * this state directly and answer with a Taken: whether the input was used, and perhaps a
 * DialogEvent for the caller to act on. Control rectangles are in client coordinates, client_ is
 * in desktop coordinates, and hit-testing and painting convert between the two.
 */
#include "platform/ui/dialog.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/font.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window.h"
#include "platform/ui/word_wrap.h"

namespace platform {
namespace {

// Scales position and size alike by kDialogUnitPixels, so controls that touch in template units
// still touch in pixels.
Rect ToPixels(int x, int y, int width, int height) {
  return Rect::FromSize(x * kDialogUnitPixels, y * kDialogUnitPixels, width * kDialogUnitPixels,
                        height * kDialogUnitPixels);
}

bool IsText(DialogControlKind kind) {
  return kind == DialogControlKind::kText || kind == DialogControlKind::kCenteredText;
}

// Buttons take the focus too, but they are kept in buttons_ and counted after these kinds, so they
// must not be added here.
bool IsFocusable(DialogControlKind kind) {
  return kind == DialogControlKind::kEdit || kind == DialogControlKind::kList;
}

// Inside a field's or a list's outline, where its text goes.
constexpr int kFieldInset = 3;
// Painting, hit-testing and VisibleRows all divide a list by this height; a row clicked is the row
// drawn only while they share it.
constexpr int kListRowHeight = 16;
// A list longer than its box has a scroll bar on its right, a square arrow box at each end.
constexpr int kScrollBarWidth = 16;

// A raised square box with an arrow, as the ends and the thumb of a scroll bar are.
void PaintScrollBox(ChromePainter& painter, const Rect& box, int arrow) {
  painter.Fill(box, kFace);
  painter.Outline(box, kFrameLine);
  painter.Bevel(box.Shrunken(1), 1, kFaceHighlight, kFaceShadow);
  // The arrow is four lines high and centred in the box: in a box 16 high it starts 6 below the
  // top. A negative `arrow` points up, a positive one down, and 0 leaves the box plain for the
  // thumb.
  const int cx = box.left + box.Width() / 2;
  const int top = box.top + (box.Height() - 4) / 2;
  for (int row = 0; arrow != 0 && row < 4; ++row) {
    const int half = arrow < 0 ? row : 3 - row;  // up: widening downwards
    painter.HLine(cx - half, cx + half + 1, top + row, kFaceText);
  }
}

// Removes the last character, a whole UTF-8 sequence.
void EraseLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // UTF-8 continuation bytes have the form 10xxxxxx, so the loop goes on through them and stops
    // once the first byte of the sequence is gone. For the bytes C3 A9 it drops A9, continues,
    // drops C3 and returns. Empty text stays empty.
    if ((byte & 0xC0) != 0x80) return;
  }
}

// The end of `text` that fits `width` pixels, so that a field shows what is being typed.
std::string_view TailThatFits(std::string_view text, int width, const Font& font) {
  while (!text.empty() && font.TextWidth(text) > width) text.remove_prefix(1);
  return text;
}

}  // namespace

Dialog::Dialog(const DialogTemplate& resource, Window& owner, const Desktop& desktop)
    : name_(resource.name),
      caption_(resource.caption),
      owner_(&owner),
      system_menu_(resource.system_menu) {
  const Rect owner_client = owner.client_rect();
  // The template's position counts from the top left of the owner's client area; adding that
  // corner makes client_ a desktop rectangle.
  client_ = ToPixels(resource.x, resource.y, resource.width, resource.height)
                .Offset(owner_client.left, owner_client.top);
  for (const DialogControl& source : resource.controls) {
    const Rect rect = ToPixels(source.x, source.y, source.width, source.height);
    if (source.kind == DialogControlKind::kButton) {
      // Skipping the rest of the loop keeps buttons out of controls_, so FindControl does not find
      // them; FindButton does.
      buttons_.push_back(std::make_unique<PushButton>(source.id, source.text, rect));
      continue;
    }
    Control control{source, rect, {}, std::nullopt, {}, false, {}, -1, 0};
    // The wrapped lines are kept for painting, so whatever changes the text or its width has to
    // wrap again, as SetText does.
    if (IsText(source.kind)) control.lines = WrapText(source.text, rect.Width(), SystemFont());
    if (source.kind == DialogControlKind::kEdit) {
      control.edit = source.text;
      // Text the template supplies starts out selected, so the first character typed replaces it.
      control.edit_selected = !source.text.empty();
    }
    // Taken before the push_back below, the size is the index this control is about to get. An
    // index stays valid when controls_ grows, where a pointer to an element might not.
    if (IsFocusable(source.kind)) focusable_.push_back(static_cast<int>(controls_.size()));
    if (source.kind == DialogControlKind::kIcon) {
      // A name with no registered icon leaves control.icon empty, and PaintControl then draws
      // nothing for the control.
      if (const Bitmap* icon = desktop.FindIcon(source.text)) control.icon = *icon;
    }
    controls_.push_back(std::move(control));
  }
  // The first field or list gets the focus ahead of any button. Without one it goes to the default
  // button, else to the first button; with no buttons either, SetFocus(nullptr) leaves focus_ at
  // -1.
  if (!focusable_.empty()) {
    focus_ = 0;
  } else {
    SetFocus(default_button() != nullptr ? default_button()
                                         : (buttons_.empty() ? nullptr : buttons_.front().get()));
  }
}

// Works the frame out from client_ on each call, so no second rectangle has to be kept in step
// when the dialog moves.
WindowFrame Dialog::frame() const {
  const WindowStyle style{.caption = true, .system_menu = system_menu_, .minimize_box = false};
  return WindowFrame(WindowFrame::OuterFor(client_, style, false, WindowFrame::kModalBorder), style,
                     false, WindowFrame::kModalBorder);
}

// Recognises the button by its caption, not its id; KeyDown presses it for F1. Null when no
// caption matches.
PushButton* Dialog::help_button() const {
  for (const auto& button : buttons_) {
    if (button->caption() == kHelpButtonText) return button.get();
  }
  return nullptr;
}

PushButton* Dialog::FindButton(int id) const {
  for (const auto& button : buttons_) {
    if (button->id() == id) return button.get();
  }
  return nullptr;
}

PushButton* Dialog::ButtonAt(Point desktop_point) const {
  const Point p{desktop_point.x - client_.left, desktop_point.y - client_.top};
  for (const auto& button : buttons_) {
    // Button rectangles are in client coordinates. The second test leaves out the part of a button
    // that reaches past the client area.
    if (button->rect().Contains(p) && client_.Contains(desktop_point)) return button.get();
  }
  return nullptr;
}

// Subtracting the number of fields and lists turns focus_ into an index into buttons_: with two of
// them, focus_ 3 is button 1, and focus_ 1 gives -1, so null.
PushButton* Dialog::focused_button() const {
  const int button = focus_ - static_cast<int>(focusable_.size());
  return button >= 0 && focus_ >= 0 ? buttons_[static_cast<std::size_t>(button)].get() : nullptr;
}

// A button that is not in this dialog, or null, clears the focus, because focus_ is set to -1
// before the search.
void Dialog::SetFocus(PushButton* button) {
  focus_ = -1;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].get() == button) focus_ = static_cast<int>(focusable_.size() + i);
  }
}

// Only fields and lists are searched; an id that matches none of them leaves the focus where it
// was.
void Dialog::SetFocusTo(int control_id) {
  for (std::size_t i = 0; i < focusable_.size(); ++i) {
    if (controls_[static_cast<std::size_t>(focusable_[i])].source.id == control_id) {
      focus_ = static_cast<int>(i);
    }
  }
}

// Returns the control's id, or -1 when a button or nothing has the focus. Callers take any
// negative result as no control and look the id up again, so fields and lists need ids that are
// unique and not negative.
int Dialog::focused_control() const {
  if (focus_ < 0 || focus_ >= static_cast<int>(focusable_.size())) return -1;
  return controls_[static_cast<std::size_t>(focusable_[static_cast<std::size_t>(focus_)])]
      .source.id;
}

int Dialog::FocusCount() const { return static_cast<int>(focusable_.size() + buttons_.size()); }

void Dialog::MoveFocus(int step) {
  const int count = FocusCount();
  if (count == 0) return;
  // Adding count before the remainder keeps a backward step from going negative: with 5 stops,
  // stepping back from 0 gives (0 - 1 + 5) % 5 = 4. With no focus, a forward step starts at the
  // first stop and a backward one at the last.
  focus_ = focus_ < 0 ? (step > 0 ? 0 : count - 1) : (focus_ + step + count) % count;
}

void Dialog::FocusNext() { MoveFocus(1); }
void Dialog::FocusPrevious() { MoveFocus(-1); }

// Returns the first match in template order. The pointer leads into controls_, which does not grow
// after construction.
Dialog::Control* Dialog::FindControl(int id) {
  for (Control& control : controls_) {
    if (control.source.id == id) return &control;
  }
  return nullptr;
}

const Dialog::Control* Dialog::FindControl(int id) const {
  return const_cast<Dialog*>(this)->FindControl(id);
}

void Dialog::SetText(int id, std::string text) {
  Control* control = FindControl(id);
  // Only text controls accept this; for an unknown id or another kind the call does nothing.
  if (control == nullptr || !IsText(control->source.kind)) return;
  control->source.text = std::move(text);
  control->lines = WrapText(control->source.text, control->rect.Width(), SystemFont());
}

std::string Dialog::EditText(int id) const {
  const Control* control = FindControl(id);
  return control != nullptr ? control->edit : std::string();
}

void Dialog::SetEditText(int id, std::string text) {
  Control* control = FindControl(id);
  if (control == nullptr) return;
  control->edit = std::move(text);
  // New text is selected as a whole, so typing replaces it, just as with the template's own text.
  control->edit_selected = !control->edit.empty();
}

void Dialog::SetListItems(int id, std::vector<std::string> items, int selected) {
  Control* control = FindControl(id);
  if (control == nullptr) return;
  control->items = std::move(items);
  // Out-of-range selections are pulled in: of 3 items, 7 becomes 2 and -5 becomes -1, which means
  // none. An empty list is handled apart because its upper bound would need to be -1 in any case.
  control->selected =
      control->items.empty() ? -1 : std::clamp(selected, -1, int(control->items.size()) - 1);
  // The old scroll position means nothing for the new items. Starting from 0, ShowSelection
  // scrolls down only as far as the selected line needs. No event is returned, so a listener
  // filling a list is not called back by it.
  control->top = 0;
  ShowSelection(*control);
}

// The pointer refers to the control's own items, so a later SetListItems changes what it shows.
// Null for an unknown id.
const std::vector<std::string>* Dialog::ListItems(int id) const {
  const Control* control = FindControl(id);
  return control != nullptr ? &control->items : nullptr;
}

int Dialog::ListSelection(int id) const {
  const Control* control = FindControl(id);
  return control != nullptr ? control->selected : -1;
}

bool Dialog::HasScrollBar(const Control& list) const {
  return static_cast<int>(list.items.size()) > VisibleRows(list);
}

// An arrow box moves the list by a line, the track above or below the thumb by a page.
void Dialog::ScrollByBar(Control& list, int y) {
  const int rows = VisibleRows(list);
  // The largest allowed `top`, with the last item on the last row. For 20 items and 6 rows it is
  // 14, so a page down from 10 reaches 14 and not 16. The selection stays where it is, even when
  // it scrolls out of view.
  const int most = std::max(0, static_cast<int>(list.items.size()) - rows);
  int step = 0;
  if (y < list.rect.top + kScrollBarWidth) {
    step = -1;
  } else if (y >= list.rect.bottom - kScrollBarWidth) {
    step = 1;
  } else {
    step = y < ThumbTop(list) ? -rows : (y >= ThumbTop(list) + kScrollBarWidth ? rows : 0);
  }
  list.top = std::clamp(list.top + step, 0, most);
}

// The thumb's top, in client coordinates: where the first line shown stands in the list.
int Dialog::ThumbTop(const Control& list) const {
  // At least 1, since it is the divisor below and a list that fits its box would give 0 or less.
  const int most = std::max(1, static_cast<int>(list.items.size()) - VisibleRows(list));
  // The distance the thumb can travel: the height less both arrow boxes and the thumb itself. In a
  // list 98 high with 20 items and 6 rows it is 50; `top` 7 of 14 puts the thumb 16 + 25 = 41
  // below the list's top, and `top` 14 puts it at 66, right against the lower arrow box.
  const int track = list.rect.Height() - 3 * kScrollBarWidth;
  return list.rect.top + kScrollBarWidth + track * std::min(list.top, most) / most;
}

int Dialog::VisibleRows(const Control& list) const {
  // The 2 pixels are the outline above and below; a row that fits only in part does not count. At
  // least one row is reported, which keeps the bounds in ShowSelection in order and a page step
  // from being 0.
  return std::max(1, (list.rect.Height() - 2) / kListRowHeight);
}

void Dialog::ShowSelection(Control& list) {
  const int rows = VisibleRows(list);
  if (list.selected >= 0) {
    list.top = std::clamp(list.top, list.selected - rows + 1, list.selected);
  }
  list.top = std::clamp(list.top, 0, std::max(0, static_cast<int>(list.items.size()) - rows));
}

Dialog::Taken Dialog::MoveSelection(Control& list, int step) {
  if (list.items.empty()) return Taken{true, std::nullopt};
  const int last = static_cast<int>(list.items.size()) - 1;
  // With nothing selected, either arrow key selects the first line shown and ignores the step,
  // matching the focus outline PaintList draws there.
  const int next =
      list.selected < 0 ? std::min(list.top, last) : std::clamp(list.selected + step, 0, last);
  // At either end the key is still used up but raises no event, so the listener hears only of real
  // changes.
  if (next == list.selected) return Taken{true, std::nullopt};
  list.selected = next;
  ShowSelection(list);
  return Taken{true, DialogEvent{DialogEvent::Kind::kListSelect, list.source.id}};
}

Dialog::Taken Dialog::TypeText(std::string_view text) {
  const Control* focused = focused_control() < 0 ? nullptr : FindControl(focused_control());
  const bool in_field = focused != nullptr && focused->source.kind == DialogControlKind::kEdit;
  // A name typed anywhere else goes to the first field, as a user means it to; a space there is
  // the Space key of the button or the list.
  if (!in_field) {
    if (text == " ") return {};
    for (std::size_t i = 0; i < focusable_.size(); ++i) {
      if (controls_[static_cast<std::size_t>(focusable_[i])].source.kind ==
          DialogControlKind::kEdit) {
        focus_ = static_cast<int>(i);
        break;
      }
    }
  }
  // Looked up again because the loop above may have moved the focus. If the dialog has no field,
  // this is still a list or null, and the text is left untaken.
  Control* field = focused_control() < 0 ? nullptr : FindControl(focused_control());
  if (field == nullptr || field->source.kind != DialogControlKind::kEdit) return {};
  // Typing over selected text replaces all of it; the exchange also ends the selection, so later
  // characters are appended.
  if (std::exchange(field->edit_selected, false)) field->edit.clear();
  for (const char c : text) {
    // Drops control characters. The cast matters where char is signed: the bytes of a multi-byte
    // UTF-8 sequence would be negative there and fail the comparison.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) field->edit.push_back(c);
  }
  return Taken{true, std::nullopt};
}

Dialog::Taken Dialog::KeyDown(Key key) {
  // The focused field or list comes first, so Enter in a list chooses its line and does not press
  // the default button. Keys it leaves go on to the dialog's own handling.
  if (const Taken taken = ControlKeyDown(key); taken.taken) return taken;
  const PushButton* focused = focused_button();
  // Enter presses the focused button, else the default one, and cancels when there is neither.
  // Space uses `focused` alone, so it does not press the default button.
  const PushButton* pressed = focused != nullptr ? focused : default_button();
  const DialogEvent cancel{DialogEvent::Kind::kCancel, 0};
  const Taken nothing{true, std::nullopt};
  switch (key) {
    case Key::kEnter:
      return Taken{true, pressed != nullptr ? DialogEvent{DialogEvent::Kind::kButton, pressed->id()}
                                            : cancel};
    case Key::kEscape:
      return Taken{true, cancel};
    case Key::kAltF4:
      // Without a system menu there is no Close, so the key is used up with no effect.
      return system_menu_ ? Taken{true, cancel} : nothing;
    case Key::kTab:
      FocusNext();
      return nothing;
    case Key::kShiftTab:
      FocusPrevious();
      return nothing;
    case Key::kSpace:
      if (focused == nullptr) return nothing;
      return Taken{true, DialogEvent{DialogEvent::Kind::kButton, focused->id()}};
    case Key::kF1:
      if (const PushButton* help = help_button()) {
        return Taken{true, DialogEvent{DialogEvent::Kind::kButton, help->id()}};
      }
      return nothing;
    default:
      return {};
  }
}

Dialog::Taken Dialog::ControlKeyDown(Key key) {
  Control* control = focused_control() < 0 ? nullptr : FindControl(focused_control());
  if (control == nullptr) return {};
  if (control->source.kind == DialogControlKind::kEdit) {
    if (key == Key::kBackspace) {
      // Selected text goes as a whole; the erase that follows then finds an empty string and does
      // nothing.
      if (std::exchange(control->edit_selected, false)) control->edit.clear();
      EraseLastCharacter(control->edit);
      return Taken{true, std::nullopt};
    }
    if (key == Key::kEnter && default_button() != nullptr) {
      return Taken{true, DialogEvent{DialogEvent::Kind::kButton, default_button()->id()}};
    }
    return {};
  }
  switch (key) {
    case Key::kUp:
      return MoveSelection(*control, -1);
    case Key::kDown:
      return MoveSelection(*control, 1);
    case Key::kEnter:
      // With no line selected, Enter is used up here; otherwise it would go on to KeyDown and
      // press the default button.
      if (control->selected < 0) return Taken{true, std::nullopt};
      return Taken{true, DialogEvent{DialogEvent::Kind::kListChoose, control->source.id}};
    default:
      return {};
  }
}

// Handles fields and lists only. A click elsewhere comes back untaken and leaves the focus alone,
// so the caller can try ButtonAt.
Dialog::Taken Dialog::ClickAt(Point desktop_point) {
  const Point p{desktop_point.x - client_.left, desktop_point.y - client_.top};
  for (std::size_t i = 0; i < focusable_.size(); ++i) {
    Control& control = controls_[static_cast<std::size_t>(focusable_[i])];
    if (!control.rect.Contains(p)) continue;
    focus_ = static_cast<int>(i);
    if (control.source.kind == DialogControlKind::kEdit) {
      control.edit_selected = false;
      return Taken{true, std::nullopt};
    }
    // Tested before the row is worked out, since the bar lies inside the list's rectangle and
    // would otherwise select a line.
    if (HasScrollBar(control) && p.x >= control.rect.right - kScrollBarWidth) {
      ScrollByBar(control, p.y);
      return Taken{true, std::nullopt};
    }
    // The 1 is the top outline. With `top` 4, a click 37 pixels below the list's top gives 4 + 36
    // / 16 = row 6. On the outline itself -1 / 16 rounds to 0, the first row shown.
    const int row = control.top + (p.y - control.rect.top - 1) / kListRowHeight;
    if (row < 0 || row >= static_cast<int>(control.items.size())) return Taken{true, std::nullopt};
    // A second click on the selected line chooses it, as a double click would.
    if (row == control.selected) {
      return Taken{true, DialogEvent{DialogEvent::Kind::kListChoose, control.source.id}};
    }
    control.selected = row;
    ShowSelection(control);
    return Taken{true, DialogEvent{DialogEvent::Kind::kListSelect, control.source.id}};
  }
  return {};
}

// Works on the list under the pointer, focused or not, and changes only its view: the selection
// stays and no event is raised.
void Dialog::Scroll(Point desktop_point, int rows) {
  const Point p{desktop_point.x - client_.left, desktop_point.y - client_.top};
  for (Control& control : controls_) {
    if (control.source.kind != DialogControlKind::kList || !control.rect.Contains(p)) continue;
    const int most = std::max(0, static_cast<int>(control.items.size()) - VisibleRows(control));
    control.top = std::clamp(control.top + rows, 0, most);
  }
}

// Puts the state that painting depends on and that can change after construction into one string,
// so that comparing two strings shows whether the controls would look different. Anything new that
// Paint comes to read and that can change belongs here too. Icons are left out because the
// constructor alone sets them.
std::string Dialog::Look() const {
  std::string look = std::to_string(focus_) + ';';
  for (const Control& control : controls_) {
    if (IsText(control.source.kind)) look += control.source.text + '\n';
    if (control.source.kind == DialogControlKind::kEdit) {
      // The \x01 tells selected text from the same text unselected, which is painted differently.
      // Typing cannot produce it, since TypeText drops bytes below 0x20.
      look += control.edit + (control.edit_selected ? "\x01\n" : "\n");
    }
    if (control.source.kind != DialogControlKind::kList) continue;
    look += std::to_string(control.selected) + ',' + std::to_string(control.top) + ',' +
            std::to_string(control.items.size()) + '\n';
    for (const std::string& item : control.items) look += item + '\n';
  }
  return look;
}

std::vector<std::string> Dialog::texts() const {
  std::vector<std::string> result;
  for (const Control& control : controls_) {
    if (IsText(control.source.kind)) result.push_back(control.source.text);
  }
  return result;
}

std::vector<std::string> Dialog::field_texts() const {
  std::vector<std::string> result;
  for (const Control& control : controls_) {
    if (control.source.kind == DialogControlKind::kEdit) result.push_back(control.edit);
  }
  return result;
}

std::vector<int> Dialog::list_ids() const {
  std::vector<int> result;
  for (const Control& control : controls_) {
    if (control.source.kind == DialogControlKind::kList) result.push_back(control.source.id);
  }
  return result;
}

std::vector<std::vector<std::string>> Dialog::text_lines() const {
  std::vector<std::vector<std::string>> result;
  for (const Control& control : controls_) {
    if (IsText(control.source.kind)) result.push_back(control.lines);
  }
  return result;
}

void Dialog::Paint(ChromePainter& painter) const {
  frame().Paint(painter, caption_, true);
  // Clipping to the client area keeps controls that reach past it from drawing over the frame.
  ChromePainter inside = painter.Clipped(client_);
  inside.Fill(client_, kDialogBackground);
  const int focused = focused_control();
  for (const Control& control : controls_) {
    PaintControl(inside, control, focused >= 0 && control.source.id == focused);
  }
}

void Dialog::PaintControl(ChromePainter& painter, const Control& control, bool focused) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  switch (control.source.kind) {
    case DialogControlKind::kText:
      PaintText(painter, control, false);
      break;
    case DialogControlKind::kCenteredText:
      PaintText(painter, control, true);
      break;
    case DialogControlKind::kIcon:
      if (control.icon) {
        // Clipped to the control's rectangle, so a larger picture is cut off and not scaled.
        ChromePainter area = painter.Clipped(rect);
        area.Blit(*control.icon, Point{rect.left, rect.top});
      }
      break;
    case DialogControlKind::kBlackFrame:
      painter.Outline(rect, kFrameLine);
      break;
    case DialogControlKind::kEdit:
      PaintEdit(painter, control, focused);
      break;
    case DialogControlKind::kList:
      PaintList(painter, control, focused);
      break;
    // No entry of controls_ has this kind, as the constructor sends buttons to buttons_; the case
    // only completes the switch.
    case DialogControlKind::kButton:
      break;
  }
}

void Dialog::PaintText(ChromePainter& painter, const Control& control, bool centred) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  ChromePainter area = painter.Clipped(rect);
  const Font& font = SystemFont();
  int y = rect.top;
  for (const std::string& line : control.lines) {
    const int width = font.TextWidth(line);
    const int x = centred ? rect.left + (rect.Width() - width) / 2 : rect.left;
    area.Text(Point{x, y}, line, kDialogText);
    y += font.height();
  }
}

void Dialog::PaintEdit(ChromePainter& painter, const Control& control, bool focused) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  painter.Fill(rect, kDialogBackground);
  painter.Outline(rect, kFrameLine);
  const Font& font = SystemFont();
  // Leaves the inset on both sides and one pixel for the caret: a field 100 wide has room for 93
  // pixels of text, so the caret stands at 96 at most, inside the outline.
  const int room = rect.Width() - 2 * kFieldInset - 1;
  const std::string_view shown = TailThatFits(control.edit, room, font);
  ChromePainter inside = painter.Clipped(rect);
  const int top = rect.top + (rect.Height() - font.height()) / 2;
  // Selected text is highlighted only while the field has the focus, and then without a caret;
  // unfocused, it is drawn as plain text.
  if (control.edit_selected && focused) {
    inside.Fill(Rect::FromSize(rect.left + kFieldInset, top, font.TextWidth(shown), font.height()),
                kHighlight);
    inside.Text(Point{rect.left + kFieldInset, top}, shown, kHighlightText);
    return;
  }
  inside.Text(Point{rect.left + kFieldInset, top}, shown, kDialogText);
  if (focused) {
    // The caret stands after the last character.
    const int x = rect.left + kFieldInset + font.TextWidth(shown);
    inside.VLine(x, top, top + font.height(), kDialogText);
  }
}

void Dialog::PaintList(ChromePainter& painter, const Control& control, bool focused) const {
  const Rect rect = control.rect.Offset(client_.left, client_.top);
  painter.Fill(rect, kDialogBackground);
  painter.Outline(rect, kFrameLine);
  const bool bar = HasScrollBar(control);
  const int text_right = bar ? rect.right - kScrollBarWidth + 1 : rect.right - 1;
  ChromePainter inside =
      painter.Clipped(Rect{rect.left + 1, rect.top + 1, text_right, rect.bottom - 1});
  if (bar) {
    const Rect track{rect.right - kScrollBarWidth, rect.top, rect.right, rect.bottom};
    painter.Fill(track, kFace);
    painter.Outline(track, kFrameLine);
    PaintScrollBox(painter, Rect::FromSize(track.left, track.top, kScrollBarWidth, kScrollBarWidth),
                   -1);
    PaintScrollBox(painter,
                   Rect::FromSize(track.left, track.bottom - kScrollBarWidth, kScrollBarWidth,
                                  kScrollBarWidth),
                   1);
    // ThumbTop answers in client coordinates while `track` is already in desktop ones, hence the
    // added client_.top.
    PaintScrollBox(painter,
                   Rect::FromSize(track.left, ThumbTop(control) + client_.top, kScrollBarWidth,
                                  kScrollBarWidth),
                   0);
  }
  const int rows = VisibleRows(control);
  if (focused && control.selected < 0) {
    // With no line selected, the focus stands on the first line shown, where a key starts.
    inside.DottedOutline(
        Rect::FromSize(rect.left + 1, rect.top + 1, text_right - rect.left - 1, kListRowHeight),
        kDialogText);
  }
  for (int row = 0; row < rows; ++row) {
    const int index = control.top + row;
    if (index >= static_cast<int>(control.items.size())) break;
    const Rect line = Rect::FromSize(rect.left + 1, rect.top + 1 + row * kListRowHeight,
                                     text_right - rect.left - 1, kListRowHeight);
    const bool selected = index == control.selected;
    if (selected) inside.Fill(line, kHighlight);
    inside.Text(Point{line.left + kFieldInset, line.top},
                control.items[static_cast<std::size_t>(index)],
                selected ? kHighlightText : kDialogText);
    // The dotted outline marks the keyboard focus; a list without it keeps its highlighted line
    // but loses the dots.
    if (selected && focused) inside.DottedOutline(line, kHighlightText);
  }
}

}  // namespace platform
