#include "library/gui/messagesearcheditor.h"

using searchpredicates::SubjectKind;

MessageSearchEditor::MessageSearchEditor(QWidget* parent)
    : AbstractSearchEditor(parent)
{
    // Translated once per process, with the translator installed at the first construction.
    static const QStringList SubjectList = { tr("MessageFrom"), tr("MessageSubject"), tr("MessageContent"),
        tr("MessageCreationDate"), tr("MessageModificationDate") };
    initializeSubjects({ "MessageSearchEditor::setSubject", "MessageSearchEditor::setPredicate" },
        { SubjectKind::Name, SubjectKind::Name, SubjectKind::Content, SubjectKind::Date, SubjectKind::Date },
        SubjectList);
}
