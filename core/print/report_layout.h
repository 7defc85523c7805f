#pragma once
// Where the report puts things, in twips, from the page width W and height
// H of the printable page. Every horizontal place is a percentage of W,
// computed in single precision with the multiplication first.
#include <string>

namespace k26 {

// W x p / 100.
double XAt(double width, double percent);
// H x p / 100.
double YAt(double height, double percent);

// The page header: the title centred (from the left edge when it is wider
// than the page) at 2 % of H, the date line at 3/4 W,
// labels at 8 % and values at 25 %.
double HeaderTop(double height);
double TitleX(double width, double titleWidth);
double DateX(double width);
inline constexpr double kHeaderLabelPercent = 8;
inline constexpr double kHeaderValuePercent = 25;
// Every section heading starts at 5 % of W.
inline constexpr double kHeadingPercent = 5;

// The footer: "- n -" centred at 97 % of H.
std::string FooterText(int page);
double FooterX(double width, double textWidth);
double FooterTop(double height);

// True when `lines` lines of `lineHeight` starting at `y` end above the
// footer, so that nothing printed there runs into it.
bool FitsAboveFooter(double y, int lines, double lineHeight, double height);

// A text wider than its room is printed in a smaller size, in steps of half
// a point down to 6 points; at 6 points it is cut and ends in "…".
inline constexpr double kSmallestFontPoints = 6;
inline constexpr double kFontStepPoints = 0.5;
inline constexpr const char* kCutMark = "\u2026";
// The first size to try for a text `width` wide at `points` in `room`: the
// size at which it would just fit, rounded down to a half point, at least
// half a point below `points` and not below 6.
double ShrunkFontSize(double points, double width, double room);

// The 5-tone code list's page test: the page is full once the position lies
// at 95 % of H or lower down (the limit in single precision).
bool FiveTonePageFull(double y, double height);

}  // namespace k26
