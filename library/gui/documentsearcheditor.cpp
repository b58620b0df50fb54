#include "library/gui/documentsearcheditor.h"

using searchpredicates::SubjectKind;

DocumentSearchEditor::DocumentSearchEditor(QWidget* parent)
    : AbstractSearchEditor(parent)
{
    // Translated once per process, with the translator installed at the first construction.
    static const QStringList SubjectList
        = { tr("DocumentName"), tr("DocumentContent"), tr("DocumentCreationDate"), tr("DocumentModificationDate") };
    initializeSubjects({ "DocumentSearchEditor::setSubject", "AbstractSearchEditor::setPredicate" },
        { SubjectKind::Name, SubjectKind::Content, SubjectKind::Date, SubjectKind::Date }, SubjectList);
}
