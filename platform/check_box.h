#pragma once
// A check box whose click handler runs for the user's click and for every
// tick set from code (SetValue), as the dialogs' rules expect. QCheckBox's
// setChecked() runs nothing of ours: use SetValue.
#include <QCheckBox>
#include <functional>

namespace k26 {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    void SetOnClick(Handler handler) { onClick_ = std::move(handler); }
    void RunClick();

    // 1 ticked, 0 not, 2 greyed.
    int Value() const {
        if (checkState() == Qt::PartiallyChecked) return 2;
        return isChecked() ? 1 : 0;
    }
    // 1 ticks the box, every other value unticks it; the handler runs in
    // either case, also when the tick does not change.
    void SetValue(int value);

private:
    Handler onClick_;
};

}  // namespace k26
