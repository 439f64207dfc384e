/*
 * Builds the About box and the help dialogs as templates in memory and finds them by name or by
 * help command. Small helpers make the controls and the frame of a dialog, group functions return
 * related dialogs, and AllDialogs gathers them once into a list that lives until the program ends.
 * A help command goes through HelpDialogFor to a dialog name, and DialogResource turns that name
 * into its template. The names are the only link between the two tables, so a dialog renamed in
 * one must be renamed in the other.
 */
#include "resources/dialog_resources.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/ascii_case.h"
#include "resources/command_ids.h"
#include "resources/resource_defect.h"

namespace resources {
namespace {

using platform::DialogControl;
using platform::DialogControlKind;
using platform::DialogTemplate;

// The same value as IDOK, the id Windows gives the OK button of a dialog.
constexpr int kOkId = 1;
// For controls that no code needs to address; several controls of one dialog share it, so it can't
// be used to look one up.
constexpr int kNoId = -1;

// Positions are relative to the dialog, not the screen: DIALOG_1 stands at x 76 while its texts
// start at x 6. The values are matched to the fields of DialogControl by position, so their order
// here must follow the order of its members.
DialogControl Text(std::string text, int x, int y, int width, int height) {
  return DialogControl{DialogControlKind::kText, kNoId, std::move(text), x, y, width, height};
}

// The size is fixed at 40 by 18, so a caller centres the button with x = (dialog width - 40) / 2,
// rounded down. DIALOG_1 is 169 wide, which gives 64. DIALOG_5A and DIALOG_5B are the exceptions,
// with buttons 5 and 7 to the right of the centre.
DialogControl OkButton(int x, int y) {
  return DialogControl{DialogControlKind::kButton, kOkId, "OK", x, y, 40, 18};
}

// Gives each dialog a system menu, so that setting is made in one place. The designated
// initialisers must keep the order in which DialogTemplate declares its members, and a member not
// named here keeps its default.
DialogTemplate Dialog(std::string name, std::string caption, int x, int y, int width, int height,
                      std::vector<DialogControl> controls) {
  return DialogTemplate{.name = std::move(name),
                        .caption = std::move(caption),
                        .x = x,
                        .y = y,
                        .width = width,
                        .height = height,
                        .system_menu = true,
                        .controls = std::move(controls)};
}

// The frame covers x 7 to 133 and y 8 to 114, which takes in both texts and the icon; the OK
// button starts below it at y 121. The text of the icon control, "NV", is the name of an icon
// resource and not words to show. A longer title has to stay within the frame's width.
DialogTemplate AboutDialog() {
  return Dialog("ABOUT", "About ", 89, 14, 141, 145,
                {
                    DialogControl{DialogControlKind::kCenteredText, 102,
                                  "Tarvel 'Keldo' Lottery Analyzer", 9, 15, 123, 9},
                    DialogControl{DialogControlKind::kIcon, kNoId, "NV", 62, 40, 16, 16},
                    DialogControl{DialogControlKind::kCenteredText, 103,
                                  "for MS-Windows 3.0 and Up", 20, 64, 100, 10},
                    OkButton(50, 121),
                    DialogControl{DialogControlKind::kBlackFrame, kNoId, "", 7, 8, 126, 106},
                });
}

// The help of the Frequency, Regression, Conjunction and Overdue screens.
std::vector<DialogTemplate> AnalysesHelp() {
  // Nothing is laid out automatically: each text has a fixed place and height, so a text that
  // grows by a line pushes down whatever follows it. In DIALOG_2 the text at y 64 is 27 high and
  // ends at 91, the next starts at 92, and the OK button at 134 ends at 152 in a dialog 155 high.
  // Lengthening one text means moving the later ones, the button and the dialog's height together.
  return {
      Dialog("DIALOG_1", "Frequency Analyses Help", 76, 14, 169, 61,
             {
                 Text("Analyze how many Times Numbers were drawn during Indicated Period of Time.",
                      6, 5, 158, 18),
                 Text("To Select Time-Period press Appropriate Button.", 6, 27, 161, 9),
                 OkButton(64, 40),
             }),
      Dialog(
          "DIALOG_2", "Regression Analyses Help", 24, 14, 272, 155,
          {
              Text("Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
                   6, 3, 264, 9),
              Text("Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                   "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
                   6, 16, 254, 18),
              Text("Each Color is attributed to a Particular Time-Period.", 6, 35, 167, 9),
              Text("Positive Regression Factor means Increasing the Number Drawing Frequency "
                   "during Tested Time-Period, Negative means Decreasing.",
                   6, 45, 259, 18),
              Text("Correlation Coefficient indicates how Closely the Line of Regression is "
                   "Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets "
                   "Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 "
                   "or -1 (100 %).",
                   6, 64, 269, 27),
              Text("Graphic Representation of Regression for Particular Time-Period is shown on "
                   "Graph as a Colored Line. Vertical Lines show Actual Drawings.",
                   6, 92, 243, 18),
              Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                   "Pop-Up 'Number to Test' Menu.",
                   6, 113, 232, 18),
              OkButton(116, 134),
          }),
      Dialog("DIALOG_3", "Conjunction Analyses Help", 59, 14, 199, 82,
             {
                 Text("Analyze how many Times Numbers were drawn with Particular Number during "
                      "Indicated Period of Time.",
                      6, 3, 175, 18),
                 Text("Select Time-Period by clicking Appropriate Button.", 6, 25, 169, 9),
                 Text("Select Number to test by Clicking the Left Mouse Button over the Number or "
                      "Vertical Line on Graph for that Number.",
                      6, 38, 196, 18),
                 OkButton(79, 60),
             }),
      Dialog(
          "DIALOG_4", "'OVERDUE' Chart Analyses Help", 22, 14, 274, 72,
          {
              Text("Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                   "Future, if there is a Tendency for the Frequencies to become 'Equal'.",
                   6, 3, 270, 18),
              Text("Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number; drawn very Often "
                   "Recently, and 10 meaning very 'COLD' Number, 'overdue' for Drawing(?).",
                   6, 25, 264, 18),
              OkButton(117, 48),
          }),
  };
}

// The help of the Frequency Chart, its date selector, and the Patterns screen.
std::vector<DialogTemplate> ChartAndPatternsHelp() {
  // DIALOG_5 and DIALOG_5B carry the same caption, so only the name tells them apart. The
  // distances named in DIALOG_5A, 100, 200, 500 and 1000 draws, repeat the items that
  // DrawJumpPopup puts in the date selector's menu, and the start date is plain text; a change to
  // either has to be made in these strings too. The texts at x 10 are the steps set in under "To
  // select Date:" at x 6.
  return {
      Dialog("DIALOG_5", "Frequency Chart Help", 66, 14, 187, 55,
             {
                 Text("Analyze Number of Times Numbers were drawn from Sunday November 5, 1995 to "
                      "Selected Date.",
                      6, 3, 175, 18),
                 Text("First select End-Date for the Chart, then View the Chart.", 6, 25, 185, 9),
                 OkButton(73, 36),
             }),
      Dialog("DIALOG_5A", "Frequency Chart - Select Date Help", 44, 14, 230, 140,
             {
                 Text("Analyze Number of Times Numbers were drawn from Sunday November 5, 1995 to "
                      "Selected Date.",
                      6, 3, 202, 18),
                 Text("First select End-Date for the Chart.", 6, 26, 116, 9),
                 Text("To select Date:", 6, 39, 53, 9),
                 Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, "
                      "or 1000 Draws Back or Forward, or/and",
                      10, 52, 218, 18),
                 Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                      "Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Sunday November 5, "
                      "1995), or to Last Entered Draw.",
                      10, 73, 220, 27),
                 Text("When Date is selected click on 'View Chart' Button to View the Chart.", 6,
                      104, 230, 9),
                 OkButton(100, 117),
             }),
      Dialog("DIALOG_5B", "Frequency Chart Help", 83, 14, 148, 54,
             {
                 Text("Analyze Number of Times Numbers were drawn from Sunday November 5, 1995 to "
                      "Selected Date.",
                      6, 3, 134, 26),
                 OkButton(61, 33),
             }),
      Dialog("DIALOG_6", "'PATTERNS' Analyses Help", 60, 14, 198, 95,
             {
                 Text("Analyze 'Patterns' composed from Past 6 Month Draws.", 6, 3, 186, 9),
                 Text("Each Small Vertical Magenta Line represents one Draw of a Number. Numbers "
                      "are each in One Row of Magenta Lines. Indicated Number is Highlighted with "
                      "Yellow Color.",
                      6, 17, 188, 27),
                 Text("To change Indicated Number click the Left Mouse Button over the Row or Draw "
                      "of Interest.",
                      6, 49, 185, 18),
                 OkButton(79, 73),
             }),
  };
}

// The help of data entry and of the trend graph, each with its date selector.
std::vector<DialogTemplate> EntryAndGraphHelp() {
  // The two date selectors described here differ. DIALOG_7A mentions no "Go Back" or "Go Forward"
  // menus, in line with "menu7", which holds nothing but help, while DIALOG_8A describes them
  // because "menu8" has both. In DIALOG_7B the text at y 39 is 24 high and ends at 63, exactly
  // where the next one begins, so it has no room to grow.
  return {
      Dialog(
          "DIALOG_7", "Enter New or Change Old Data Help", 40, 14, 236, 63,
          {
              Text("Entering Numbers of New Draw or Changing Number(s) of Old Data.", 6, 3, 223, 9),
              Text("First Select Date for Input, then Enter New or Change Old Number(s), and "
                   "Finally Save the Input.",
                   6, 17, 222, 18),
              OkButton(98, 40),
          }),
      Dialog("DIALOG_7A", "Enter New or Change Old Data - Select Date Help", 29, 14, 260, 100,
             {
                 Text("Enter New or Change Old Number(s) (up to 182 Draws Back).", 6, 3, 202, 9),
                 Text("First select Date for Changes.", 6, 16, 102, 9),
                 Text("To select Date:", 6, 29, 58, 9),
                 Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                      "Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
                      6, 41, 251, 18),
                 Text("When Date is selected click on 'Enter/Change Data' Button to do the Input.",
                      6, 64, 246, 9),
                 OkButton(110, 78),
             }),
      Dialog("DIALOG_7B", "Enter New or Change Old Data Help", 26, 14, 269, 129,
             {
                 Text("Enter New or Change Old Numbers for Selected Date.", 6, 3, 181, 9),
                 Text("New Numbers: to enter Number click Left Mouse Button over Number. Selected "
                      "Number will be inside Red Rectangle.",
                      6, 17, 230, 18),
                 Text("Old Numbers: to change Number First deselect Unwanted Number by clicking "
                      "Left Mouse Button over the Number. Red Rectangle should disappear. Select "
                      "New Number by Clicking Left Mouse Button over Desired Number.",
                      6, 39, 253, 24),
                 Text("Selected Number will be Inside a Red Rectangle.", 6, 63, 171, 9),
                 Text("When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                      "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) "
                      "Button. To abandon Entering just Click 'Exit without Saving' Button.",
                      6, 77, 265, 27),
                 OkButton(114, 108),
             }),
      Dialog("DIALOG_8", "Archives and Trend Graph Help", 35, 14, 246, 57,
             {
                 Text("Analyze Frequency Trend Graph of Number Drawing from Selected Date.", 6, 3,
                      238, 11),
                 Text("First select Start-Date for Graph, then View the Graph.", 6, 19, 180, 9),
                 OkButton(103, 33),
             }),
      Dialog(
          "DIALOG_8A", "Archives and Trend Graph - Select Date Help", 38, 14, 244, 135,
          {
              Text("Analyze Frequency Trend of Numbers Drawing from Selected Date.", 6, 3, 230, 9),
              Text("First select Start-Date for the Graph.", 6, 19, 122, 9),
              Text("To select Date:", 6, 32, 57, 9),
              Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
                   "1000 Draws Back or Forward, or/and",
                   20, 45, 221, 19),
              Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                   "Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Sunday November 5, "
                   "1995), or to the Last Entered Draw.",
                   20, 66, 221, 27),
              Text("When Date is Selected click on 'View Graph' Button to View the Graph.", 7, 99,
                   230, 9),
              OkButton(102, 113),
          }),
      Dialog("DIALOG_8B", "Trend Graph Help", 57, 14, 206, 99,
             {
                 Text("Graph shows Frequency Trend of Number Drawing between two Indicated Dates.",
                      6, 3, 196, 18),
                 Text("When Red Line goes Up, it means the Frequency of Drawing a Particular "
                      "Number was Increasing, when it goes Down, Frequency was Decreasing.",
                      7, 28, 198, 27),
                 Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                      "Pop-Up 'Number to Test' Menu.",
                      6, 57, 200, 18),
                 OkButton(83, 79),
             }),
  };
}

// The help of the Skipping Habit Table and the Random Generator.
std::vector<DialogTemplate> TableAndGeneratorHelp() {
  // DIALOG_9 sets the six periods in columns at x 20, 86 and 148. The first row has only two of
  // them, because "Possible Selections:" fills x 6 to 77 there. Their wording and numbering follow
  // the calendar form of TimePeriodPopup, so the two lists have to change together. The set sizes
  // in DIALOG_0, 2 to 10, are likewise those of the built-in game's "Numbers to Generate" pop-up.
  return {
      Dialog("DIALOG_9", "Skipping Habit Table Help", 56, 14, 207, 121,
             {
                 Text("Analyze Skipping Habit of Drawing of Particular Number during Indicated "
                      "Period of Time.",
                      6, 4, 185, 18),
                 Text("Select Time-Period from 'Time-Period' Pop-Up Menu.", 6, 27, 175, 9),
                 Text("Possible Selections:", 6, 40, 71, 9),
                 Text("1. Past 6 Months", 86, 40, 57, 9),
                 Text("2. Past 3 Months", 148, 40, 56, 9),
                 Text("3. Past 6 Weeks", 20, 52, 59, 9),
                 Text("4. Past 3 Weeks", 86, 52, 60, 9),
                 Text("5. Past Week", 148, 52, 49, 9),
                 Text("6. Since Sunday November 5, 1995.", 20, 64, 125, 9),
                 Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                      "Pop-Up 'Number to Test' Menu.",
                      7, 77, 180, 18),
                 OkButton(83, 98),
             }),
      Dialog("DIALOG_0", "Random Number Generator Help", 84, 14, 150, 94,
             {
                 Text("Generate a Set of 2, 3, 4, 5, 6, 7, 8, 9, or 10 Random Numbers.", 6, 3, 139,
                      18),
                 Text("Change Number of Generated Numbers using 'Numbers to Generate' PopUp Menu.",
                      6, 25, 141, 18),
                 Text("To generate New Set of Random Numbers click on 'Generate New Random "
                      "Numbers' Button.",
                      6, 48, 141, 27),
                 OkButton(55, 74),
             }),
  };
}

// The list is built on the first call and never changed afterwards, so pointers and references to
// its dialogs hold until the program ends. The language makes the first call's initialisation run
// once even when threads race for it.
const std::vector<DialogTemplate>& AllDialogs() {
  // A lambda called on the spot lets the list be filled step by step and still be const.
  static const std::vector<DialogTemplate> dialogs = [] {
    std::vector<DialogTemplate> all = {AboutDialog()};
    // The braced list works because the group functions share one signature and decay to one
    // pointer type; a group with parameters or another return type would not compile here.
    // Together they add 4, 4, 6 and 2 dialogs, 16 after the About box, one for each row of
    // kHelpCommands. A new group is found by name only once it is listed here.
    for (auto group :
         {AnalysesHelp, ChartAndPatternsHelp, EntryAndGraphHelp, TableAndGeneratorHelp}) {
      // The result needs a name: begin and end must come from one vector, and calling group() for
      // each would give iterators into two different ones.
      std::vector<DialogTemplate> help = group();
      // Growing the list may move the dialogs already in it, which does no harm because no pointer
      // to them is handed out before the list is complete.
      all.insert(all.end(), help.begin(), help.end());
    }
    return all;
  }();
  return dialogs;
}

// Ties a menu command to the name of the dialog it opens. The table below states its size, 16: a
// further row without a larger size fails to compile, while a removed row without a smaller one
// leaves an entry with command 0 and an empty name.
struct HelpCommand {
  int command;
  // Has to equal the name given to Dialog() apart from case. Nothing checks this when compiling; a
  // misspelt name shows only when DialogResource looks for it.
  std::string_view dialog;
};

// The main menu opens the general topic of each date screen; the date selectors and the screens
// opened from them have their own "A" and "B" variants.
constexpr std::array<HelpCommand, 16> kHelpCommands = {{
    {kFrequencyAnalyzerHelp, "DIALOG_1"},
    {kRegressionAnalyzerHelp, "DIALOG_2"},
    {kConjunctionAnalyzerHelp, "DIALOG_3"},
    {kOverdueChartHelp, "DIALOG_4"},
    {kChartDateHelp, "DIALOG_5"},
    {kChartSelectorHelp, "DIALOG_5A"},
    {kChartHelp, "DIALOG_5B"},
    {kPatternsHelp, "DIALOG_6"},
    {kEntryDateHelp, "DIALOG_7"},
    {kEntrySelectorHelp, "DIALOG_7A"},
    {kEntryHelp, "DIALOG_7B"},
    {kGraphDateHelp, "DIALOG_8"},
    {kGraphSelectorHelp, "DIALOG_8A"},
    {kGraphHelp, "DIALOG_8B"},
    {kSkippingHabitHelp, "DIALOG_9"},
    {kRandomGeneratorHelp, "DIALOG_0"},
}};

}  // namespace

// Searches in list order and returns the address of the stored template, which the caller must not
// delete. "about" and "ABOUT" give the same dialog.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name) {
  // Bound by reference, so that the address returned is that of the listed dialog and not of a
  // copy local to the loop.
  for (const DialogTemplate& dialog : AllDialogs()) {
    if (platform::EqualIgnoringAsciiCase(dialog.name, name)) return &dialog;
  }
  return nullptr;
}

// For names that must exist, such as those from HelpDialogFor. Where a missing dialog is a normal
// outcome, FindDialogTemplate is the one to call, as it answers with null.
const platform::DialogTemplate& DialogResource(std::string_view name) {
  const DialogTemplate* dialog = FindDialogTemplate(name);
  // The dereference that follows relies on this call not returning.
  if (dialog == nullptr) AbortOnResourceDefect("dialog resource", name, "is missing");
  return *dialog;
}

// For example 1131 gives "DIALOG_5A", which can go straight to DialogResource. The view refers to
// a string literal and stays valid.
std::string_view HelpDialogFor(int command) {
  for (const HelpCommand& entry : kHelpCommands) {
    if (entry.command == command) return entry.dialog;
  }
  // A command such as kAboutCommand, 12, ends here. Callers test for the empty name first, since
  // no dialog has an empty name and DialogResource would treat it as a missing resource.
  return {};
}

}  // namespace resources
