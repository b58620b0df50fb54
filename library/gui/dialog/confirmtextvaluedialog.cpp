/*
 * Builds a two-field form whose OK button starts disabled and is switched only by textEdited,
 * which compares the fields after every user edit and enables the button only for an equal pair
 * whose value passes valueAcceptable. setValidator, when it takes a validator, also ties markValue
 * to every text change of the value field, so the yellow border follows the value whether it was
 * typed or set in code. getTextValue reads the value field trimmed once exec() has returned.
 */
#include "library/gui/dialog/confirmtextvaluedialog.h"

#include "library/gui/linguist.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {
// Applied to the value field by markValue whenever the validator returns anything but Acceptable,
// including Intermediate.
constexpr char NOT_ACCEPTABLE_STYLE[] = "border: 1px solid yellow;";
// Applied to the confirmation field by textEdited whenever the texts differ; it stays until an
// equal pair with an acceptable value restores the dialog's style sheet.
constexpr char MISMATCH_STYLE[] = "border: 1px solid red;";
} // namespace

ConfirmTextValueDialog::ConfirmTextValueDialog(QWidget* parent, const QString& title, const QString& valueLabel,
    const QString& confirmationLabel, QLineEdit::EchoMode echoMode)
    : QDialog(parent)
    , m_valueLabel(new QLabel(valueLabel))
    , m_confirmationLabel(new QLabel(confirmationLabel))
    , m_valueLineEdit(new QLineEdit)
    , m_confirmationLineEdit(new QLineEdit)
    , m_okButton(new QPushButton(Linguist::tr("Ok")))
    , m_cancelButton(new QPushButton(Linguist::tr("Cancel")))
{
    // Names by which tests and style sheets find the fields.
    m_valueLineEdit->setObjectName(QStringLiteral("value"));
    m_confirmationLineEdit->setObjectName(QStringLiteral("confirmation"));
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_cancelButton->setObjectName(QStringLiteral("cancel"));
    setMinimumWidth(MINIMUM_WIDTH);
    setWindowTitle(title);

    auto* formLayout = new QFormLayout;
    formLayout->addRow(m_valueLabel, m_valueLineEdit);
    formLayout->addRow(m_confirmationLabel, m_confirmationLineEdit);

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(m_okButton);
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_cancelButton);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(formLayout);
    mainLayout->addWidget(separator);
    mainLayout->addLayout(buttonLayout);

    m_valueLineEdit->setEchoMode(echoMode);
    m_confirmationLineEdit->setEchoMode(echoMode);
    // Both fields start empty and textEdited runs only on user edits, so the button stays off
    // until the first edit yields an equal, acceptable pair.
    m_okButton->setEnabled(false);

    connect(m_valueLineEdit, &QLineEdit::textEdited, this, &ConfirmTextValueDialog::textEdited);
    connect(m_confirmationLineEdit, &QLineEdit::textEdited, this, &ConfirmTextValueDialog::textEdited);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ConfirmTextValueDialog::~ConfirmTextValueDialog() = default;

void ConfirmTextValueDialog::setValidator(const QValidator* validator)
{
    // A null validator is ignored, and so is every call after the first, so markValue is connected
    // at most once.
    if (validator == nullptr || m_valueLineEdit->validator() != nullptr) {
        return;
    }
    m_valueLineEdit->setValidator(validator);
    // textChanged fires on every change, typed or set.
    connect(m_valueLineEdit, &QLineEdit::textChanged, this, &ConfirmTextValueDialog::markValue);
}

QString ConfirmTextValueDialog::getTextValue() const
{
    // Trimmed only here; textEdited compares the raw texts, so the value returned can be shorter
    // than what was confirmed.
    return m_valueLineEdit->text().trimmed();
}

bool ConfirmTextValueDialog::valueAcceptable() const
{
    const QValidator* validator = m_valueLineEdit->validator();
    if (validator == nullptr) {
        return true;
    }
    // validate() takes the text and position by non-const reference, so it works on a copy and
    // never changes the field.
    QString text = m_valueLineEdit->text();
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

void ConfirmTextValueDialog::markValue()
{
    // Setting the dialog's own style sheet replaces the yellow border once the value becomes
    // acceptable.
    m_valueLineEdit->setStyleSheet(valueAcceptable() ? styleSheet() : QString::fromLatin1(NOT_ACCEPTABLE_STYLE));
}

void ConfirmTextValueDialog::textEdited(const QString& /*text*/)
{
    // The raw texts are compared, so "abc " against "abc" counts as a mismatch even though
    // getTextValue would trim both to the same value.
    if (m_valueLineEdit->text() != m_confirmationLineEdit->text()) {
        m_confirmationLineEdit->setStyleSheet(QString::fromLatin1(MISMATCH_STYLE));
        m_okButton->setEnabled(false);
        return;
    }
    // The confirmation field carries no validator, so only the value field can hold back an equal pair; then the
    // button and both borders stay as they were.
    if (valueAcceptable()) {
        m_confirmationLineEdit->setStyleSheet(styleSheet());
        m_okButton->setEnabled(true);
    }
}
