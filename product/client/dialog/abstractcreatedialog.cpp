/*
 * Builds the shared create dialog: a name field and a description field with OK and Cancel, laid
 * out by the dialog layout helper under the concrete dialog's title, icon and labels. The getters
 * hand back the two texts trimmed.
 */
#include "product/client/dialog/abstractcreatedialog.h"

#include "library/gui/dialog/dialoglayout.h"
#include "library/gui/linguist.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The dialog never becomes narrower than this many pixels, however short its labels are.
constexpr int MINIMUM_WIDTH = 480;

} // namespace

AbstractCreateDialog::AbstractCreateDialog(const Texts& texts, QWidget* parent)
    : QDialog(parent)
    , m_nameLineEdit(new QLineEdit(this))
    , m_descriptionLineEdit(new QLineEdit(this))
    , m_okPushButton(new QPushButton(Linguist::tr("Ok"), this))
    , m_cancelPushButton(new QPushButton(Linguist::tr("Cancel"), this))
{
    setWindowTitle(texts.windowTitle);
    setWindowIcon(QIcon(texts.iconPath));
    setMinimumWidth(MINIMUM_WIDTH);
    // The helper gets the widgets in this order: the name label and field, the description label
    // and field, then the two buttons.
    dialoglayout::LayOutFieldPair(this,
        { new QLabel(texts.nameLabel, this), m_nameLineEdit, new QLabel(texts.descriptionLabel, this),
            m_descriptionLineEdit, m_okPushButton, m_cancelPushButton },
        QFrame::Raised);
}

QString AbstractCreateDialog::name() const
{
    // Trimming turns "  Report  " into "Report" and an all-blank field into an empty string.
    return m_nameLineEdit->text().trimmed();
}

QString AbstractCreateDialog::description() const
{
    return m_descriptionLineEdit->text().trimmed();
}
