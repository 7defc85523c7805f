/*
 * Creates tab pages as panels owned by the tab widget and ignores page indices outside 0 to
 * count()-1.
 */
#include "platform/ss_tab.h"

namespace k26 {

SSTab::SSTab(QWidget* parent) : QTabWidget(parent) {}

QWidget* SSTab::AddTab(const QString& caption) {
    auto* page = new QWidget(this);
    addTab(page, caption);
    return page;
}

void SSTab::SetTab(int tab) {
    if (tab >= 0 && tab < count()) setCurrentIndex(tab);
}

}  // namespace k26
