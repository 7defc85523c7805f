#pragma once
// Places a line may break in a text too wide for its box. A label breaks a
// line only where a word may end, so one long run without such a place (a
// file name of many characters, a path with no blank) runs past the edge
// of its box and is cut there.
#include <QString>

class QFontMetrics;

namespace k26 {

// The zero-width space that marks such a place.
inline constexpr char16_t kLineBreakPlace = u'\u200B';

// `text` with a place to break after each "/" of every run (a stretch
// between two places a line may break anyway) wider than `room` pixels in
// `metrics`, and between every two characters of a part of it, between two
// "/", that is wider still. Every other run is left as it is, so a text
// whose runs all fit comes back unchanged.
QString WithLineBreakPlaces(const QString& text, const QFontMetrics& metrics, int room);

}  // namespace k26
