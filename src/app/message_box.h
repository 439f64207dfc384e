#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/rect.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog_template.h"

namespace app {

// A message box laid out for the room it has.
struct MessageBoxLayout {
  platform::DialogTemplate box;
  // Whether lines had to be left out; the box then says the whole text is on standard error.
  bool cut = false;
};

// A modal message with an OK button, sized to its text; paragraphs are split at blank lines and
// wrapped as every dialog wraps them (long paths break anywhere). The box, frame and caption
// included, stays within a desktop of `desktop_width` by `desktop_height` for an owner whose
// client area is `owner_client` (desktop pixels): it moves up or left when it must, and text
// past the desktop's height is left out.
// `buttons` stand side by side under the text, ids 1, 2... in order; the first is the default.
MessageBoxLayout LayOutMessageBox(const std::string& caption, const std::string& text,
                                  const platform::Rect& owner_client, int desktop_width,
                                  int desktop_height,
                                  const std::vector<std::string>& buttons = {"OK"});

// Shows the box over `owner`; when text had to be left out, writes the whole message to
// standard error. With a `help_topic` of resources::CommandHelps(), the box has a Help button
// last (F1 too), which shows that help over it and leaves it open.
void ShowMessageBox(platform::Desktop& desktop, platform::Window& owner, const std::string& caption,
                    const std::string& text, std::string_view help_topic = {});

// A message box that asks: `answered` runs with the id of the button pressed (1 for the first,
// the default), once the box has closed; Escape or Close answers nothing. A `help_topic` adds
// a Help button after `buttons`, as for ShowMessageBox.
void ShowQuestionBox(platform::Desktop& desktop, platform::Window& owner,
                     const std::string& caption, const std::string& text,
                     const std::vector<std::string>& buttons, std::function<void(int)> answered,
                     std::string_view help_topic = {});

// The help of a command, resources::FindCommandHelp(topic), in a box of its own over `owner`.
void ShowCommandHelp(platform::Desktop& desktop, platform::Window& owner, std::string_view topic);

// "Help on These Commands...": the list of every command's help; the one chosen is shown.
void ShowHelpOnCommands(platform::Desktop& desktop, platform::Window& owner);

}  // namespace app
