/*
 * Builds the add-link dialog: an address field preset with the https scheme, a description field,
 * OK and Cancel, and a warning line added to the helper's layout. Each edit the user makes to the
 * address is checked through Url::isSecure. The result enables or disables OK and hides or shows
 * the warning.
 */
#include "product/client/dialog/addurldialog.h"

#include "library/core/lib/url.h"
#include "library/gui/dialog/dialoglayout.h"
#include "library/gui/linguist.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The address starts with this scheme, so the user types only the rest.
const char* const INITIAL_URL = "https://";
const int MINIMUM_WIDTH = 480;

} // namespace

AddUrlDialog::AddUrlDialog(QWidget* parent)
    : QDialog(parent)
    , m_urlLineEdit(new QLineEdit(this))
    , m_descriptionLineEdit(new QLineEdit(this))
    , m_httpsRequiredLabel(new QLabel(tr("HttpsRequired"), this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok"), this))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel"), this))
{
    m_urlLineEdit->setMaxLength(MAXIMUM_URL_LENGTH);
    m_urlLineEdit->setText(QString::fromLatin1(INITIAL_URL));
    m_descriptionLineEdit->setMaxLength(MAXIMUM_DESCRIPTION_LENGTH);
    // OK starts disabled because setText emits no textEdited; only a user edit that yields a
    // secure address enables it.
    m_okPushButton->setEnabled(false);

    dialoglayout::LayOutFieldPair(this,
        { new QLabel(tr("Url:"), this), m_urlLineEdit, new QLabel(tr("UrlDescription:"), this), m_descriptionLineEdit,
            m_okPushButton, m_cancelPushButton },
        QFrame::Sunken);
    // Under the two fields, above the separator; hidden until an edit leaves the address unusable.
    if (auto* layout = qobject_cast<QBoxLayout*>(this->layout())) {
        // Index 1 places the label after the first item of the helper's box layout. If the layout
        // is not a QBoxLayout, the label stays out of it.
        layout->insertWidget(1, m_httpsRequiredLabel);
    }
    m_httpsRequiredLabel->setWordWrap(true);
    m_httpsRequiredLabel->hide();

    setWindowTitle(tr("AddUrlDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/compass.png")));
    setMinimumWidth(MINIMUM_WIDTH);

    // textEdited fires only for user input, never for setText, so the preset address is not
    // checked.
    connect(m_urlLineEdit, &QLineEdit::textEdited, this, &AddUrlDialog::urlEdited);
}

QString AddUrlDialog::getUrl() const
{
    return m_urlLineEdit->text();
}

QString AddUrlDialog::getUrlDescription() const
{
    return m_descriptionLineEdit->text();
}

void AddUrlDialog::urlEdited(QString text)
{
    // The check runs on every keystroke, so OK and the warning always follow the current text.
    const bool secure = Url(text).isSecure();
    m_okPushButton->setEnabled(secure);
    m_httpsRequiredLabel->setVisible(!secure);
}
