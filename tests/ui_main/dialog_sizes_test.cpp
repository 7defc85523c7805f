// Every dialog of the program has the fixed size of its layout.
#include <QDialog>
#include <functional>
#include <memory>

#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_model.h"
#include "ui/channels/frm_scan.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

using DialogSizes = test::UiFixture;

TEST_F(DialogSizes, NoDialogCanBeResized) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    } cases[] = {
        {"channel editor", [] { return std::make_unique<FrmCHEdit>(); }},
        {"band limits", [] { return std::make_unique<FrmModel>(); }},
        {"scan", [] { return std::make_unique<FrmScan>(); }},
        {"about", [] { return std::make_unique<FrmAbout>(); }},
        {"port", [] { return std::make_unique<FrmComSet>([](const std::string&) { return std::vector<std::string>{}; }); }},
        {"language", [] { return std::make_unique<FrmLanguage>(nullptr); }},
        {"password", [] { return std::make_unique<FrmPassWord>(); }},
        {"progress", [] { return std::make_unique<FrmProgress>(1); }},
        {"optional functions", [] { return std::make_unique<FrmOption>(); }},
        {"programmable keys", [] { return std::make_unique<FrmKeySet>(); }},
        {"emergency alarm", [] { return std::make_unique<FrmAlert>(); }},
        {"communication book", [] { return std::make_unique<FrmCommuBook>(); }},
        {"embedded information", [] { return std::make_unique<FrmEMG>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog = c.make();
        const QSize size = dialog->size();
        EXPECT_EQ(dialog->minimumSize(), size);
        EXPECT_EQ(dialog->maximumSize(), size);
        dialog->resize(size / 2);
        EXPECT_EQ(dialog->size(), size);
    }
}

}  // namespace
}  // namespace k26
