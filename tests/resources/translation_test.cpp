#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

namespace {

// The compiled file is read from the resource bundle, not from the source tree.
constexpr char TRANSLATION_RESOURCE[] = ":build/client_en.qm";
// The context under which all shared keys are stored and looked up.
constexpr char SHARED_CONTEXT[] = "Linguist";

// One <message> of the source. context comes from the enclosing <name>, unfinished from the
// translation's type attribute, and numerus from the message's own attribute.
struct SourceMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished;
    bool numerus;
};

// Reads every message of the committed translation source.
std::vector<SourceMessage> ReadTranslationSource()
{
    // The source file is found like the icon table, from the environment variable or the working
    // directory.
    const char* root = std::getenv("BRV_TEST_SOURCE_DIR");
    QFile file(QString::fromLocal8Bit(root ? root : ".") + "/resources/client_en.ts");
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<SourceMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // Reset at each <message> start, so no field carries over from the previous message.
    SourceMessage message {};
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText reads up to and including its end tag. The end tags of name, source,
        // comment and translation therefore never reach this branch, and only </message> pushes a
        // message.
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") {
                messages.push_back(message);
            }
            continue;
        }
        // The context name stays in force for every following message until the next <name>.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Each new message starts with empty texts and is finished only if its translation
            // says otherwise.
            message = SourceMessage { context, {}, {}, {}, false, xml.attributes().value("numerus") == u"yes" };
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.unfinished = xml.attributes().value("type") == u"unfinished";
            // Plural translations hold <numerusform> children. IncludeChildElements reads their
            // text instead of stopping with an error at the first child element.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // A parse error is reported, but the messages read so far are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Looks a key up in the shared context. With no translation found, QCoreApplication::translate
// returns the key itself.
QString Shared(const char* key)
{
    return QCoreApplication::translate(SHARED_CONTEXT, key);
}

// The translator is static and set up once per suite, so the compiled file is loaded a single time
// for all tests below. The unique_ptr lets TearDownTestSuite uninstall the translator before
// destroying it.
class SharedTexts : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        translator = std::make_unique<QTranslator>();
        // A failed load aborts the suite setup, so no test runs against untranslated keys.
        ASSERT_TRUE(translator->load(QString::fromLatin1(TRANSLATION_RESOURCE)));
        QCoreApplication::installTranslator(translator.get());
    }
    static void TearDownTestSuite()
    {
        // Removing the translator before reset keeps the application from holding a pointer to a
        // destroyed translator.
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    static std::unique_ptr<QTranslator> translator;
};

// Out-of-class definition of the static member, which stays null until SetUpTestSuite.
std::unique_ptr<QTranslator> SharedTexts::translator;

TEST_F(SharedTexts, ResolveToTheirEnglishTexts)
{
    struct Row
    {
        const char* key;
        const char* text;
    };
    // Most keys differ from their texts, for example "Ok" gives "OK", so a key that merely passed
    // through would fail. "hours" and "Hours" are separate keys, because lookup is case-sensitive.
    const Row rows[] = {
        { "Ok", "OK" },
        { "Cancel", "Cancel" },
        { "StandardToolbar", "Standard" },
        { "AboutBrolvane", "About Brolvane..." },
        { "UserGroups", "My Groups" },
        { "AllOfTheFollowing", "All of the following" },
        { "GreaterThanOrEqual", "Greater than or equal" },
        { "CreationDate", "Creation Date" },
        { "ViewPermissions", "View Permissions" },
        { "hours", "hours" },
        { "Hours", "Hours" },
        { "QuestionMark", "?" },
        { "DeleteStatusTip", "Delete the currently selection." },
        { "SaveToolTip", "Save Changes<p><small>Save your changes.</small></p>" },
        { "IncorrectAuthcodeApplicationWillShutDown",
            "An incorrect authentication code was entered for the final time; the application will shut down." },
        // The keypad labels keep their inner and trailing blanks.
        { "P01BL", "1" },
        { "P02BL", "2  ABC" },
        { "P06BL", "6  MNO" },
        { "P07BL", "7 PQRS" },
        { "P08BL", "8  TUV" },
        { "P09BL", "9 WXYZ" },
        { "P10BL", "Enter " },
        { "P11BL", "0     " },
        { "P12BL", "Delete" },
        // These have no text on purpose and show the key itself.
        { "Delete", "Delete" },
        { "Revert", "Revert" },
        // A key that the file does not hold comes back unchanged.
        { "NoSuchSharedKey", "NoSuchSharedKey" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // The comparison is made on std::string so that gtest prints both texts readably on
        // failure.
        EXPECT_EQ(Shared(row.key).toStdString(), row.text);
    }
}

TEST_F(SharedTexts, DateFormatsWorkAsQtFormats)
{
    // Month, day, hour, minute and second are all below ten. The expected strings therefore show
    // that the formats pad each field to two digits.
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(when.date().toString(Shared("QDateFormat")), "2024-03-05");
    EXPECT_EQ(when.toString(Shared("QDateTimeFormat")), "2024-03-05 07:08:09");
}

TEST_F(SharedTexts, TheCopyrightNoticeNamesTheApplicationAndTakesTheVersion)
{
    const QString notice = Shared("BrolvaneCopyrightNotice");
    EXPECT_TRUE(notice.contains("Brolvane Client"));
    // The notice must hold an argument placeholder. Without one, arg leaves the text unchanged and
    // "9.8.7" would not appear.
    EXPECT_TRUE(notice.arg("9.8.7").contains("9.8.7"));
}

TEST_F(SharedTexts, HomePageChoicesAreWebAddresses)
{
    for (const char* key : { "HomePageChoice1Url", "HomePageChoice2Url", "HomePageChoice3Url", "HomePageChoice4Url",
             "HomePageChoice5Url" }) {
        SCOPED_TRACE(key);
        // Every home-page choice must be an https address.
        EXPECT_TRUE(Shared(key).startsWith("https://"));
    }
}

// Every message of the source, in every context, comes back from the compiled file exactly as written; the
// source is merged from many changes, so it must also hold each key only once per context.
TEST_F(SharedTexts, EveryMessageOfTheSourceComesBackFromTheCompiledFile)
{
    const std::vector<SourceMessage> messages = ReadTranslationSource();
    // An unreadable or empty source would otherwise let the loop below pass without checking
    // anything.
    ASSERT_FALSE(messages.empty());
    QSet<QString> seen;
    for (const SourceMessage& message : messages) {
        SCOPED_TRACE((message.context + "/" + message.source + "/" + message.comment).toStdString());
        // The three parts are joined with newlines. For example, context "Linguist", source "Ok"
        // and no comment give "Linguist\nOk\n".
        const QString id = message.context + '\n' + message.source + '\n' + message.comment;
        // The duplicate check runs before the plural skip below, so plural messages are also
        // checked for repeats.
        EXPECT_FALSE(seen.contains(id)) << "listed twice";
        seen.insert(id);
        if (message.numerus) {
            continue; // plural forms depend on a count; their own tests check them
        }
        // For an unfinished or empty translation, the test expects the source text back unchanged.
        const QString expected
            = message.unfinished || message.translation.isEmpty() ? message.source : message.translation;
        // The context and source are passed to translate as UTF-8 bytes. The comment is not
        // passed.
        EXPECT_EQ(QCoreApplication::translate(message.context.toUtf8().constData(), message.source.toUtf8().constData())
                      .toStdString(),
            expected.toStdString());
    }
}

TEST_F(SharedTexts, TheSharedContextHoldsEverySharedKey)
{
    // clang-format off
    const char* const keys[] = {
    "AboutBrolvane", "AccessDenied", "Active", "Add", "AddAll", "AllOfTheFollowing", "AnyOfTheFollowing", "April",
    "August", "Cancel", "Change", "ChangeAll", "Close", "CloseStatusTip", "ConditionKeyHasExpiredDate",
    "ConditionKeyNotActive", "ConditionKeyNotActiveDay", "ConditionKeyNotActiveMonth", "ConditionKeyNotActiveNow",
    "ConditionKeyViewPermissionDenied", "ConfirmNewPassword", "ConfirmNewUserName", "Contains", "Copy",
    "CopyFromClipboard", "CopyToClipboard", "Created", "CreationDate", "Cut", "Days", "December", "Delete",
    "DeleteStatusTip", "DeleteToolTip", "Document", "DoYouWantToSaveYourChanges", "Duration", "Edit",
    "EnterNewPassword", "EnterNewUserName", "Equal", "Error", "Expiration", "ExportToPdfFile", "ExportToTextFile",
    "February", "File", "FilterContentsCopiedToClipboard", "FilterContentsExportedToPdfFile",
    "FilterContentsExportedToTextFile", "FilterContentsLabel", "FilterContentsPrinted", "Find", "FindAll", "Folder",
    "Forward", "Friday", "From", "GeneralTab", "GreaterThan", "GreaterThanOrEqual", "Help", "HomeFolder",
    "HomeGroups", "HomePageChoice1Url", "HomePageChoice2Url", "HomePageChoice3Url", "HomePageChoice4Url",
    "HomePageChoice5Url", "Hours", "hours", "Ignore", "IgnoreAll", "Include", "IncludeAll",
    "IncorrectAuthcodeApplicationWillShutDown", "IncorrectAuthcodeTryAgain", "IncorrectPassword", "Information",
    "InvalidEmailAddress", "InvalidEmailAddressEntered", "InvalidServerName", "InvalidServerPort", "January",
    "July", "June", "LessThan", "LessThanOrEqual", "Like", "March", "May", "minutes", "ModificationDate",
    "Modified", "Monday", "Months", "New", "NewPasswordDialogWindowTitle", "NewUserNameDialogWindowTitle",
    "NotEqual", "NotLike", "November", "October", "Ok", "Open", "Options", "Owner", "P01BL", "P02BL", "P03BL",
    "P04BL", "P05BL", "P06BL", "P07BL", "P08BL", "P09BL", "P10BL", "P11BL", "P12BL", "PasscodeDialog", "Paste",
    "PermissionCopyDocumentContentsFromClipboard", "PermissionCopyDocumentContentsToClipboard",
    "PermissionExportDocumentContentsToPdfFile", "PermissionExportDocumentContentsToTextFile",
    "PermissionPrintDocumentContents", "Permissions", "PermissionSearchDocumentContents",
    "PermissionUpdateDocument", "PermissionViewDocumentContents", "Pictures", "Print", "PrintPreview", "Proceed",
    "QDateFormat", "QDateTimeFormat", "BrolvaneCopyrightNotice", "QuestionMark", "Redescribe", "Redo", "Refresh",
    "Region", "Remove", "RemoveAll", "Rename", "Reply", "ReplyAll", "ResetPasswordConfirmationText",
    "ResetPasswordConfirmationWindowTitle", "ResetUserNameConfirmationText", "ResetUserNameConfirmationWindowTitle",
    "Revert", "RevertAll", "RevertAllStatusTip", "RevertStatusTip", "Revision", "Saturday", "Save", "SaveAll",
    "SaveAllStatusTip", "SaveAllToolTip", "SaveStatusTip", "SaveToolTip", "Search", "SearchFor", "SelectAll",
    "September", "SetActiveHours", "SetActiveHoursStatusTip", "SetActiveHoursToolTip", "SetExpirationDate",
    "SetExpirationDateStatusTip", "SetExpirationDateToolTip", "SetPasscode", "SetPasscodeStatusTip",
    "SetPasscodeToolTip", "SetSessionDuration", "SetSessionDurationStatusTip", "SetSessionDurationToolTip",
    "ShowPassword", "StandardToolbar", "Subject", "Sunday", "Thursday", "To", "Tools", "Tuesday", "Undo", "Update",
    "User", "UserGroups", "View", "ViewDays", "ViewDaysStatusTip", "ViewDaysToolTip", "ViewMonths",
    "ViewMonthsStatusTip", "ViewMonthsToolTip", "ViewPermissions", "ViewPermissionsStatusTip",
    "ViewPermissionsToolTip", "Warning", "Wednesday",
    };
    // clang-format on
    QSet<QString> shared;
    // Collects the source keys of the shared context. The set collapses repeats, which the
    // previous test reports.
    for (const SourceMessage& message : ReadTranslationSource()) {
        if (message.context == SHARED_CONTEXT) {
            shared.insert(message.source);
        }
    }
    for (const char* key : keys) {
        // Each listed key must be present in the shared context.
        EXPECT_TRUE(shared.contains(key)) << key;
    }
    // Together with the loop above, equal sizes mean the shared context holds no key beyond the
    // list.
    EXPECT_EQ(shared.size(), static_cast<qsizetype>(std::size(keys)));
}

} // namespace
