/*
 * Holds the help texts of the program's commands in one constant table and gives access to them in
 * two ways. CommandHelps exposes the whole table in its order, and FindCommandHelp picks one row
 * by its topic. Both hand out views of the same storage and copy nothing, so a row found by topic
 * is the very object seen in the list. The table is never changed, so neither function depends on
 * an earlier call.
 */
#include "resources/command_help.h"

#include <array>

namespace resources {
namespace {

// The array's size and element type are deduced from the rows, so a new row needs no count
// changed, but each row must spell out CommandHelp for the deduction to work. Row order is what
// CommandHelps shows. Adjacent string literals join with nothing between them, so a piece that
// continues a sentence must keep its trailing space; "\n\n" is the blank line between paragraphs.
// The topics and texts are views of string literals, which live as long as the program. A view of
// a temporary string here would dangle.
constexpr std::array kHelps = {
    CommandHelp{"Import Draws",
                "Import Draws reads your game's results from a CSV file: a row for each draw, "
                "with its day and its 20 numbers. A header, a title and comments above it, and "
                "a bonus column, are recognised.\n\n"
                "First it shows what the file holds, the new draws and any days whose numbers "
                "differ from yours, and asks before anything changes. Its table shows the file's "
                "first rows under a button for each column: click one, or press Space on it, to "
                "take it in or out of the draw's numbers; < and > scroll sideways. The lists "
                "choose the day's column, the draw's columns, the order of day and month and the "
                "delimiter; the summary follows at once, and the choices are kept for the next "
                "file with the same column names. A file with errors imports "
                "nothing: the first errors are listed, and the whole list is kept in a file.\n\n"
                "A copy of your store from before the import is kept in the data folder."},
    CommandHelp{"Undo Last Import",
                "Undo Last Import puts your store back as it was before the last import, or the "
                "last draw deleted, byte for byte, and says which it undid. Each Undo goes one "
                "import further back, as far as the copies kept allow: the last ten.\n\n"
                "It is grayed while no copy is kept."},
    CommandHelp{"Update Results",
                "Update Results fetches your game's results from the web, a CSV file at the "
                "address you give, and imports it as Import Draws imports a file: first what is "
                "new, then a question before anything changes.\n\n"
                "The address is kept for the next update. Only https:// and http:// addresses "
                "are fetched, never one with a user name or a password, and at most 50 MB within "
                "30 seconds. Cancel stops a fetch under way, and a failed fetch changes "
                "nothing."},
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
    CommandHelp{
        "Check Numbers",
        "Check Numbers plays your tickets, 1 to 10 of the 70 numbers each, on the stored draws "
        "and opens a page in your browser: what they caught against what fair draws "
        "give, the longest runs without a catch, and the odds.\n\n"
        "Type the numbers, or click them on the grid, then Check. Next Ticket keeps "
        "them and takes another ticket for the same check.\n\n"
        "Stake is what each ticket stakes a draw; From and To keep the draws of those "
        "days (empty: every draw). With a pay table kept (Pay Table..., as in My "
        "Tickets) the page shows what the tickets staked and won against what chance "
        "gives.\n\n"
        "Numbers chosen by looking at this same history test nothing: check them on the "
        "draws after you chose them."},
    CommandHelp{"Number Card",
                "Number Card tells one number's story: when it was last drawn, its current and "
                "longest skips with the chance of one so long, how often it was drawn in each "
                "period against the band fair draws give, its mean skip, the numbers drawn with "
                "it most and least, and its trend.\n\n"
                "Type the number and press OK. On any screen the right mouse button on a number "
                "opens its card too, and C opens the card of the number under the keyboard "
                "cursor, or of the tested number.\n\n"
                "Show Page opens the whole card, with its charts, in your browser."},
    CommandHelp{"My Tickets",
                "My Tickets keeps the tickets you play beside your store: each one's numbers, "
                "its first day, the draws it was bought for and its stake a draw. Every draw "
                "that comes in is checked against them, and the list shows how many of its draws "
                "each ticket has played and its net.\n\n"
                "Add... picks a ticket's numbers on the grid of Check Numbers, with its first "
                "day, draws and stake; Remove takes the selected ticket away. Pay Table... reads "
                "what your game pays, a CSV file of rows spots,hits,payout, so that winnings are "
                "counted.\n\n"
                "The line under the list sets what you won beside the band fair draws give for "
                "all the tickets together. Show Page opens the whole ledger in your browser."},
    CommandHelp{"Game",
                "Game lists the games whose history the program keeps: the built-in one first, "
                "then each game added with game add on the command line, with its numbers, "
                "weekdays and draws.\n\n"
                "Choose one and Show: the window shows its history, and its caption names the "
                "game when it is not the built-in one. keldo-analyzer --game NAME does the same "
                "at start, and brings the running window to the front and switches it when the "
                "program runs already."},
    CommandHelp{"Version and Store",
                "Version and Store names the program's version, the store file that holds your "
                "draws, and the draws it holds.\n\n"
                "Keep a copy of that file to keep your history."},
};

}  // namespace

// The span covers the table itself, so it and pointers to its rows stay valid until the program
// ends, and callers may keep them without copying.
std::span<const CommandHelp> CommandHelps() { return kHelps; }

// Compares topics exactly, case and spaces included, unlike the dialog and menu lookups, which
// ignore ASCII case. "Check Numbers" finds its row, while "check numbers" gives null. A dialog
// whose caption is reworded therefore needs the same change in its row's topic, or its help is no
// longer found.
const CommandHelp* FindCommandHelp(std::string_view topic) {
  // The loop must bind by reference: the address of a row is returned, and a copy made for each
  // pass would be gone by then.
  for (const CommandHelp& help : kHelps) {
    // The first match wins, so a second row with the same topic would appear in the list but could
    // never be found here.
    if (help.topic == topic) return &help;
  }
  // An unknown or empty topic ends here, since no row has an empty topic; the caller has to test
  // the pointer before reading the text.
  return nullptr;
}

}  // namespace resources
