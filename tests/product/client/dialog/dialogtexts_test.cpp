/*
 * Checks that six product dialogs, built with the English translation installed, show English
 * words rather than raw translation keys. KeysThatDifferFromTheirText parses the translation
 * source into the set of keys whose English text differs from the key. VisibleTexts gathers what a
 * dialog shows. The test requires that no shown text is such a key and that every listed English
 * text is among the shown ones. The fixture loads and installs the compiled translation before
 * each test and removes it afterwards, so dialogs must be built between the two.
 */
#include "product/client/dialog/addurldialog.h"
#include "product/client/dialog/createdocumentdialog.h"
#include "product/client/dialog/createfolderdialog.h"
#include "product/client/dialog/documenteditoroptionsdialog.h"
#include "product/client/dialog/messagebrowseroptionsdialog.h"
#include "product/client/dialog/picturedirectoriesdialog.h"
#include "tests/support/temporarysettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A Qt resource path (the leading colon) to the compiled translation that SetUp loads.
constexpr char TRANSLATION_RESOURCE[] = ":build/client_en.qm";

// Every key of the translation source whose English text differs from the key: a visible text equal to one of
// them was never translated.
QSet<QString> KeysThatDifferFromTheirText()
{
    // The source tree comes from BRV_TEST_SOURCE_DIR; without it the path is taken relative to the
    // working directory.
    const char* root = std::getenv("BRV_TEST_SOURCE_DIR");
    QFile file(QString::fromLocal8Bit(root ? root : ".") + "/resources/client_en.ts");
    // A failed open is recorded but not fatal here: the reader then sees no elements, the set
    // comes back empty and the test stops at its ASSERT_FALSE(keys.isEmpty()).
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> keys;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each source text is remembered until the translation element that follows it, so a key
        // is paired with the translation of the same message.
        if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            // Only keys whose text differs are kept, since a key equal to its translation looks
            // the same when shown; an empty translation also differs, so its key is kept too.
            if (xml.readElementText() != source) {
                keys.insert(source);
            }
        }
    }
    return keys;
}

// The window title, tab titles and the texts of every label, group box and button, as the user reads them.
QStringList VisibleTexts(QWidget& dialog)
{
    QStringList texts { dialog.windowTitle() };
    // findChildren searches recursively, so widgets inside tab pages and group boxes are included.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
        }
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            texts << button->text();
        }
    }
    // Drops empty window, label, group box and tab texts, which would otherwise be compared as
    // shown text.
    texts.removeAll(QString());
    return texts;
}

class ProductDialogTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body when the resource cannot be loaded, so
        // no dialog is checked untranslated.
        ASSERT_TRUE(m_translator.load(QString::fromLatin1(TRANSLATION_RESOURCE)));
        // Installed application-wide so that tr() calls made while the dialogs are built resolve
        // through it; TearDown removes it so later tests run without it.
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    testsupport::TemporarySettings m_settings;
    QTranslator m_translator;
};

} // namespace

TEST_F(ProductDialogTexts, ReadAsEnglishAndShowNoTranslationKey)
{
    const QSet<QString> keys = KeysThatDifferFromTheirText();
    // An empty set would make every EXPECT_FALSE below pass without checking anything.
    ASSERT_FALSE(keys.isEmpty());
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QStringList expected;
    } rows[] = {
        { "AddUrlDialog", [] { return std::make_unique<AddUrlDialog>(nullptr); },
            { "Add URL", "URL:", "URL description:", "OK", "Cancel" } },
        { "CreateDocumentDialog", [] { return std::make_unique<CreateDocumentDialog>(nullptr); },
            { "Create Document", "Document name:", "Document description:", "OK", "Cancel" } },
        { "CreateFolderDialog", [] { return std::make_unique<CreateFolderDialog>(nullptr); },
            { "Create Folder", "Folder name:", "Folder description:", "OK", "Cancel" } },
        { "DocumentEditorOptionsDialog", [] { return std::make_unique<DocumentEditorOptionsDialog>(nullptr); },
            { "Document Editor Options", "Standard Tool Bar Options", "Revision History Dock Widget Options",
                "URL Attachments Dock Widget Options", "Display by Default", "Display in Bottom Area by Default",
                "Add Tool Bar break" } },
        { "MessageBrowserOptionsDialog", [] { return std::make_unique<MessageBrowserOptionsDialog>(nullptr); },
            { "Message Browser Options", "General", "Messages selection mode", "Display all messages",
                "Display all messages that have not been assigned to a folder",
                "When Messages are selected in the side pane, do the following:", "OK", "Cancel" } },
        { "PictureDirectoriesDialog", [] { return std::make_unique<PictureDirectoriesDialog>(nullptr); },
            { "Picture Directories", "Add...", "Edit...", "Remove", "OK", "Cancel" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each dialog is owned by the unique_ptr and destroyed at the end of its iteration.
        const auto dialog = row.make();
        const QStringList texts = VisibleTexts(*dialog);
        for (const QString& text : texts) {
            // A shown text equal to a key means that text was left untranslated.
            EXPECT_FALSE(keys.contains(text)) << "shows the key " << text.toStdString();
        }
        for (const QString& text : row.expected) {
            // Expected texts need only be present: the dialog may show more than is listed.
            EXPECT_TRUE(texts.contains(text)) << "misses " << text.toStdString();
        }
    }
}
