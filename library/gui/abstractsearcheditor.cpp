/*
 * Implements the criterion editor. The constructor builds four child fields and a Mode registry,
 * lays them out and wires every change to commitData. initializeSubjects, called by the concrete
 * editor, registers one mode per subject, gives each mode the visibility of the text and date
 * fields, and fills the subject list. Choosing a subject enters its mode, and enterMode refills
 * the predicate list from searchpredicates. The subject and predicate setters check indices
 * against the subject kinds before they touch a field.
 */
#include "library/gui/abstractsearcheditor.h"

#include "library/gui/linguist.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>

namespace {

// The operand field is sized for a text of this many wide letters, plus a margin of the same number of pixels.
constexpr int OPERAND_LETTERS = 24;
// Whichever operand field is visible takes the spare width, while both combo boxes keep their
// content width with stretch 0.
constexpr int TEXT_STRETCH = 1;
constexpr int DATE_STRETCH = 1;

} // namespace

// Every field is a child of the editor and is deleted with it; the date field starts at today.
AbstractSearchEditor::AbstractSearchEditor(QWidget* parent)
    : QWidget(parent)
    , m_subjectComboBox(new QComboBox(this))
    , m_predicateComboBox(new QComboBox(this))
    , m_textLineEdit(new QLineEdit(this))
    , m_dateEdit(new QDateEdit(QDate::currentDate(), this))
    , m_mode(new Mode(this))
{
    // Not virtual dispatch to a subclass: the concrete editor is not built yet, so this runs the base's own.
    AbstractSearchEditor::initializeWindow();
}

AbstractSearchEditor::~AbstractSearchEditor() = default;

QSize AbstractSearchEditor::sizeHint() const
{
    // For example, combos with hints of 80 and 100 pixels and a 9-pixel X give a width of 80 + 100
    // + 216 + 24 = 420; the height follows the subject combo.
    const int operandWidth = fontMetrics().horizontalAdvance(QString(OPERAND_LETTERS, QLatin1Char('X')));
    return { m_subjectComboBox->sizeHint().width() + m_predicateComboBox->sizeHint().width() + operandWidth
            + OPERAND_LETTERS,
        m_subjectComboBox->sizeHint().height() };
}

int AbstractSearchEditor::getSubject() const
{
    // The combo index is the subject id, and it is -1 while the list is empty.
    return m_subjectComboBox->currentIndex();
}

int AbstractSearchEditor::getPredicate() const
{
    return m_predicateComboBox->currentIndex();
}

QString AbstractSearchEditor::getText() const
{
    // Trimming here and in setText means a stored text and the field's text compare equal after a
    // round trip.
    return m_textLineEdit->text().trimmed();
}

QDate AbstractSearchEditor::getDate() const
{
    return m_dateEdit->date();
}

void AbstractSearchEditor::setText(const QString& text)
{
    m_textLineEdit->setText(text.trimmed());
}

void AbstractSearchEditor::setDate(const QDate& date)
{
    // An invalid date only logs a warning; the field keeps its previous date.
    if (!date.isValid()) {
        qWarning("AbstractSearchEditor::setDate(): invalid date");
        return;
    }
    m_dateEdit->setDate(date);
}

void AbstractSearchEditor::initializeWindow()
{
    // Combos without frames that shrink to their content fit the editor inside one table cell.
    m_subjectComboBox->setFrame(false);
    m_subjectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_predicateComboBox->setFrame(false);
    m_predicateComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // A criterion about a day that has not come yet finds nothing, so the field offers no later day.
    m_dateEdit->setMaximumDate(QDate::currentDate());
    m_dateEdit->setCalendarPopup(true);
    // The display format comes from the translation table under the key QDateFormat, so each
    // language can choose its own.
    m_dateEdit->setDisplayFormat(Linguist::tr("QDateFormat"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_subjectComboBox, 0);
    layout->addWidget(m_predicateComboBox, 0);
    layout->addWidget(m_textLineEdit, TEXT_STRETCH);
    layout->addWidget(m_dateEdit, DATE_STRETCH);

    // Each of the four fields reports through commitData, so any edit is announced at once.
    connect(m_subjectComboBox, &QComboBox::currentIndexChanged, this, &AbstractSearchEditor::subjectChanged);
    connect(m_predicateComboBox, &QComboBox::currentIndexChanged, this, &AbstractSearchEditor::predicateChanged);
    connect(m_textLineEdit, &QLineEdit::editingFinished, this, &AbstractSearchEditor::textEditingFinished);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, &AbstractSearchEditor::dateChanged);

    m_subjectComboBox->setCurrentIndex(0);
}

// This exposes the registry so that concrete editors can register their own props and transitions.
Mode* AbstractSearchEditor::mode()
{
    return m_mode;
}

int AbstractSearchEditor::getMode() const
{
    return m_mode->getMode();
}

std::string AbstractSearchEditor::getModeName(int mode) const
{
    return m_mode->getModeName(mode);
}

void AbstractSearchEditor::setMode(int mode)
{
    m_mode->setMode(mode);
}

// Both argument orders are forwarded unchanged to the registry's two overloads.
int AbstractSearchEditor::registerMode(int parent, const std::string& name)
{
    return m_mode->registerMode(parent, name);
}

int AbstractSearchEditor::registerMode(const std::string& name, int parent)
{
    return m_mode->registerMode(name, parent);
}

void AbstractSearchEditor::registerProp(
    int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value)
{
    m_mode->registerProp(mode, condition, object, name, value);
}

void AbstractSearchEditor::registerTran(int source, int target)
{
    m_mode->registerTran(source, target);
}

void AbstractSearchEditor::subjectChanged(int index)
{
    // The mode of subject i has id i; the concrete editor's mode shows the operand field and lists the predicates.
    m_mode->setMode(index);
    // The change is announced so that the table can write all four values back.
    emit commitData(this);
}

void AbstractSearchEditor::predicateChanged(int)
{
    emit commitData(this);
}

void AbstractSearchEditor::textEditingFinished()
{
    emit commitData(this);
}

void AbstractSearchEditor::dateChanged(QDate)
{
    emit commitData(this);
}

void AbstractSearchEditor::initializeSubjects(
    const WarningNames& warningNames, std::vector<searchpredicates::SubjectKind> kinds, const QStringList& subjects)
{
    m_warningNames = warningNames;
    m_subjectKinds = std::move(kinds);
    // The returned ids are kept in m_subjectModes, so that enterMode can map a mode back to its
    // subject.
    for (std::size_t subject = 0; subject < m_subjectKinds.size(); ++subject) {
        m_subjectModes.push_back(registerMode(Mode::NO_MODE, std::string()));
    }
    // Modes and their props exist before the subject combo is filled, so when the first addItem
    // makes index 0 current, subject 0 already has a mode to enter.
    initializeMode();
    for (const QString& subject : subjects) {
        m_subjectComboBox->addItem(QIcon(), subject);
    }
}

void AbstractSearchEditor::setSubject(int subject)
{
    // With three kinds, for example, setSubject(3) warns under the concrete editor's name and
    // keeps the current subject.
    if (subject < 0 || subject >= static_cast<int>(m_subjectKinds.size())) {
        qWarning("%s(%d): invalid index", m_warningNames.setSubject, subject);
        return;
    }
    m_subjectComboBox->setCurrentIndex(subject);
}

void AbstractSearchEditor::setPredicate(int predicate)
{
    const int subject = getSubject();
    // The check uses the current subject, so the subject must be set before the predicate; a
    // predicate the subject does not offer is dropped without a warning.
    if (subject < 0 || subject >= static_cast<int>(m_subjectKinds.size())) {
        qWarning("%s(%d): invalid index", m_warningNames.setPredicate, predicate);
        return;
    }
    if (searchpredicates::IsValidPredicate(m_subjectKinds[subject], predicate)) {
        m_predicateComboBox->setCurrentIndex(predicate);
    }
}

void AbstractSearchEditor::initializeMode()
{
    for (std::size_t subject = 0; subject < m_subjectKinds.size(); ++subject) {
        const bool isDate = m_subjectKinds[subject] == searchpredicates::SubjectKind::Date;
        // The text field is visible for every subject that is not a date and the date field only
        // for date subjects; these props apply on entering the subject's mode.
        registerProp(m_subjectModes[subject], Mode::Entering, m_textLineEdit, "visible", !isDate);
        registerProp(m_subjectModes[subject], Mode::Entering, m_dateEdit, "visible", isDate);
    }
    // This is connected before the first setMode, so that call can reach enterMode.
    connect(m_mode, &Mode::enterMode, this, &AbstractSearchEditor::enterMode);
    if (!m_subjectModes.empty()) {
        setMode(m_subjectModes.front());
    }
}

void AbstractSearchEditor::enterMode(int mode)
{
    // The list is cleared first, so a mode that belongs to no subject leaves the predicate list
    // empty.
    m_predicateComboBox->clear();
    const auto subject = std::find(m_subjectModes.cbegin(), m_subjectModes.cend(), mode);
    if (subject == m_subjectModes.cend()) {
        return;
    }
    // The mode's position in m_subjectModes picks the kind; a mode found at position 2, for
    // example, lists the predicates of kind 2.
    for (const QString& predicate :
        searchpredicates::PredicateTexts(m_subjectKinds[subject - m_subjectModes.cbegin()])) {
        m_predicateComboBox->addItem(QIcon(), predicate);
    }
    m_predicateComboBox->setCurrentIndex(0);
}
