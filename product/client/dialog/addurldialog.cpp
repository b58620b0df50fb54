#include "product/client/dialog/addurldialog.h"

#include "library/core/lib/url.h"
#include "library/gui/linguist.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const INITIAL_URL = "https://";
const int MINIMUM_WIDTH = 480;
const int SEPARATOR_MINIMUM_HEIGHT = 10;

} // namespace

AddUrlDialog::AddUrlDialog(QWidget* parent)
    : QDialog(parent)
    , m_urlLineEdit(new QLineEdit(this))
    , m_descriptionLineEdit(new QLineEdit(this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok"), this))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel"), this))
{
    auto* urlLabel = new QLabel(tr("Url:"), this);
    urlLabel->setBuddy(m_urlLineEdit);
    auto* descriptionLabel = new QLabel(tr("UrlDescription:"), this);
    descriptionLabel->setBuddy(m_descriptionLineEdit);

    m_urlLineEdit->setMaxLength(MAXIMUM_URL_LENGTH);
    m_urlLineEdit->setText(QString::fromLatin1(INITIAL_URL));
    m_descriptionLineEdit->setMaxLength(MAXIMUM_DESCRIPTION_LENGTH);
    m_okPushButton->setEnabled(false);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumHeight(SEPARATOR_MINIMUM_HEIGHT);

    auto* grid = new QGridLayout;
    grid->addWidget(urlLabel, 0, 0);
    grid->addWidget(m_urlLineEdit, 0, 1);
    grid->addWidget(descriptionLabel, 1, 0);
    grid->addWidget(m_descriptionLineEdit, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_okPushButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelPushButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(separator);
    layout->addLayout(buttons);

    setWindowTitle(tr("AddUrlDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/compass.png")));
    setMinimumWidth(MINIMUM_WIDTH);

    connect(m_urlLineEdit, &QLineEdit::textEdited, this, &AddUrlDialog::urlEdited);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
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
    m_okPushButton->setEnabled(Url(text).isSecure());
}
