#include "resources/command_help.h"

#include <array>

namespace resources {
namespace {

constexpr std::array kHelps = {
    CommandHelp{"Import Draws",
                "Import Draws reads your game's results from a CSV file: a row for each draw, "
                "with its day and its 20 numbers. A header, a title and comments above it, and "
                "a bonus column, are recognised.\n\n"
                "First it shows what the file holds, the new draws and any days whose numbers "
                "differ from yours, and asks before anything changes. A file with errors imports "
                "nothing: the first errors are listed, and the whole list is kept in a file.\n\n"
                "A copy of your store from before the import is kept in the data folder."},
    CommandHelp{"Export Draws",
                "Export Draws writes every stored draw to a CSV file, a row for each draw with "
                "its day and its 20 numbers, as Import Draws reads them back.\n\n"
                "Pick a folder and type a name; a file that is there already is replaced only "
                "when you say so."},
    CommandHelp{"Chance Report",
                "Chance Report opens a page in your browser that sets the whole history beside "
                "fair draws: how often each number was drawn, the gaps between its draws, pairs, "
                "trends, the screens' ratings tried as picks, and the Random Generator.\n\n"
                "A section is flagged only when chance alone would give it less than 5 % of the "
                "time, and the headline counts the sections together. Where nothing is flagged, "
                "the page says how large a bias the history could have shown: a short history "
                "shows only large ones."},
    CommandHelp{"Check Numbers",
                "Check Numbers plays one ticket, 1 to 10 of the 70 numbers, on every stored draw "
                "and opens a page in your browser: what they caught against what fair draws "
                "give, the longest runs without a catch, and the odds.\n\n"
                "Type the numbers, or click them on the grid, then Check.\n\n"
                "Numbers chosen by looking at this same history test nothing: check them on the "
                "draws after you chose them."},
    CommandHelp{"Version and Store",
                "Version and Store names the program's version, the store file that holds your "
                "draws, and the draws it holds.\n\n"
                "Keep a copy of that file to keep your history."},
};

}  // namespace

std::span<const CommandHelp> CommandHelps() { return kHelps; }

const CommandHelp* FindCommandHelp(std::string_view topic) {
  for (const CommandHelp& help : kHelps) {
    if (help.topic == topic) return &help;
  }
  return nullptr;
}

}  // namespace resources
