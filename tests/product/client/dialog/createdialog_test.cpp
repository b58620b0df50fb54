/*
 * Runs the same checks on CreateDocumentDialog and CreateFolderDialog through KINDS, a table of a
 * factory and two getters per dialog. It checks that names and descriptions come back trimmed,
 * that a blank description yields an empty string, that the name edit keeps QLineEdit's default
 * length limit, and the minimum width and icon. It also checks that OK accepts even with empty
 * fields while Cancel and Escape reject, each run under exec with a ModalDialogDriver ending the
 * dialog.
 */
#include "product/client/dialog/createdocumentdialog.h"
#include "product/client/dialog/createfolderdialog.h"
#include "tests/support/modaldialogdriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::ModalDialogDriver;

// The two create dialogs behave alike; each row reaches one through its own getters.
struct CreateDialogKind
{
    const char* name;
    // The getters' static_cast is valid because each row's getters only receive the dialog made by
    // that row's make.
    std::function<std::unique_ptr<QDialog>()> make;
    std::function<QString(const QDialog&)> getName;
    std::function<QString(const QDialog&)> getDescription;
};

const CreateDialogKind KINDS[] = {
    { "CreateDocumentDialog", [] { return std::make_unique<CreateDocumentDialog>(nullptr); },
        [](const QDialog& d) { return static_cast<const CreateDocumentDialog&>(d).getDocumentName(); },
        [](const QDialog& d) { return static_cast<const CreateDocumentDialog&>(d).getDocumentDescription(); } },
    { "CreateFolderDialog", [] { return std::make_unique<CreateFolderDialog>(nullptr); },
        [](const QDialog& d) { return static_cast<const CreateFolderDialog&>(d).getFolderName(); },
        [](const QDialog& d) { return static_cast<const CreateFolderDialog&>(d).getFolderDescription(); } },
};

// The name field is the first line edit, the description the second; OK is the first push button.
QLineEdit* Edit(QDialog& dialog, int index)
{
    return dialog.findChildren<QLineEdit*>().at(index);
}

QPushButton* Button(QDialog& dialog, int index)
{
    return dialog.findChildren<QPushButton*>().at(index);
}

} // namespace

TEST(CreateDialog, ReturnsBothTextsWithoutSurroundingBlanks)
{
    for (const CreateDialogKind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const auto dialog = kind.make();
        Edit(*dialog, 0)->setText(QStringLiteral("  Reports \t"));
        Edit(*dialog, 1)->setText(QStringLiteral("   "));
        EXPECT_EQ(kind.getName(*dialog), QStringLiteral("Reports"));
        // A description of blanks only trims down to a null QString, which equals QString().
        EXPECT_EQ(kind.getDescription(*dialog), QString());
        Edit(*dialog, 1)->setText(QStringLiteral(" Quarterly figures "));
        EXPECT_EQ(kind.getDescription(*dialog), QStringLiteral("Quarterly figures"));
        EXPECT_EQ(Edit(*dialog, 0)->maxLength(), QLineEdit().maxLength()) << "no limit of its own";
        // 480 is a lower bound, so a wider layout still passes.
        EXPECT_GE(dialog->minimumWidth(), 480);
        EXPECT_FALSE(dialog->windowIcon().isNull());
    }
}

TEST(CreateDialog, AcceptsEmptyFieldsWithOkAndRejectsWithCancelOrEscape)
{
    const struct
    {
        const char* name;
        std::function<void(QDialog&)> end;
        int result;
    } endings[] = {
        { "OK with empty fields", [](QDialog& d) { Button(d, 0)->click(); }, QDialog::Accepted },
        { "Cancel", [](QDialog& d) { Button(d, 1)->click(); }, QDialog::Rejected },
        { "Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected },
    };
    for (const CreateDialogKind& kind : KINDS) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(kind.name) + ": " + ending.name);
            const auto dialog = kind.make();
            // exec blocks in its own loop; the driver's callback runs on the modal dialog and ends
            // it, and done() confirms the callback ran, so exec returned because of that ending.
            ModalDialogDriver driver;
            driver.expect([&ending](QWidget* widget) { ending.end(*qobject_cast<QDialog*>(widget)); });
            EXPECT_EQ(dialog->exec(), ending.result);
            EXPECT_TRUE(driver.done());
        }
    }
}
