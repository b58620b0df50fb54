#include "library/gui/documentsearcheditor.h"

#include "library/gui/searchpredicates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>

using searchpredicates::SubjectKind;

namespace {

constexpr std::array<SubjectKind, DocumentSearchEditor::SUBJECT_COUNT> SUBJECT_KINDS
    = { SubjectKind::Name, SubjectKind::Content, SubjectKind::Date, SubjectKind::Date };

} // namespace

DocumentSearchEditor::DocumentSearchEditor(QWidget* parent)
    : AbstractSearchEditor(parent)
{
    for (int& mode : m_subjectModes) {
        mode = registerMode(Mode::NO_MODE, std::string());
    }
    // Translated once per process, with the translator installed at the first construction.
    static const QStringList SubjectList
        = { tr("DocumentName"), tr("DocumentContent"), tr("DocumentCreationDate"), tr("DocumentModificationDate") };
    initializeMode();
    for (const QString& subject : SubjectList) {
        m_subjectComboBox->addItem(QIcon(), subject);
    }
}

void DocumentSearchEditor::setSubject(int subject)
{
    if (subject < 0 || subject >= SUBJECT_COUNT) {
        qWarning("DocumentSearchEditor::setSubject(%d): invalid index", subject);
        return;
    }
    m_subjectComboBox->setCurrentIndex(subject);
}

void DocumentSearchEditor::setPredicate(int predicate)
{
    const int subject = getSubject();
    if (subject < 0 || subject >= SUBJECT_COUNT) {
        qWarning("AbstractSearchEditor::setPredicate(%d): invalid index", predicate);
        return;
    }
    if (searchpredicates::IsValidPredicate(SUBJECT_KINDS[subject], predicate)) {
        m_predicateComboBox->setCurrentIndex(predicate);
    }
}

void DocumentSearchEditor::initializeMode()
{
    for (int subject = 0; subject < SUBJECT_COUNT; ++subject) {
        const bool isDate = SUBJECT_KINDS[subject] == SubjectKind::Date;
        registerProp(m_subjectModes[subject], Mode::Entering, m_textLineEdit, "visible", !isDate);
        registerProp(m_subjectModes[subject], Mode::Entering, m_dateEdit, "visible", isDate);
    }
    connect(m_mode, &Mode::enterMode, this, &DocumentSearchEditor::enterMode);
    setMode(m_subjectModes[0]);
}

void DocumentSearchEditor::enterMode(int mode)
{
    m_predicateComboBox->clear();
    const auto subject = std::find(m_subjectModes.cbegin(), m_subjectModes.cend(), mode);
    if (subject == m_subjectModes.cend()) {
        return;
    }
    const SubjectKind kind = SUBJECT_KINDS[subject - m_subjectModes.cbegin()];
    for (const QString& predicate : searchpredicates::PredicateTexts(kind)) {
        m_predicateComboBox->addItem(QIcon(), predicate);
    }
    m_predicateComboBox->setCurrentIndex(0);
}
