#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new web link of a document: an https address and an optional description. The caller reads both
// texts after an accepted exec(); the dialog sends nothing.
class AddUrlDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MAXIMUM_URL_LENGTH = 2000;
    static constexpr int MAXIMUM_DESCRIPTION_LENGTH = 256;

    explicit AddUrlDialog(QWidget* parent);

    // Both texts exactly as entered, blanks included.
    QString getUrl() const;
    QString getUrlDescription() const;

public slots:
    // OK is offered only for a secure address, and a line under the fields says why while it is not. Only the
    // user's edits count, so the preset scheme alone leaves OK disabled.
    void urlEdited(QString text);

    QLabel* getHttpsRequiredLabel() const { return m_httpsRequiredLabel; }

private:
    QLineEdit* m_urlLineEdit;
    QLineEdit* m_descriptionLineEdit;
    QLabel* m_httpsRequiredLabel;
    QPushButton* m_okPushButton;
    QPushButton* m_cancelPushButton;
};
