/*
 * Checks that built dialogs show English text, not raw translation keys.
 * KeysThatDifferFromTheirText reads the translation source and collects every key whose English
 * text differs from the key itself. VisibleTexts gathers the title and every non-empty label and
 * button text of a dialog. The fixture installs the compiled English translation before each test
 * and removes it after. It also loads the time-zone table before any dialog is built.
 */
#include "library/gui/dialog/documentrevisiondialog.h"
#include "library/gui/dialog/editgroupdialog.h"
#include "library/gui/dialog/logondialog.h"
#include "library/gui/dialog/networksettingsdialog.h"
#include "tests/support/temporarysettings.h"
#include "tests/support/timezonetable.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace {

constexpr char TRANSLATION_RESOURCE[] = ":build/client_en.qm";

// Every key of the translation source whose English text differs from the key: a visible text equal to one of
// them was never translated.
QSet<QString> KeysThatDifferFromTheirText()
{
    // The source tree comes from BRV_TEST_SOURCE_DIR, falling back to the working directory when
    // that variable is unset.
    const char* root = std::getenv("BRV_TEST_SOURCE_DIR");
    QFile file(QString::fromLocal8Bit(root ? root : ".") + "/resources/client_en.ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> keys;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        // Each translation is compared with the most recent source element. A key that translates
        // to itself is left out, since showing it is correct.
        if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            if (xml.readElementText() != source) {
                keys.insert(source);
            }
        }
    }
    return keys;
}

// The window title and the texts of every label and button, as the user reads them.
QStringList VisibleTexts(QWidget& dialog)
{
    QStringList texts { dialog.windowTitle() };
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            // Rich-text labels are reduced to plain text so markup cannot hide a key from the
            // comparison.
            texts << (label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                          : label->text());
        }
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            texts << button->text();
        }
    }
    return texts;
}

class DialogTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::LoadTimeZoneTable();
        ASSERT_TRUE(m_translator.load(QString::fromLatin1(TRANSLATION_RESOURCE)));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    testsupport::TemporarySettings m_settings;
    QTranslator m_translator;
};

TEST_F(DialogTexts, NoLabelButtonOrTitleShowsATranslationKey)
{
    const QSet<QString> keys = KeysThatDifferFromTheirText();
    // An empty set would make the key check pass without testing anything, for example when the
    // file could not be read.
    ASSERT_FALSE(keys.isEmpty());
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        { "NetworkSettingsDialog", [] { return std::make_unique<NetworkSettingsDialog>(); } },
        { "LogonDialog", [] { return std::make_unique<LogonDialog>(); } },
        { "CreateGroupDialog", [] { return std::make_unique<CreateGroupDialog>(); } },
        { "EditGroupDialog", [] { return std::make_unique<EditGroupDialog>(); } },
        { "DocumentRevisionDialog",
            [] { return std::make_unique<DocumentRevisionDialog>("Plan", "2024-07-01 10:20:30", "<p>Body</p>"); } },
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const auto dialog = make();
        const QStringList texts = VisibleTexts(*dialog);
        // At least the title and one other text must be present.
        EXPECT_GE(texts.size(), 2);
        for (const QString& text : texts) {
            // Labels and buttons with empty text are skipped when collecting, so only the window
            // title can be empty here.
            EXPECT_FALSE(text.isEmpty()) << "an empty title";
            EXPECT_FALSE(keys.contains(text)) << "shows the key " << text.toStdString();
        }
    }
}

TEST_F(DialogTexts, TheLogonDialogReadsAsEnglish)
{
    LogonDialog dialog;
    const QStringList texts = VisibleTexts(dialog);
    for (const char* expected :
        { "Log On", "User name:", "User password:", "Forgot user name?", "Forgot user password?",
            "Server name:", "Server port:", "Default time zone:", "OK", "Cancel", "Show password", "Options" }) {
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    }
}

} // namespace
