#include "product/client/dialog/picturedirectoriesdialog.h"

#include "tests/support/modaldialogdriver.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <string>

using testsupport::ModalDialogDriver;

namespace {

// A dialog filled as the console fills it: the home picture directory first, without flags, then the stored
// directories. All of them exist, and so do a few that are not listed.
class PictureDirectoriesDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* name : { "Pictures", "Stored1", "Stored2", "New", "new" }) {
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QString::fromLatin1(name)));
        }
        SetUpList();
    }

    void SetUpList()
    {
        list()->clear();
        auto* home = new QListWidgetItem(path("Pictures"), list());
        home->setFlags(Qt::NoItemFlags);
        list()->addItem(path("Stored1"));
        list()->addItem(path("Stored2"));
    }

    QString path(const char* name) const { return m_root.path() + "/" + QString::fromLatin1(name); }
    QListWidget* list() const { return m_dialog.getDirectoryListWidget(); }
    // The entries' texts, one a line, so that a failure prints readably.
    std::string entries() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) {
            texts << list()->item(i)->text();
        }
        return texts.join('\n').toStdString();
    }
    std::string expect(const QStringList& names) const
    {
        QStringList texts;
        for (const QString& name : names) {
            texts << path(name.toLatin1().constData());
        }
        return texts.join('\n').toStdString();
    }
    void select(int row) { list()->setCurrentRow(row); }

    QTemporaryDir m_root;
    PictureDirectoriesDialog m_dialog { nullptr };
    ModalDialogDriver m_driver;
};

// Picks a directory in the file dialog and accepts it, or cancels when the path is empty.
ModalDialogDriver::Handler ChooseDirectory(const QString& directory)
{
    return [directory](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        if (directory.isEmpty()) {
            dialog->reject();
            return;
        }
        // With nothing typed, a directory dialog chooses the directory it shows.
        dialog->setDirectory(directory);
        // The file dialog keeps accept() protected; called as a slot it still runs its own check of the choice.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

} // namespace

TEST_F(PictureDirectoriesDialogTest, AddsEachDirectoryOnceComparingTheWholeTextWithCase)
{
    const struct
    {
        const char* name;
        const char* directory;
        bool added;
    } rows[] = {
        { "a new directory", "New", true },
        { "the same directory again", "New", false },
        { "the same name in other letter case", "new", true },
        { "a listed directory", "Stored2", false },
        { "the home picture directory", "Pictures", false },
        { "cancelled", nullptr, false },
    };
    QStringList expected { "Pictures", "Stored1", "Stored2" };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString directory = row.directory ? path(row.directory) : QString();
        m_driver.expect(ChooseDirectory(directory));
        m_dialog.findChildren<QPushButton*>().at(0)->click();
        ASSERT_TRUE(m_driver.done());
        if (row.added) {
            expected << QString::fromLatin1(row.directory);
        }
        EXPECT_EQ(entries(), expect(expected));
    }
}

TEST_F(PictureDirectoriesDialogTest, EditsAnEntryInPlaceOnlyToAnExistingUnlistedDirectory)
{
    const struct
    {
        const char* name;
        const char* typed; // a name under the test directory; "" types nothing
        QStringList after; // names under the test directory
        bool warns;
    } rows[] = {
        { "an existing unlisted directory", "New", { "Pictures", "New", "Stored2" }, false },
        { "a directory that does not exist", "Missing", { "Pictures", "Stored1", "Stored2" }, true },
        { "a missing directory named with markup", "<b>Missing</b> & co", { "Pictures", "Stored1", "Stored2" }, true },
        { "the entry's own text", "Stored1", { "Pictures", "Stored1", "Stored2" }, false },
        { "empty", "", { "Pictures", "Stored1", "Stored2" }, false },
        // The path is listed already: the edited entry gives way and the other keeps its place.
        { "another entry's text", "Stored2", { "Pictures", "Stored2" }, false },
        { "the home entry's text", "Pictures", { "Pictures", "Stored2" }, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUpList();
        select(1);
        const QString typed = *row.typed ? path(row.typed) : QString();
        QString prefilled;
        m_driver.expect([&](QWidget* widget) {
            auto* input = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(input, nullptr);
            prefilled = input->textValue();
            input->setTextValue(typed);
            input->accept();
        });
        QString informative;
        if (row.warns) {
            m_driver.expect([&](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->icon(), QMessageBox::Warning);
                EXPECT_EQ(box->text(), QStringLiteral("DirectoryDoesNotExist"));
                informative = box->informativeText();
                box->accept();
            });
        }
        m_dialog.editDirectory();
        ASSERT_TRUE(m_driver.done());
        EXPECT_EQ(prefilled, path("Stored1"));
        EXPECT_EQ(entries(), expect(row.after));
        if (row.warns) {
            // The path as typed, markup and all, is what the box shows.
            EXPECT_EQ(QTextDocumentFragment::fromHtml(informative).toPlainText(), typed);
        }
    }
}

TEST_F(PictureDirectoriesDialogTest, CancellingTheEditChangesNothing)
{
    select(2);
    m_driver.expect(ModalDialogDriver::Reject());
    m_dialog.editDirectory();
    ASSERT_TRUE(m_driver.done());
    EXPECT_EQ(entries(), expect({ "Pictures", "Stored1", "Stored2" }));
}

TEST_F(PictureDirectoriesDialogTest, RemovesOnlyASelectedEntryAndNeverTheHomeEntry)
{
    m_dialog.removeDirectory();
    EXPECT_EQ(list()->count(), 3) << "nothing selected";

    // The home entry cannot be selected, so neither Edit (no dialog opens) nor Remove acts on it.
    list()->clearSelection();
    list()->item(0)->setSelected(true);
    m_dialog.editDirectory();
    m_dialog.removeDirectory();
    EXPECT_EQ(m_driver.handledCount(), 0);
    EXPECT_EQ(entries(), expect({ "Pictures", "Stored1", "Stored2" }));

    select(1);
    m_dialog.findChildren<QPushButton*>().at(2)->click();
    EXPECT_EQ(entries(), expect({ "Pictures", "Stored2" }));
}

TEST_F(PictureDirectoriesDialogTest, OffersEditAndRemoveOnlyWhileAChangeableEntryIsSelected)
{
    const auto buttons = m_dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 5);
    QPushButton* edit = buttons.at(1);
    QPushButton* remove = buttons.at(2);
    const auto offered = [&] { return std::string(edit->isEnabled() ? "E" : "-") + (remove->isEnabled() ? "R" : "-"); };
    list()->clearSelection();
    EXPECT_EQ(offered(), "--") << "nothing selected";
    list()->item(0)->setSelected(true);
    EXPECT_EQ(offered(), "--") << "the home entry";
    select(2);
    EXPECT_EQ(offered(), "ER");
    remove->click();
    // The list hands the selection on to a neighbour, if any: the buttons follow what is selected now.
    EXPECT_EQ(offered(), list()->selectedItems().isEmpty() ? "--" : "ER") << "the selected entry removed";
    list()->clear();
    EXPECT_EQ(offered(), "--") << "an empty list";
    EXPECT_TRUE(buttons.at(0)->isEnabled()) << "Add is always offered";
}

TEST_F(PictureDirectoriesDialogTest, OkAcceptsAndCancelRejects)
{
    const auto buttons = m_dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 5);
    m_dialog.open();
    buttons.at(3)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    m_dialog.open();
    buttons.at(4)->click();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}
