/*
 * Exercises AddUrlDialog through child widgets found in order. It checks the opening state, then
 * that OK and the https-required label follow what is typed: only an address starting with https,
 * in any letter case, enables OK. It also checks that both texts come back untrimmed after OK, and
 * that Cancel rejects.
 */
#include "product/client/dialog/addurldialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The URL field is the first line edit, the description the second; OK is the first push button.
struct AddUrlDialogParts
{
    explicit AddUrlDialogParts(AddUrlDialog& dialog)
    {
        const auto edits = dialog.findChildren<QLineEdit*>();
        url = edits.at(0);
        description = edits.at(1);
        // While ok is still null the conditional picks ok, afterwards cancel, so the first button
        // becomes OK and any later one overwrites cancel.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            (ok == nullptr ? ok : cancel) = button;
        }
    }
    QLineEdit* url = nullptr;
    QLineEdit* description = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

} // namespace

TEST(AddUrlDialog, OpensWithThePresetSchemeAndOkDisabled)
{
    AddUrlDialog dialog(nullptr);
    AddUrlDialogParts parts(dialog);
    EXPECT_EQ(parts.url->text(), QStringLiteral("https://"));
    EXPECT_EQ(parts.url->maxLength(), 2000);
    EXPECT_EQ(parts.description->maxLength(), 256);
    EXPECT_TRUE(parts.description->text().isEmpty());
    EXPECT_FALSE(parts.ok->isEnabled());
    EXPECT_TRUE(parts.cancel->isEnabled());
    // OK starts disabled yet the label is hidden; the next test shows it appearing once the URL
    // has been typed.
    EXPECT_TRUE(dialog.getHttpsRequiredLabel()->isHidden());
}

// While OK is greyed, a line says that an https address is required.
TEST(AddUrlDialog, OffersOkOnlyForTypedHttpsAddresses)
{
    const struct
    {
        const char* typed;
        bool ok;
    } rows[] = {
        { "http://example.org", false },
        { "https://example.org", true },
        { "HTTPS://example.org/path", true },
        { "ftp://example.org", false },
        { "example.org", false },
        { "", false },
    };
    AddUrlDialog dialog(nullptr);
    AddUrlDialogParts parts(dialog);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        parts.url->clear();
        QTest::keyClicks(parts.url, QString::fromLatin1(row.typed));
        // clear() followed by typing nothing would not be an edit, so the empty row types "x" and
        // deletes it.
        if (*row.typed == '\0') {
            // Clearing by hand is an edit as well.
            QTest::keyClicks(parts.url, QStringLiteral("x"));
            QTest::keyClick(parts.url, Qt::Key_Backspace);
        }
        EXPECT_EQ(parts.ok->isEnabled(), row.ok);
        // For every row the label is hidden exactly when OK is enabled.
        EXPECT_EQ(dialog.getHttpsRequiredLabel()->isHidden(), row.ok);
    }
}

TEST(AddUrlDialog, ReturnsBothTextsAsTypedAfterOk)
{
    AddUrlDialog dialog(nullptr);
    AddUrlDialogParts parts(dialog);
    parts.url->clear();
    // The trailing blank is kept on purpose: getUrl returns it unchanged, unlike the create
    // dialogs, which trim.
    QTest::keyClicks(parts.url, QStringLiteral("https://example.org/doc "));
    ASSERT_TRUE(parts.ok->isEnabled());
    // The description may stay empty; OK does not depend on it.
    EXPECT_TRUE(dialog.getUrlDescription().isEmpty());
    QTest::keyClicks(parts.description, QStringLiteral("  Manual "));
    parts.ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getUrl(), QStringLiteral("https://example.org/doc "));
    EXPECT_EQ(dialog.getUrlDescription(), QStringLiteral("  Manual "));
}

TEST(AddUrlDialog, CancelRejects)
{
    AddUrlDialog dialog(nullptr);
    AddUrlDialogParts parts(dialog);
    dialog.open();
    parts.cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
