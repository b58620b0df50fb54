#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// Asks for the name and the description of a new record (a document or a folder). The dialog only gathers the
// two texts: the caller checks them, builds the record and sends the request. The concrete dialogs differ only in
// their texts, icon and getter names.
class AbstractCreateDialog : public QDialog
{
    Q_OBJECT

public:
    // What a concrete dialog shows, already translated in its own context.
    struct Texts
    {
        QString windowTitle;
        QString iconPath;
        QString nameLabel;
        QString descriptionLabel;
    };

protected:
    AbstractCreateDialog(const Texts& texts, QWidget* parent);

    // The two texts without white space at either end; an empty name is the caller's to refuse.
    QString name() const;
    QString description() const;

private:
    QLineEdit* m_nameLineEdit;
    QLineEdit* m_descriptionLineEdit;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
