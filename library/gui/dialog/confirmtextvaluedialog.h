#pragma once

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;
class QValidator;

// Asks for a value twice and accepts only when both entries agree and the value field's validator, if any,
// accepts the value. A value the validator does not accept gets a yellow border, a confirmation that differs a
// red one. Callers set the window icon themselves.
class ConfirmTextValueDialog : public QDialog
{
    Q_OBJECT

public:
    ConfirmTextValueDialog(QWidget* parent, const QString& title, const QString& valueLabel,
        const QString& confirmationLabel, QLineEdit::EchoMode echoMode);
    ~ConfirmTextValueDialog() override;

    // Only the first validator counts; later ones are ignored. The caller gives the validator the dialog as
    // parent, so the dialog owns it either way.
    void setValidator(const QValidator* validator);
    // The value without surrounding white space.
    QString getTextValue() const;

public slots:
    // Runs after every user edit of either field; the text is not used.
    void textEdited(const QString& text);

private:
    void markValue();
    bool valueAcceptable() const;

    static constexpr int MINIMUM_WIDTH = 400;
    static constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;

    QLabel* m_valueLabel;
    QLabel* m_confirmationLabel;
    QLineEdit* m_valueLineEdit;
    QLineEdit* m_confirmationLineEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
