#pragma once

namespace resources {

// A run of consecutive command ids that one handler serves.
struct CommandRange {
  int first = 0;
  int last = 0;

  constexpr bool Contains(int id) const { return id >= first && id <= last; }
  // 0 for the first id of the range, 1 for the next...
  constexpr int Offset(int id) const { return id - first; }
};

constexpr CommandRange OneCommand(int id) { return CommandRange{id, id}; }

// Every command of the program: the ids of the menu templates and of the screens' buttons, and
// the internal commands the screens send themselves.

// Menu commands.
inline constexpr int kAboutCommand = 12;
inline constexpr CommandRange kPeriodCommands{101, 106};  // Period 1..6
// The help topics of the first-level screens, each in the main menu and in its screen's menu.
inline constexpr int kFrequencyAnalyzerHelp = 109;
inline constexpr int kRegressionAnalyzerHelp = 110;
inline constexpr int kConjunctionAnalyzerHelp = 111;
inline constexpr int kOverdueChartHelp = 112;
inline constexpr int kChartDateHelp = 113;
inline constexpr int kPatternsHelp = 114;
inline constexpr int kEntryDateHelp = 115;
inline constexpr int kGraphDateHelp = 116;
inline constexpr int kSkippingHabitHelp = 117;
inline constexpr int kRandomGeneratorHelp = 118;
inline constexpr CommandRange kRandomCountCommands{201, 209};  // generate 2..10 numbers
inline constexpr int kGoBack100 = 301;
inline constexpr int kGoBack200 = 302;
inline constexpr int kGoBack500 = 303;
inline constexpr int kGoBack1000 = 304;
inline constexpr int kGoForward100 = 401;
inline constexpr int kGoForward200 = 402;
inline constexpr int kGoForward500 = 403;
inline constexpr int kGoForward1000 = 404;
inline constexpr CommandRange kGoBackCommands{kGoBack100, kGoBack1000};
inline constexpr CommandRange kGoForwardCommands{kGoForward100, kGoForward1000};
inline constexpr CommandRange kNumberCommands{601, 690};  // TestedNumber 1..pool, up to 90
inline constexpr int kChartSelectorHelp = 1131;
inline constexpr int kChartHelp = 1132;
inline constexpr int kEntrySelectorHelp = 1151;
inline constexpr int kEntryHelp = 1152;
inline constexpr int kGraphSelectorHelp = 1161;
inline constexpr int kGraphHelp = 1162;

// The program's own commands in the main window's system menu.
inline constexpr int kImportDrawsCommand = 2001;
inline constexpr int kExportDrawsCommand = 2002;
inline constexpr int kChanceReportCommand = 2003;
inline constexpr int kVersionAndStoreCommand = 2004;
inline constexpr int kCheckNumbersCommand = 2005;
inline constexpr int kNumberCardCommand = 2009;
inline constexpr int kUpdateResultsCommand = 2015;
inline constexpr int kUndoImportCommand = 2021;
inline constexpr int kMyTicketsCommand = 2020;
inline constexpr int kGameCommand = 2014;
// The application's own item there, which every host has: the chance band over the charts.
inline constexpr int kChanceBandsCommand = 2010;
// Beside the program's own commands: the list of their help texts.
inline constexpr int kHelpOnCommandsCommand = 2011;

// Buttons.
// The main window's, one for each first-level screen; scripts press them by these numbers.
inline constexpr int kFrequencyAnalysesButton = 1000;
inline constexpr int kRegressionAnalysesButton = 1001;
inline constexpr int kConjunctionAnalysesButton = 1002;
inline constexpr int kOverdueChartButton = 1003;
inline constexpr int kFrequencyChartButton = 1004;
inline constexpr int kPatternsButton = 1005;
inline constexpr int kEnterDataButton = 1006;
inline constexpr int kArchivesButton = 1007;
inline constexpr int kSkippingHabitButton = 1008;
inline constexpr int kRandomGeneratorButton = 1009;
// The entry screen's "Save New Data and Exit" shares the id of the main window's first screen
// button; the entry screen answers it before the shared table can.
inline constexpr int kSaveNewDataButton = 1000;
inline constexpr int kExitProgramButton = 1010;
inline constexpr int kLeaveSecondLevelButton = 1012;
inline constexpr int kLeaveFirstLevelButton = 1013;
inline constexpr int kNumberDownButton = 1015;
inline constexpr int kNumberUpButton = 1016;
inline constexpr CommandRange kPeriodButtons{1017, 1021};  // Period 1..5
constexpr int PeriodButton(int period) { return kPeriodButtons.first + period - 1; }
inline constexpr int kGenerateButton = 1022;
inline constexpr int kOpenSecondLevelButton = 1023;
// The date selectors' navigation buttons.
inline constexpr int kOneDrawBack = 1024;
inline constexpr int kOneDrawAhead = 1025;
inline constexpr int kEightDrawsBack = 1026;
inline constexpr int kEightDrawsAhead = 1027;
inline constexpr int kFirstEnteredDraw = 1028;
inline constexpr int kLastEnteredDraw = 1029;
inline constexpr CommandRange kNavigationButtons{kOneDrawBack, kLastEnteredDraw};

// Internal commands, handled by the screen in front.
inline constexpr int kRedrawDatePanel = 11115;
inline constexpr int kRedrawPatterns = 11116;
inline constexpr int kRedrawSkipTable = 11117;
inline constexpr int kApplyEntryClick = 11118;
inline constexpr CommandRange kInternalCommands{kRedrawDatePanel, kApplyEntryClick};

}  // namespace resources
