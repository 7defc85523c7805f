#pragma once
// The tabbed-dialog control: a QTabWidget whose pages are plain panels in
// which controls are placed in twips, as on any form. Tab is the page in
// front, counted from 0.
#include <QTabWidget>

namespace k26 {

class SSTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    // Appends a page with that caption; returns the panel to put its
    // controls on.
    QWidget* AddTab(const QString& caption = QString());
    QWidget* Page(int tab) const { return widget(tab); }

    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    // Brings page `tab` to the front; outside the pages nothing changes.
    void SetTab(int tab);

    QString TabCaption(int tab) const { return tabText(tab); }
    void SetTabCaption(int tab, const QString& caption) { setTabText(tab, caption); }
};

}  // namespace k26
