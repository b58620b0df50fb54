#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace brv::data {
class Message;
} // namespace brv::data

// The subject of a new message and its read-only switch; the dialog stores the subject.
class CreateMessageDialogGeneralTab : public QWidget
{
    Q_OBJECT

public:
    CreateMessageDialogGeneralTab(brv::data::Message* message, QWidget* parent);

    QLineEdit* subjectLineEdit() const { return m_subjectLineEdit; }
    QCheckBox* readOnlyCheckBox() const { return m_readOnlyCheckBox; }

signals:
    void messageSubjectTextEdited(const QString& text);
    void messageReadOnlyStateChanged(int state);

private:
    brv::data::Message* m_message;
    QLineEdit* m_subjectLineEdit;
    QCheckBox* m_readOnlyCheckBox;
};
