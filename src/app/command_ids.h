#pragma once

namespace app {

// Menu commands.
inline constexpr int kAboutCommand = 12;
inline constexpr int kFirstPeriodCommand = 101;  // 101..106 set Period 1..6
inline constexpr int kLastPeriodCommand = 106;
inline constexpr int kFirstMainHelpCommand = 109;  // 109..118
inline constexpr int kLastMainHelpCommand = 118;
inline constexpr int kFirstNumberCommand = 601;  // 601..670 test number id - 600
inline constexpr int kLastNumberCommand = 670;
inline constexpr int kChartSelectorHelp = 1131;
inline constexpr int kChartHelp = 1132;
inline constexpr int kEntrySelectorHelp = 1151;
inline constexpr int kEntryHelp = 1152;
inline constexpr int kGraphSelectorHelp = 1161;
inline constexpr int kGraphHelp = 1162;
// The "Go Back" and "Go Forward" items of the chart and graph selectors, in the order they are
// grayed and enabled.
inline constexpr int kGoItems[] = {301, 401, 302, 402, 303, 403, 304, 404};

// Buttons.
inline constexpr int kFirstScreenButton = 1000;  // 1000..1009 open screens 1..10
inline constexpr int kLastScreenButton = 1009;
inline constexpr int kExitProgramButton = 1010;
inline constexpr int kLeaveSecondLevelButton = 1012;
inline constexpr int kLeaveFirstLevelButton = 1013;
inline constexpr int kNumberDownButton = 1015;
inline constexpr int kNumberUpButton = 1016;
inline constexpr int kFirstPeriodButton = 1017;  // 1017..1021 set Period 1..5
inline constexpr int kLastPeriodButton = 1021;
inline constexpr int kGenerateButton = 1022;
inline constexpr int kOpenSecondLevelButton = 1023;

// Internal commands, handled by the screen in front.
inline constexpr int kRedrawDatePanel = 11115;
inline constexpr int kRedrawPatterns = 11116;
inline constexpr int kRedrawSkipTable = 11117;
inline constexpr int kApplyEntryClick = 11118;

}  // namespace app
