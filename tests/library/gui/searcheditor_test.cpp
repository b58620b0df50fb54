/*
 * Checks the search editors that pair a subject list with a predicate list and a text or date
 * operand. Fields finds the two combo boxes, the line edit and the date edit among an editor's
 * direct children. ExpectSubjects switches through every subject and checks the predicate list,
 * the predicate index and which operand field is shown. The suite installs an English translator
 * before any editor is built. Each test's MessageRecorder collects Qt warnings, so refusals can be
 * checked by their exact text. Further tests cover range checks, trimming, date limits, commitData
 * emissions and the size hint.
 */
#include "library/gui/documentsearcheditor.h"
#include "library/gui/messagesearcheditor.h"

#include "tests/support/messagerecorder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>

#include <gmock/gmock.h>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The editor's four fields, found as its direct children in the order they were created.
struct Fields
{
    explicit Fields(AbstractSearchEditor& editor)
    {
        // Direct children only, in creation order: the subject combo first, then the predicate
        // combo. A combo box nested deeper would not be picked up.
        const auto combos = editor.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly);
        subject = combos.at(0);
        predicate = combos.at(1);
        text = editor.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        date = editor.findChild<QDateEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    QComboBox* subject;
    QComboBox* predicate;
    QLineEdit* text;
    QDateEdit* date;
};

// Returns the item texts of a combo box in index order, for whole-list comparison.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// The predicate lists expected after translation: name-like subjects have four, content subjects
// one and date subjects six.
const QStringList NAME_PREDICATES = { "Equal", "Not equal", "Like", "Not like" };
const QStringList CONTENT_PREDICATES = { "Contains" };
const QStringList DATE_PREDICATES
    = { "Equal", "Not equal", "Less than", "Greater than", "Less than or equal", "Greater than or equal" };

// The editors translate their subject list once per process, so the translator is installed for the whole suite,
// before the first editor is built.
class SearchEditorTest : public testing::Test
{
protected:
    // Loads the translator from the Qt resource system. A failed load is reported as a failure,
    // and the translator is then never installed.
    static void SetUpTestSuite()
    {
        translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator->load(QStringLiteral(":build/client_en.qm")));
        QCoreApplication::installTranslator(translator.get());
    }
    static void TearDownTestSuite()
    {
        // The translator is removed from the application before it is deleted, so the application
        // never holds a pointer to a freed translator.
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    static std::unique_ptr<QTranslator> translator;

    testsupport::MessageRecorder messages;
};
// Static member definition shared by all tests of the suite.
std::unique_ptr<QTranslator> SearchEditorTest::translator;

// One subject as the editor should show it: its index, its list text, its predicate list, and
// whether it uses the text field (true) or the date field (false).
struct SubjectRow
{
    int subject;
    const char* text;
    const QStringList* predicates;
    bool showsText;
};

void ExpectSubjects(AbstractSearchEditor& editor, const std::vector<SubjectRow>& rows)
{
    Fields fields(editor);
    QStringList subjects;
    for (const SubjectRow& row : rows) {
        subjects << row.text;
    }
    EXPECT_EQ(Items(fields.subject), subjects);
    // Walk the subjects from the last to the first and back, so that every switch rebuilds the predicate list.
    std::vector<SubjectRow> walk(rows.rbegin(), rows.rend());
    // For four rows the walk is 3, 2, 1, 0, 1, 2, 3: the reversed list, then every row but the
    // first. No subject follows itself, so each step is a real switch.
    walk.insert(walk.end(), rows.begin() + 1, rows.end());
    for (const SubjectRow& row : walk) {
        SCOPED_TRACE(row.text);
        // Leave a predicate other than the first chosen, to see that a new subject starts at the first again.
        editor.setPredicate(fields.predicate->count() - 1);
        editor.setSubject(row.subject);
        EXPECT_EQ(editor.getSubject(), row.subject);
        // getMode must equal the subject index for every subject.
        EXPECT_EQ(editor.getMode(), row.subject);
        EXPECT_EQ(Items(fields.predicate), *row.predicates);
        EXPECT_EQ(editor.getPredicate(), 0);
        // Exactly one operand field is visible: the text field for name and content subjects, the
        // date field for date subjects.
        EXPECT_EQ(fields.text->isHidden(), !row.showsText);
        EXPECT_EQ(fields.date->isHidden(), row.showsText);
    }
}

TEST_F(SearchEditorTest, DocumentSubjectsOfferTheirPredicatesAndOperandField)
{
    // A null parent gives a top-level widget owned by this stack frame.
    DocumentSearchEditor editor(nullptr);
    Fields fields(editor);
    // A new editor is ready: the name, its predicates with Equal current, the text field.
    EXPECT_EQ(editor.getSubject(), 0);
    EXPECT_EQ(fields.predicate->currentText(), "Equal");
    EXPECT_FALSE(fields.text->isHidden());
    EXPECT_TRUE(fields.date->isHidden());

    ExpectSubjects(editor,
        { { 0, "Document name", &NAME_PREDICATES, true }, { 1, "Document content", &CONTENT_PREDICATES, true },
            { 2, "Document creation date", &DATE_PREDICATES, false },
            { 3, "Document modification date", &DATE_PREDICATES, false } });
    // Switching between subjects and predicates in range must log no warnings.
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(SearchEditorTest, MessageSubjectsOfferTheirPredicatesAndOperandField)
{
    MessageSearchEditor editor(nullptr);
    ExpectSubjects(editor,
        { { 0, "Message from", &NAME_PREDICATES, true }, { 1, "Message subject", &NAME_PREDICATES, true },
            { 2, "Message content", &CONTENT_PREDICATES, true },
            { 3, "Message creation date", &DATE_PREDICATES, false },
            { 4, "Message modification date", &DATE_PREDICATES, false } });
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(SearchEditorTest, RefusesSubjectsOutsideTheirListWithAWarning)
{
    DocumentSearchEditor documentEditor(nullptr);
    MessageSearchEditor messageEditor(nullptr);
    // Both editors start from subject 1, so a refused index can be seen to leave it there.
    documentEditor.setSubject(1);
    messageEditor.setSubject(1);
    // The document editor has subjects 0 to 3, so 4, -1 and 99 are refused. The message editor has
    // 0 to 4, so 5 and -1 are refused and 4 is accepted.
    for (int subject : { 4, -1, 99 }) {
        documentEditor.setSubject(subject);
        EXPECT_EQ(documentEditor.getSubject(), 1);
    }
    for (int subject : { 5, -1 }) {
        messageEditor.setSubject(subject);
        EXPECT_EQ(messageEditor.getSubject(), 1);
    }
    messageEditor.setSubject(4);
    EXPECT_EQ(messageEditor.getSubject(), 4);
    // Each refusal logs one warning naming the class and the index, in call order.
    EXPECT_THAT(messages.warnings(),
        ElementsAre("DocumentSearchEditor::setSubject(4): invalid index",
            "DocumentSearchEditor::setSubject(-1): invalid index",
            "DocumentSearchEditor::setSubject(99): invalid index", "MessageSearchEditor::setSubject(5): invalid index",
            "MessageSearchEditor::setSubject(-1): invalid index"));
}

TEST_F(SearchEditorTest, AcceptsOnlyThePredicatesOfTheCurrentSubjectAndIgnoresOthersSilently)
{
    struct Row
    {
        int subject;
        int predicate;
        int expected; // the predicate afterwards; 0 when refused
    };
    // Document subject 0 has four predicates, so 3 is kept while 4 and -1 fall back to 0. Subject
    // 1 has only "Contains", so 1 is refused. Date subjects 2 and 3 accept indices up to 5.
    const Row documentRows[]
        = { { 0, 3, 3 }, { 0, 4, 0 }, { 0, -1, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 2, 5, 5 }, { 2, 6, 0 }, { 3, 4, 4 } };
    const Row messageRows[]
        = { { 0, 3, 3 }, { 1, 3, 3 }, { 1, 4, 0 }, { 2, 1, 0 }, { 3, 5, 5 }, { 4, 6, 0 }, { 4, -2, 0 } };
    DocumentSearchEditor documentEditor(nullptr);
    MessageSearchEditor messageEditor(nullptr);
    const auto check = [](AbstractSearchEditor& editor, const Row& row) {
        SCOPED_TRACE(testing::Message() << "subject " << row.subject << " predicate " << row.predicate);
        // Switching to another subject and back resets the predicate to 0. A refusal therefore
        // reads as 0, not as a value left over from the previous row.
        editor.setSubject(row.subject == 0 ? 1 : 0); // a fresh predicate list at index 0
        editor.setSubject(row.subject);
        editor.setPredicate(row.predicate);
        EXPECT_EQ(editor.getPredicate(), row.expected);
    };
    for (const Row& row : documentRows) {
        check(documentEditor, row);
    }
    for (const Row& row : messageRows) {
        check(messageEditor, row);
    }
    // Out-of-range predicates are refused without any warning, unlike out-of-range subjects.
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(SearchEditorTest, WarnsOfAPredicateWhileNoSubjectIsCurrent)
{
    DocumentSearchEditor documentEditor(nullptr);
    MessageSearchEditor messageEditor(nullptr);
    // Index -1 on the subject combo leaves no subject current, so setPredicate has no list to
    // check against.
    Fields(documentEditor).subject->setCurrentIndex(-1);
    Fields(messageEditor).subject->setCurrentIndex(-1);
    // Drops anything logged while the subjects were cleared, so only the two setPredicate warnings
    // are compared.
    messages.clear();
    documentEditor.setPredicate(2);
    messageEditor.setPredicate(3);
    EXPECT_THAT(messages.warnings(),
        ElementsAre("AbstractSearchEditor::setPredicate(2): invalid index",
            "MessageSearchEditor::setPredicate(3): invalid index"));
}

TEST_F(SearchEditorTest, TrimsTextsAndKeepsDatesUpToToday)
{
    DocumentSearchEditor editor(nullptr);
    Fields fields(editor);
    const QDate today = QDate::currentDate();
    // A new editor's date is today, and today is also its upper limit.
    EXPECT_EQ(fields.date->date(), today);
    EXPECT_EQ(fields.date->maximumDate(), today);
    EXPECT_EQ(fields.date->displayFormat(), "yyyy-MM-dd");
    EXPECT_TRUE(fields.date->calendarPopup());

    fields.text->setText("  quarterly report \t");
    // getText trims leading and trailing whitespace from the field, and setText trims before
    // writing to it.
    EXPECT_EQ(editor.getText(), "quarterly report");
    editor.setText("\n budget  ");
    EXPECT_EQ(fields.text->text(), "budget");

    editor.setDate(QDate(2020, 2, 29));
    EXPECT_EQ(editor.getDate(), QDate(2020, 2, 29));
    // An invalid QDate is refused with a warning, and the previous date is kept.
    editor.setDate(QDate());
    EXPECT_EQ(editor.getDate(), QDate(2020, 2, 29));
    EXPECT_THAT(messages.warnings(), ElementsAre("AbstractSearchEditor::setDate(): invalid date"));
    // Tomorrow lies past the maximum date, so the date edit keeps a value no later than today.
    editor.setDate(today.addDays(1));
    EXPECT_LE(editor.getDate(), today);
}

TEST_F(SearchEditorTest, AnnouncesEveryChangeOfTheUserWithItself)
{
    MessageSearchEditor editor(nullptr);
    Fields fields(editor);
    QSignalSpy commits(&editor, &AbstractSearchEditor::commitData);
    // Each change goes through the child widgets, as a user's would, not through the editor's
    // setters.
    fields.subject->setCurrentIndex(3);
    fields.predicate->setCurrentIndex(2);
    fields.date->setDate(QDate(2021, 7, 1));
    emit fields.text->editingFinished();
    // Requires at least one commitData per change; the count may be higher. Every emission must
    // carry the editor itself as its widget argument.
    ASSERT_GE(commits.count(), 4);
    for (const auto& commit : commits) {
        EXPECT_EQ(commit.at(0).value<QWidget*>(), &editor);
    }
}

TEST_F(SearchEditorTest, IsWideEnoughForBothListsAndAnOperand)
{
    DocumentSearchEditor editor(nullptr);
    Fields fields(editor);
    const QSize hint = editor.sizeHint();
    // The hint must exceed the two combo boxes side by side plus 24 pixels, leaving room for an
    // operand. Its height stays that of one combo box.
    EXPECT_GT(hint.width(), fields.subject->sizeHint().width() + fields.predicate->sizeHint().width() + 24);
    EXPECT_EQ(hint.height(), fields.subject->sizeHint().height());
}

} // namespace
