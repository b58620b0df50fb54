/*
 * A modal dialog that shows a label above a read-only text and an OK button. OK closes the dialog
 * with accept().
 */
#include "library/gui/textdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

TextDialog::TextDialog(QWidget* parent, const QString& title, const QString& label, const QString& text)
    : QDialog(parent)
    , m_label(new QLabel(label, this))
    , m_textEdit(new QTextEdit(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok, this))
{
    m_textEdit->setReadOnly(true);
    m_textEdit->setAlignment(Qt::AlignLeft);
    m_textEdit->setPlainText(text);

    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    setWindowTitle(title);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_textEdit);
    layout->addWidget(m_buttonBox);

    // The box holds only OK, so no rejected signal is wired; Escape and closing the window reach
    // QDialog::reject() directly.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}
