/*
 * Computes report positions and font steps from the page width and height, with the
 * single-precision arithmetic the report uses for percentages and the footer line.
 */
#include "core/print/report_layout.h"

#include <algorithm>
#include <cmath>

namespace k26 {

double XAt(double width, double percent) {
    // The product is formed in float before the division, so W 12000 and p 25 give 3000, then
    // widen back to double.
    return static_cast<float>(static_cast<float>(width) * static_cast<float>(percent) / 100.0f);
}

double YAt(double height, double percent) { return XAt(height, percent); }

double HeaderTop(double height) { return YAt(height, 2); }

double TitleX(double width, double titleWidth) {
    // A title wider than the page keeps its start on the paper.
    return titleWidth >= width ? 0 : (width - titleWidth) / 2;
}

double DateX(double width) { return static_cast<float>(static_cast<float>(width) * 3.0f / 4.0f); }

std::string FooterText(int page) { return "- " + std::to_string(page) + " -"; }

double FooterX(double width, double textWidth) { return (width - textWidth) / 2; }

double FooterTop(double height) {
    const float h = static_cast<float>(height);
    return h - h * 3.0f / 100.0f;
}

bool FitsAboveFooter(double y, int lines, double lineHeight, double height) {
    return y + lines * lineHeight <= FooterTop(height);
}

double ShrunkFontSize(double points, double width, double room) {
    const double fitting = width > 0 ? points * std::max(room, 0.0) / width : points;
    // Points 10, width 200 and room 150 give fitting 7.5, which stays 7.5. Room 199 gives 9.95,
    // stepped to 9.5. A zero width keeps fitting at points, so the result is points - 0.5.
    const double stepped = std::floor(fitting / kFontStepPoints) * kFontStepPoints;
    return std::max(std::min(stepped, points - kFontStepPoints), kSmallestFontPoints);
}

bool FiveTonePageFull(double y, double height) {
    const float h = static_cast<float>(height);
    const float limit = h - h * 5.0f / 100.0f;
    return y >= limit;
}

}  // namespace k26
