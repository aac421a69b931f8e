#include "options/Frm_GetOptions.h"
#include "options/settings.h"
#include "support/window_test.h"

#include <QTest>

namespace {

class SettingsViewTest : public WindowTest { };

// The view holds no copy: what the operator changes in the dialog is what
// the next read gives.
TEST_F(SettingsViewTest, ReadsWhatTheDialogHoldsAtEachCall)
{
    Frm_GetOptions& dialog = Forms::GetOptions();
    dialog.show();
    const Settings& settings = Settings::current();

    struct Typed {
        const char* text;
        double number;
    };
    for (const Typed typed : { Typed { "12.5", 12.5 }, Typed { " 7 dioptres", 7 }, Typed { "", 0 } }) {
        SCOPED_TRACE(typed.text);
        dialog.Txt_MaxSphere->setFocus();
        dialog.Txt_MaxSphere->selectAll();
        QTest::keyClick(dialog.Txt_MaxSphere, Qt::Key_Delete);
        QTest::keyClicks(dialog.Txt_MaxSphere, QString::fromLatin1(typed.text));
        EXPECT_EQ(settings.maxSphereText, QString::fromLatin1(typed.text));
        EXPECT_EQ(settings.maxSphere, typed.number);
    }

    const bool diagnostic = settings.diagnostic;
    QTest::mouseClick(dialog.Chk_Diagnostic, Qt::LeftButton);
    EXPECT_EQ(settings.diagnostic, !diagnostic);
    QTest::mouseClick(dialog.Chk_Diagnostic, Qt::LeftButton);
    EXPECT_EQ(settings.diagnostic, diagnostic);
}

} // namespace
