/*
 * Walks a dialog's widget tree and reports, one readable line per fault, texts cut by their
 * controls and controls misplaced in their parents. ForEachControl yields each control the dialog
 * placed, entering plain panels, group boxes and tab pages but never the inner widgets of other
 * controls. TextMisfits hands each visible control to the checker for its kind, which compares the
 * pixels its text needs, in the control's own font and style, with the room the style gives it.
 * PlacementFaults compares each control's geometry with its parent's room, checks grid columns
 * against the grid's width and looks for labels whose text overlaps a sibling. Both functions read
 * sizes and positions as they stand, append to a list they own and change nothing in the dialog.
 */
#include "layout_check.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

#include "platform/flex_grid.h"

namespace k26::test {
namespace {

// Panels that only hold or frame other controls: labels may lie on them,
// and their children are controls of the dialog.
bool IsContainer(const QWidget* w) {
    // Compared by exact class, so only plain QWidget and QFrame panels count: a QLabel or a scroll
    // area, both QFrame subclasses, is not a container, while any group box is, through the cast.
    const QMetaObject* type = w->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) != nullptr;
}

// Every control below `root` that the dialog itself placed (not the inner
// widgets of lists, grids and text boxes), with its parent.
void ForEachControl(const QWidget* root, const std::function<void(const QWidget*)>& visit) {
    // children() also holds layouts and other non-widget objects, which the cast turns into null
    // and the next line drops.
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Windows such as popups or nested dialogs are not placed in this one, and Qt gives its
        // own internal widgets names starting with "qt_"; skipping both keeps only controls the
        // dialog itself laid out.
        if (!w || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        visit(w);
        // Only containers are entered, so a list's, grid's or text box's own child widgets are
        // never visited.
        if (IsContainer(w)) ForEachControl(w, visit);
        // Qt's tab widget keeps its bar and page stack as internal children, so the bar is visited
        // directly and each page is walked as a root of its own: the page widget itself is not
        // visited, only what it holds.
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            visit(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i) ForEachControl(tabs->widget(i), visit);
        }
    }
}

// Builds one report line; for a 52 px caption in a 48 px button cmdOK on a frame Frame1 it reads:
// Frame1.cmdOK: "Cancel" needs 52 px wide, has 48.
QString Describe(const QWidget* w, const QWidget* root, const QString& text, int need, int room,
                 const char* what = "wide") {
    return QStringLiteral("%1: \"%2\" needs %3 px %4, has %5").arg(ControlPath(w, root), text).arg(need).arg(what).arg(room);
}

// A caption in one line as a control draws it: "&" marks the access key.
QSize CaptionSize(const QFontMetrics& fm, const QString& text) { return fm.size(Qt::TextShowMnemonic, text); }

// A text of size `need` in a room of size `room`.
void CheckRoom(const QWidget* w, const QWidget* root, const QString& text, QSize need, QSize room, QStringList& out) {
    // Width and height are compared separately, so a text both too wide and too high gives two
    // lines.
    if (need.width() > room.width()) out << Describe(w, root, text, need.width(), room.width());
    if (need.height() > room.height()) out << Describe(w, root, text, need.height(), room.height(), "high");
}

void CheckLabel(const QLabel* label, const QWidget* root, QStringList& out) {
    // An empty text, as on a picture-only label, has nothing to cut.
    if (label->text().isEmpty()) return;
    // A wrapped label keeps its width, so only the height the text needs at that width can
    // overflow.
    if (label->wordWrap()) {
        const int need = label->heightForWidth(label->width());
        if (need > label->height()) out << Describe(label, root, label->text(), need, label->height(), "high");
        return;
    }
    // The size hint includes the label's margins and frame, so it is measured against the label's
    // whole size.
    CheckRoom(label, root, label->text(), label->sizeHint(), label->size(), out);
}

void CheckButton(const QAbstractButton* button, const QWidget* root, QStringList& out) {
    if (button->text().isEmpty()) return;
    // The option is filled as the button fills it for painting, so the style returns the rectangle
    // it draws the caption in, inside the bevel and beside any indicator.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.iconSize = button->iconSize();
    // Buttons of other kinds, such as tool buttons, return below without being measured.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button)) return;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // Measured with the access key shown as an underline, so the "&" itself takes no width.
    CheckRoom(button, root, button->text(), CaptionSize(button->fontMetrics(), button->text()), room.size(), out);
}

void CheckGroupBox(const QGroupBox* box, const QWidget* root, QStringList& out) {
    if (box->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    // Asking for frame and label together lets the style place the label as it does when it paints
    // the box.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The label rectangle's width is not used, since the style sizes it to the text; the limit is
    // the box's right edge.
    const QSize need = CaptionSize(box->fontMetrics(), box->title());
    // The caption is drawn from the label's left edge; the box clips it.
    const int room = box->width() - label.left();
    if (need.width() > room) out << Describe(box, root, box->title(), need.width(), room);
}

void CheckList(const QComboBox* list, const QWidget* root, QStringList& out) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    // The edit field is the part of the closed list left after its frame and drop-down arrow.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // A closed list draws its item one pixel in from each side of the field.
    const int room = field.width() - 2;
    const QFontMetrics fm = list->fontMetrics();
    // Every item is measured, not only the current one, since the user can choose any; with a 120
    // px field the room is 118 px, so an item 119 px wide is reported.
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        const int need = fm.horizontalAdvance(item);
        if (need > room) out << Describe(list, root, item, need, room);
    }
    // Checked even on a list without items, and reported under the text "(line)".
    if (fm.height() > field.height()) out << Describe(list, root, QStringLiteral("(line)"), fm.height(), field.height(), "high");
}

void CheckTabs(const QTabBar* tabs, const QWidget* root, QStringList& out) {
    const QWidget* holder = tabs->parentWidget();
    // The bar is sized to its own hint, so the room is the tab widget's width; a bar without a
    // parent is measured against itself.
    const int room = holder ? holder->width() : tabs->width();
    // The hint is every caption side by side, so an overlong bar gives a single line naming all
    // its captions.
    const int need = tabs->sizeHint().width();
    if (need > room) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        out << Describe(tabs, root, captions.join(QStringLiteral(" | ")), need, room);
    }
}

// The heads of a grid: its fixed rows and columns, one line of text per
// line of a cell, with the item view's margin on either side.
void CheckGridHeads(const FlexGrid* grid, const QWidget* root, QStringList& out) {
    const QFontMetrics fm = grid->Table()->fontMetrics();
    // Item views draw cell text this far in from each side: the style's focus-frame margin plus
    // one pixel.
    const int margin = grid->Table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid->Table()) + 1;
    // Static so the pattern is built once; "\r\n" is tried first so a CR LF pair counts as one
    // break.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    for (int r = 0; r < grid->Rows(); ++r) {
        for (int c = 0; c < grid->Cols(); ++c) {
            // Only cells in a fixed row or a fixed column are heads; the body cells are skipped.
            if (r >= grid->FixedRows() && c >= grid->FixedCols()) continue;
            const QString text = grid->TextMatrix(r, c);
            const QRect cell = grid->CellRect(r, c);
            // Empty cells and cells of zero size, such as in hidden rows or columns, are skipped.
            if (text.isEmpty() || cell.width() <= 0 || cell.height() <= 0) continue;
            const QStringList lines = text.split(kLineBreak);
            int need = 0;
            // The widest line decides: a 40 px line with a 3 px margin needs 46 px.
            for (const QString& line : lines) need = std::max(need, fm.horizontalAdvance(line) + 2 * margin);
            const QString where = QStringLiteral("%1 (%2, %3)").arg(text).arg(r).arg(c);
            if (need > cell.width()) out << Describe(grid, root, where, need, cell.width());
            // Height is lines times line height with no margin: two lines in a 13 px high font
            // need 26 px.
            const int high = static_cast<int>(lines.size()) * fm.height();
            if (high > cell.height()) out << Describe(grid, root, where, high, cell.height(), "high");
        }
    }
}

// Where a label draws its text, in its parent's coordinates.
QRect LabelTextRect(const QLabel* label) {
    const QRect contents = label->contentsRect();
    // The text takes its hinted size capped at the contents; a wrapped label fills all of its
    // contents.
    QSize text = label->sizeHint().boundedTo(contents.size());
    if (label->wordWrap()) text = contents.size();
    // Example: contents 200 x 20 and text 80 x 16, left aligned and vertically centred, give (0,
    // 2) 80 x 16; a label at (10, 30) puts it at (10, 32) in its parent.
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, contents);
    return inside.translated(label->pos());
}

// The room a control's parent gives it. The pages of a tab control share
// the page area, which only the page in front has been laid out to.
QRect RoomIn(const QWidget* parent) {
    const QWidget* stack = parent->parentWidget();
    // A page's parent is the tab widget's page stack; a page not in front may not have been
    // resized, so the stack's size is used in place of the page's own.
    if (stack && qobject_cast<const QTabWidget*>(stack->parentWidget())) return QRect(QPoint(0, 0), stack->size());
    return parent->rect();
}

}  // namespace

// Walks up from the widget to root, leaving root out; unnamed and "qt_" widgets add nothing, so
// cmdOK on an unnamed panel inside Frame1 reads Frame1.cmdOK.
QString ControlPath(const QWidget* widget, const QWidget* root) {
    QStringList names;
    for (const QWidget* w = widget; w && w != root; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names.prepend(name);
    }
    // With no name anywhere on the path, the widget's class name is used, such as QPushButton.
    if (names.isEmpty()) names << QString::fromLatin1(widget->metaObject()->className());
    return names.join(QLatin1Char('.'));
}

QStringList TextMisfits(const QWidget* root) {
    QStringList out;
    ForEachControl(root, [&](const QWidget* w) {
        // isHidden is true only for a widget hidden itself, so controls inside a hidden frame or
        // tab page are still measured.
        if (w->isHidden()) return;
        // The first matching kind decides; a group box is not a QAbstractButton, so it reaches its
        // own branch.
        if (auto* label = qobject_cast<const QLabel*>(w)) CheckLabel(label, root, out);
        else if (auto* button = qobject_cast<const QAbstractButton*>(w)) CheckButton(button, root, out);
        else if (auto* box = qobject_cast<const QGroupBox*>(w)) CheckGroupBox(box, root, out);
        else if (auto* list = qobject_cast<const QComboBox*>(w)) CheckList(list, root, out);
        else if (auto* tabs = qobject_cast<const QTabBar*>(w)) CheckTabs(tabs, root, out);
        else if (auto* grid = qobject_cast<const FlexGrid*>(w)) CheckGridHeads(grid, root, out);
    });
    return out;
}

QStringList PlacementFaults(const QWidget* root) {
    QStringList out;
    ForEachControl(root, [&](const QWidget* w) {
        // Tab bars are left out here; their width is reported by TextMisfits.
        if (w->isHidden() || qobject_cast<const QTabBar*>(w)) return;
        const QWidget* parent = w->parentWidget();
        const QRect room = RoomIn(parent);
        // Example: in a 300 x 200 parent, a 20 x 20 control at (290, 10) reaches x 309, past 299,
        // and is reported.
        if (!room.contains(w->geometry())) {
            const QRect g = w->geometry();
            out << QStringLiteral("%1: at (%2, %3) %4 x %5 px, outside its parent's %6 x %7")
                       .arg(ControlPath(w, root))
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(room.width())
                       .arg(room.height());
        }
        // A horizontal scroll range above zero means the columns together are wider than the
        // grid's visible area.
        if (auto* grid = qobject_cast<const FlexGrid*>(w); grid && grid->Table()->horizontalScrollBar()->maximum() > 0)
            out << QStringLiteral("%1: its columns are wider than the grid").arg(ControlPath(w, root));
        auto* label = qobject_cast<const QLabel*>(w);
        // Only labels with text are tested for covering a sibling.
        if (!label || label->text().isEmpty()) return;
        const QRect text = LabelTextRect(label);
        // Only siblings under the same parent are compared, all in that parent's coordinates.
        for (QObject* sibling : parent->children()) {
            auto* other = qobject_cast<QWidget*>(sibling);
            // Containers are passed over, as labels may lie on the frames and panels behind them.
            if (!other || other == w || other->isWindow() || other->isHidden() || IsContainer(other)) continue;
            if (qobject_cast<const QTabWidget*>(other)) continue;
            const auto* otherLabel = qobject_cast<const QLabel*>(other);
            if (otherLabel && otherLabel->text().isEmpty()) continue;
            // Another label counts only where its text is drawn, so labels whose boxes overlap but
            // whose texts do not pass; when two labels' texts overlap, each reports the other,
            // giving two lines.
            const QRect covered = otherLabel ? LabelTextRect(otherLabel) : other->geometry();
            if (text.intersects(covered))
                out << QStringLiteral("%1: \"%2\" covers %3").arg(ControlPath(w, root), label->text(), ControlPath(other, root));
        }
    });
    return out;
}

}  // namespace k26::test
