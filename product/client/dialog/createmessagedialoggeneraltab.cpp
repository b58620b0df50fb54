/*
 * Lays out a two-row form, a subject field that widens with the dialog and a read-only check box,
 * and re-emits the user's changes to each as this widget's own signals, so the dialog can listen
 * to the tab alone.
 */
#include "product/client/dialog/createmessagedialoggeneraltab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CreateMessageDialogGeneralTab::CreateMessageDialogGeneralTab(brv::data::Message* message, QWidget* parent)
    : QWidget(parent)
    , m_message(message)
    , m_subjectLineEdit(new QLineEdit(this))
    , m_readOnlyCheckBox(new QCheckBox(this))
{
    m_subjectLineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QFormLayout(this);
    layout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    layout->addRow(tr("MessageSubject"), m_subjectLineEdit);
    layout->addRow(tr("MessageReadOnly"), m_readOnlyCheckBox);
    // textEdited fires only for typing, not for setText, so setting the subject from code emits
    // nothing.
    connect(m_subjectLineEdit, &QLineEdit::textEdited, this, &CreateMessageDialogGeneralTab::messageSubjectTextEdited);
    connect(m_readOnlyCheckBox, &QCheckBox::stateChanged, this,
        &CreateMessageDialogGeneralTab::messageReadOnlyStateChanged);
}
