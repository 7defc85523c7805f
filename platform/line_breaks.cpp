#include "platform/line_breaks.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace k26 {
namespace {

// The width of `run` as a line shows it: a blank that ends it takes no room.
int ShownWidth(const QString& run, const QFontMetrics& metrics) {
    qsizetype end = run.size();
    while (end > 0 && run.at(end - 1).isSpace()) --end;
    return metrics.horizontalAdvance(run.left(end));
}

// `part` with a place to break between every two of its characters (each
// with its combining marks).
QString BreakAnywhere(const QString& part) {
    QString out;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (start > 0) out += kLineBreakPlace;
        out += part.mid(start, end - start);
        start = end;
    }
    return out;
}

// `run` broken after each "/", and anywhere in a part still wider than
// `room`.
QString BreakRun(const QString& run, const QFontMetrics& metrics, int room) {
    QString out;
    qsizetype start = 0;
    while (start < run.size()) {
        const qsizetype slash = run.indexOf(u'/', start);
        const qsizetype end = slash < 0 ? run.size() : slash + 1;
        const QString part = run.mid(start, end - start);
        if (start > 0) out += kLineBreakPlace;
        out += ShownWidth(part, metrics) > room ? BreakAnywhere(part) : part;
        start = end;
    }
    return out;
}

}  // namespace

QString WithLineBreakPlaces(const QString& text, const QFontMetrics& metrics, int room) {
    QString out;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        out += ShownWidth(run, metrics) > room ? BreakRun(run, metrics, room) : run;
        start = end;
    }
    return out;
}

}  // namespace k26
