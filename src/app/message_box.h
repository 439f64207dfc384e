#pragma once

#include <string>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog_template.h"

namespace app {

// A modal message with an OK button, sized to its text; paragraphs are split at blank lines.
platform::DialogTemplate MessageBoxTemplate(const std::string& caption, const std::string& text);
void ShowMessageBox(platform::Desktop& desktop, platform::Window& owner, const std::string& caption,
                    const std::string& text);

}  // namespace app
