#pragma once
// The invisible handle between the main window's panes: it shows the
// west-east sizing pointer and reports a left-button drag, with the mouse's
// x relative to the handle in twips.
#include <QWidget>
#include <functional>

namespace k26 {

class SplitterHandle : public QWidget {
    Q_OBJECT
public:
    explicit SplitterHandle(QWidget* parent = nullptr);

    std::function<void()> OnMouseDown;
    std::function<void(double xTwips)> OnMouseMove;
    std::function<void()> OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace k26
