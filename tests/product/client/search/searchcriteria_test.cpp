/*
 * Checks how the document search dialogs turn rows of criteria into the filters of their select
 * request, and how Utf8Prefix cuts a text to a byte limit. Rows are entered either through each
 * row's editor, as a user types them, or written straight into the criteria model by role. The
 * request the dialog builds is compared field by field with one made from text-format filters plus
 * the folder's fixed fields. Date cases pin the machine's time zone for one case at a time, since
 * a date is sent as the UTC instant at which that local day starts.
 */
#include "library/gui/abstractsearcheditor.h"
#include "product/client/search/folderdocumentsearchdialog.h"
#include "product/client/search/folderkeydocumentsearchdialog.h"
#include "product/client/search/searchcriteria.h"
#include "schema/folder3.pb.h"
#include "schema/folderkey3.pb.h"
#include "tests/product/client/search/searchdialogtest.h"

#include <QRadioButton>
#include <QStandardItemModel>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <optional>
#include <vector>

namespace {

using google::protobuf::util::MessageDifferencer;

// The folder both dialogs search; Expected sets it in every expected request.
constexpr int REPORTS_FOLDER_ID = 120;

// Subjects and predicates by the editor's indices.
enum Subject
{
    Name,
    Content,
    CreationDate,
    ModificationDate
};

// One row as the editor receives it. An invalid date, the default, leaves the editor's date
// untouched.
struct Criterion
{
    int subject;
    int predicate;
    QString text;
    QDate date;
};

// A search in the Reports folder whose criteria the test enters as the user does, one editor per row.
class SearchCriteria : public SearchDialogTest
{
protected:
    // Only the folder id is set; the dialog takes the folder to search from it.
    SearchCriteria() { m_folder.set_folder_id(REPORTS_FOLDER_ID); }

    QStandardItemModel& criteria(DocumentSearchDialog& dialog)
    {
        return *dialog.findChild<DocumentSearchTableView*>()->getStandardItemModel();
    }

    // Row 0 exists already. Each later row is first added with addRow(0), then its editor is taken
    // from column 0 of that row.
    void enter(DocumentSearchDialog& dialog, const std::vector<Criterion>& rows)
    {
        auto* table = dialog.findChild<DocumentSearchTableView*>();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (row > 0) {
                table->addRow(0);
            }
            auto* editor = qobject_cast<AbstractSearchEditor*>(
                table->indexWidget(criteria(dialog).index(static_cast<int>(row), 0)));
            // ASSERT inside a void helper only returns from enter, so the calling test goes on
            // with the rows entered so far, the failure still recorded.
            ASSERT_NE(editor, nullptr);
            const Criterion& criterion = rows[row];
            editor->setSubject(criterion.subject);
            editor->setPredicate(criterion.predicate);
            editor->setText(criterion.text);
            if (criterion.date.isValid()) {
                editor->setDate(criterion.date);
            }
            // Each row ends as it does when the user leaves the text field, before the next row is
            // added.
            editor->textEditingFinished();
        }
    }

    brv::data::Folder m_folder;
};

// The request with the fixed fields of the Reports folder search and the filters in text form.
brv::data::SelectDocumentRequest Expected(const char* filters, bool anyOf)
{
    // The filters are parsed first, so the fixed fields set afterwards are added to them. A filter
    // text that fails to parse is reported, but the request still comes back.
    brv::data::SelectDocumentRequest request;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(filters, &request)) << filters;
    request.set_document_folder_id(REPORTS_FOLDER_ID);
    request.set_search_subfolders(false);
    request.set_logical_operator(
        anyOf ? brv::data::SelectDocumentRequest::LOGICAL_OR : brv::data::SelectDocumentRequest::LOGICAL_AND);
    return request;
}

QString Repeat(const QString& text, int times)
{
    return text.repeated(times);
}

} // namespace

TEST_F(SearchCriteria, TurnsEachUsableCriterionIntoOneFilterInRowOrder)
{
    // The name limit is 64 bytes and the content limit 2000. Single-byte texts are cut to exactly
    // that many bytes.
    const QString name70 = Repeat(QStringLiteral("n"), 70);
    const std::string name64(64, 'n');
    const QString body2500 = Repeat(QStringLiteral("b"), 2500);
    const std::string body2000(2000, 'b');
    // Two-byte é, three-byte €, four-byte 😀: a cut never splits one.
    const QString accented = QStringLiteral("a") + Repeat(QStringLiteral("é"), 40); // 81 bytes
    // 'a' plus forty two-byte é is 81 bytes. At 64 it keeps 'a' and 31 é, which is 63 bytes, since
    // a 32nd é would reach 65.
    const std::string accented63 = "a" + Repeat(QStringLiteral("é"), 31).toStdString();
    const QString emoji = QStringLiteral("abc") + Repeat(QStringLiteral("😀"), 20); // 83 bytes
    // 3 + 20×4 = 83 bytes. At 64 it keeps 'abc' and 15 emoji, which is 63 bytes, since a 16th
    // would make 67.
    const std::string emoji63 = "abc" + Repeat(QStringLiteral("😀"), 15).toStdString();
    const QString euros = QStringLiteral("a") + Repeat(QStringLiteral("€"), 1000); // 3001 bytes
    // 1 + 1000×3 = 3001 bytes. At 2000 it keeps 'a' and 666 €, which is 1999 bytes, since a 667th
    // would make 2002.
    const std::string euros1999 = "a" + Repeat(QStringLiteral("€"), 666).toStdString();

    // name labels the case in traces, zone is pinned for it, anyOf clicks the second radio button,
    // and filters is the expected request in text format.
    struct Row
    {
        const char* name;
        const char* zone;
        std::vector<Criterion> criteria;
        bool anyOf;
        std::string filters;
    };
    // The predicate indices follow from these rows. Names: 0 equal, 1 not equal, 2 like, 3 not
    // like. Content: 0 contains. Dates: 0 equal, 1 not equal, 2 less than, 3 greater than, 4 less
    // than or equal, 5 greater than or equal. A zone two hours ahead in summer starts the day at
    // 22:00 UTC on the day before. A zone five hours behind in winter starts it at 05:00 UTC on
    // the same day.
    const Row rows[] = {
        { "one empty criterion", "UTC", { { Name, 0, {}, {} } }, false, "" },
        { "two likes in row order, as typed", "UTC",
            { { Name, 2, QStringLiteral("Quarterly%"), {} }, { Name, 2, QStringLiteral("_b%"), {} } }, false,
            R"(document_name_like: "Quarterly%" document_name_like: "_b%")" },
        { "any of the following", "UTC", { { Name, 0, QStringLiteral("Welcome"), {} } }, true,
            R"(document_name_equal: "Welcome")" },
        { "every name predicate", "UTC",
            { { Name, 0, QStringLiteral("a"), {} }, { Name, 1, QStringLiteral("b"), {} },
                { Name, 2, QStringLiteral("c"), {} }, { Name, 3, QStringLiteral("d"), {} } },
            false,
            R"(document_name_equal: "a" document_name_not_equal: "b" document_name_like: "c"
               document_name_not_like: "d")" },
        { "blank text is trimmed away", "UTC", { { Name, 2, QStringLiteral("   "), {} } }, false, "" },
        { "a name of 70 bytes sends 64", "UTC", { { Name, 0, name70, {} } }, false,
            "document_name_equal: \"" + name64 + "\"" },
        { "a name cut before a two-byte character", "UTC", { { Name, 0, accented, {} } }, false,
            "document_name_equal: \"" + accented63 + "\"" },
        { "a name cut before a four-byte character", "UTC", { { Name, 0, emoji, {} } }, false,
            "document_name_equal: \"" + emoji63 + "\"" },
        { "content of 2500 bytes sends 2000", "UTC", { { Content, 0, body2500, {} } }, false,
            "document_body_contains: \"" + body2000 + "\"" },
        { "content cut before a three-byte character", "UTC", { { Content, 0, euros, {} } }, false,
            "document_body_contains: \"" + euros1999 + "\"" },
        { "a day in UTC+2 starts at 22:00 UTC the day before", "Europe/Berlin",
            { { CreationDate, 5, {}, QDate(2024, 5, 10) } }, false,
            R"(document_creation_date_greater_than_or_equal: "2024-05-09 22:00:00")" },
        { "a day in UTC starts at its midnight", "UTC", { { CreationDate, 5, {}, QDate(2024, 5, 10) } }, false,
            R"(document_creation_date_greater_than_or_equal: "2024-05-10 00:00:00")" },
        { "a day in UTC-5 in winter", "America/New_York", { { ModificationDate, 2, {}, QDate(2024, 1, 15) } }, false,
            R"(document_modification_date_less_than: "2024-01-15 05:00:00")" },
        { "every date predicate", "UTC",
            { { ModificationDate, 0, {}, QDate(2024, 1, 1) }, { ModificationDate, 1, {}, QDate(2024, 1, 2) },
                { CreationDate, 3, {}, QDate(2024, 1, 3) }, { CreationDate, 4, {}, QDate(2024, 1, 4) } },
            false,
            R"(document_modification_date_equal: "2024-01-01 00:00:00"
               document_modification_date_not_equal: "2024-01-02 00:00:00"
               document_creation_date_greater_than: "2024-01-03 00:00:00"
               document_creation_date_less_than_or_equal: "2024-01-04 00:00:00")" },
    };
    // Each case gets a new dialog built after its zone is pinned, so nothing carries over from one
    // case to the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::PinnedTimeZone zone(row.zone);
        FolderDocumentSearchDialog dialog(m_folder, nullptr);
        enter(dialog, row.criteria);
        if (row.anyOf) {
            // The second radio button chooses any-of, LOGICAL_OR. Leaving the first, the default,
            // gives LOGICAL_AND.
            dialog.findChildren<QRadioButton*>().at(1)->click();
        }
        const brv::data::SelectDocumentRequest request = dialog.getSelectDocumentRequest();
        const brv::data::SelectDocumentRequest expected = Expected(row.filters.c_str(), row.anyOf);
        // MessageDifferencer also compares the order of repeated fields, so the filters must come
        // out in row order.
        EXPECT_TRUE(MessageDifferencer::Equals(request, expected)) << "sent:\n"
                                                                   << request.DebugString() << "expected:\n"
                                                                   << expected.DebugString();
    }
}

TEST_F(SearchCriteria, SkipsRowsThatNameNoUsableFilter)
{
    // Rows the editor cannot make, written into the criteria model directly; none carries a text, so the editor
    // leaves them as they are.
    const struct
    {
        const char* name;
        const char* zone;
        int subject;
        int predicate;
        QDate date;
    } rows[] = {
        { "a date subject without a date", "UTC", CreationDate, 0, {} },
        { "a day whose start lies before the first timestamp", "Europe/Berlin", CreationDate, 0, QDate(1400, 1, 1) },
        { "a subject outside the table", "UTC", 4, 0, QDate(2024, 1, 1) },
        { "a negative subject", "UTC", -1, 0, QDate(2024, 1, 1) },
        { "a date predicate beyond the list", "UTC", ModificationDate, 6, QDate(2024, 1, 1) },
        { "a negative predicate", "UTC", CreationDate, -1, QDate(2024, 1, 1) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::PinnedTimeZone zone(row.zone);
        FolderDocumentSearchDialog dialog(m_folder, nullptr);
        // Row 0 exists already; subject, predicate and date go into it by role, with no text, so
        // no editor rewrites them.
        const QModelIndex index = criteria(dialog).index(0, 0);
        criteria(dialog).setData(index, row.subject, SearchTableView::SUBJECT_ROLE);
        criteria(dialog).setData(index, row.predicate, SearchTableView::PREDICATE_ROLE);
        criteria(dialog).setData(index, row.date, SearchTableView::DATE_ROLE);
        const brv::data::SelectDocumentRequest request = dialog.getSelectDocumentRequest();
        // Each such row is dropped, and only the fixed fields remain.
        EXPECT_TRUE(MessageDifferencer::Equals(request, Expected("", false))) << request.DebugString();
    }
    // A content criterion other than Contains, and a name predicate beyond the four.
    FolderDocumentSearchDialog dialog(m_folder, nullptr);
    // One dialog for both pairs, so the second pair overwrites row 0 of the first. Here the
    // predicate is written before the subject.
    for (const auto& [subject, predicate] : { std::pair { Content, 1 }, std::pair { Name, 4 } }) {
        const QModelIndex index = criteria(dialog).index(0, 0);
        criteria(dialog).setData(index, predicate, SearchTableView::PREDICATE_ROLE);
        criteria(dialog).setData(index, subject, SearchTableView::SUBJECT_ROLE);
        criteria(dialog).setData(index, QStringLiteral("text"), SearchTableView::TEXT_ROLE);
        // A request no longer than the fixed-field one shows that neither row added a filter.
        EXPECT_EQ(dialog.getSelectDocumentRequest().ByteSizeLong(), Expected("", false).ByteSizeLong());
    }
}

TEST_F(SearchCriteria, FolderKeySearchUsesTheSameRule)
{
    // The folder-key dialog takes its folder from the key's folder.
    brv::data::FolderKey folderKey;
    folderKey.mutable_folder_key_folder()->set_folder_id(REPORTS_FOLDER_ID);
    FolderKeyDocumentSearchDialog dialog(folderKey, nullptr);
    enter(dialog, { { Name, 2, QStringLiteral("Quarterly%"), {} }, { Content, 0, QStringLiteral("budget"), {} } });
    dialog.findChildren<QRadioButton*>().at(1)->click();
    brv::data::SelectDocumentKeyRequest expected;
    expected.set_document_folder_id(REPORTS_FOLDER_ID);
    // The key request also carries the user id of the registry user that SearchDialogTest sets.
    expected.set_document_key_user_id(USER_ID);
    expected.set_search_subfolders(false);
    expected.set_logical_operator(brv::data::SelectDocumentKeyRequest::LOGICAL_OR);
    expected.add_document_name_like("Quarterly%");
    expected.add_document_body_contains("budget");
    const brv::data::SelectDocumentKeyRequest request = dialog.getSelectDocumentKeyRequest();
    EXPECT_TRUE(MessageDifferencer::Equals(request, expected)) << request.DebugString();
}

TEST(Utf8Prefix, CutsOnlyBetweenCharacters)
{
    // € is three bytes, so a limit of 2 keeps nothing. 😀 is four, so 'a' plus it needs 5 and a
    // limit of 4 keeps only 'a'.
    const struct
    {
        const char* text;
        std::size_t maxBytes;
        const char* expected;
    } rows[] = {
        { "abc", 64, "abc" },
        { "abcd", 3, "abc" },
        { "aé", 2, "a" }, // é is two bytes
        { "aé", 3, "aé" },
        { "€", 2, "" },
        { "a😀", 4, "a" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // fromUtf8 because the row texts are UTF-8 byte strings.
        EXPECT_EQ(searchcriteria::Utf8Prefix(QString::fromUtf8(row.text), row.maxBytes), row.expected);
    }
}
