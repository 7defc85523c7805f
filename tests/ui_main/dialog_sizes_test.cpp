// Every dialog of the program has the fixed size of its layout: every row of
// the editor registry, built as its opener builds it.
#include <QDialog>

#include "ui/common/editor_registry.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

using DialogSizes = test::UiFixture;

TEST_F(DialogSizes, NoDialogCanBeResized) {
    ASSERT_FALSE(Editors().empty());
    for (const EditorRow& row : Editors()) {
        SCOPED_TRACE(row.Name);
        const EditorWindow built = row.Build(nullptr);
        ASSERT_NE(built.Dialog, nullptr);
        QDialog& dialog = *built.Dialog;
        EXPECT_EQ(dialog.objectName().toStdString(), row.Name);
        const QSize size = dialog.size();
        EXPECT_EQ(dialog.minimumSize(), size);
        EXPECT_EQ(dialog.maximumSize(), size);
        dialog.resize(size / 2);
        EXPECT_EQ(dialog.size(), size);
    }
}

}  // namespace
}  // namespace k26
