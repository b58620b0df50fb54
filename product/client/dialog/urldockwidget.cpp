/*
 * Builds a dock pane that lists links, shows a clicked link's description under the list, and
 * turns button clicks and drops into signals for its owner. Add and drop emit newUrl and then
 * addUrl, and the constructor wires the addUrl signal to the list's own addUrl slot, so the dock
 * only puts a link in the list through that signal. describe records the described row as a
 * persistent model index; when rows leave the model or it is reset, forgetRemovedDescription
 * blanks the label once that index has gone invalid. Edit runs a DescriptionDialog for each
 * selected item, which refuses empty or overlong text before the new description is stored in the
 * item and emitted. Links that fail Url::isSecure are passed over by the add path, the drag checks
 * and the drop.
 */
#include "product/client/dialog/urldockwidget.h"

#include "product/client/dialog/addurldialog.h"
#include "product/client/dialog/urllistwidget.h"

#include "library/gui/plaintext.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QToolButton>

namespace {

// The dialog is made wide enough for its title and the description.
const int DESCRIPTION_DIALOG_EXTRA_WIDTH = 200;

// The parent makes Qt delete the button with the pane; the icon argument is a resource path read
// as Latin-1.
QToolButton* MakeToolButton(const char* icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

// True when the data carries addresses and every one of them is https.
bool AllSecure(const QMimeData* data)
{
    // Qt asks this on drag enter and on every move, so a null or address-free payload is refused
    // at each step.
    if (data == nullptr || !data->hasUrls()) {
        return false;
    }
    const QList<QUrl> urls = data->urls();
    // An empty list would pass the loop below without one check and count as all secure, so it is
    // refused here.
    if (urls.isEmpty()) {
        return false;
    }
    // One insecure address refuses the whole payload: with one secure link and one that is not,
    // the second fails and the drag is ignored.
    for (const QUrl& url : urls) {
        if (!Url(url).isSecure()) {
            return false;
        }
    }
    return true;
}

// The description dialog: OK with a description it cannot take keeps it open and says why.
class DescriptionDialog : public QInputDialog
{
public:
    DescriptionDialog()
        : QInputDialog(nullptr)
    { }

    // Every way out of the dialog passes through done: OK, Cancel, Escape and closing the window.
    // Checking only the Accepted case lets Cancel always close, while a refused OK returns before
    // QDialog::done, so exec keeps running.
    void done(int result) override
    {
        if (result == QDialog::Accepted) {
            const QString description = textValue();
            QString reason;
            if (description.isEmpty()) {
                reason = UrlDockWidget::tr("UrlDescriptionIsEmpty");
            } else if (description.size() > UrlDockWidget::MAXIMUM_DESCRIPTION_LENGTH) {
                reason = UrlDockWidget::tr("UrlDescriptionIsTooLong")
                             .arg(UrlDockWidget::MAXIMUM_DESCRIPTION_LENGTH)
                             .arg(description.size());
            }
            if (!reason.isEmpty()) {
                // The message carries numbers and translated text only, shown as plain text over
                // the input dialog it belongs to.
                QMessageBox box(QMessageBox::Warning, windowTitle(), reason, QMessageBox::Ok, this);
                box.setTextFormat(Qt::PlainText);
                box.exec();
                return;
            }
        }
        QInputDialog::done(result);
    }
};

// A drag is accepted with the copy action, the one UrlToolButton offers; an ignored drag gets no
// drop over the pane.
template <typename Event> void AcceptSecureDrag(Event* event)
{
    if (AllSecure(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace

// Every child hangs from one inner widget that becomes the dock's content, so the dock owns and
// deletes all of them.
UrlDockWidget::UrlDockWidget(QWidget* parent)
    : QDockWidget(parent)
{
    auto* widget = new QWidget(this);
    m_urlListWidget = new UrlListWidget(widget);
    m_descriptionLabel = new QLabel(QStringLiteral(" "), widget);
    m_descriptionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A description is the user's own text: markup in it shows as typed.
    m_descriptionLabel->setTextFormat(Qt::PlainText);
    // However long a description, the pane keeps the width its list and buttons ask for: the text wraps to that
    // width, and a word too long for it shows whole in the tool tip.
    m_descriptionLabel->setWordWrap(true);
    QSizePolicy policy = m_descriptionLabel->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_descriptionLabel->setSizePolicy(policy);
    m_loadToolButton = MakeToolButton(":icons/32x32/compass.png", widget);
    m_addToolButton = MakeToolButton(":icons/32x32/document_attachment_add.png", widget);
    m_editToolButton = MakeToolButton(":icons/32x32/document_attachment_edit.png", widget);
    m_removeToolButton = MakeToolButton(":icons/32x32/document_attachment_delete.png", widget);
    m_closeToolButton = MakeToolButton(":icons/32x32/close.png", widget);

    auto* listLayout = new QVBoxLayout;
    listLayout->addWidget(m_urlListWidget);
    listLayout->addWidget(m_descriptionLabel);
    auto* buttonLayout = new QVBoxLayout;
    // The stretch goes first, so the tool buttons gather at the bottom of their column.
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_loadToolButton);
    buttonLayout->addWidget(m_addToolButton);
    buttonLayout->addWidget(m_editToolButton);
    buttonLayout->addWidget(m_removeToolButton);
    buttonLayout->addWidget(m_closeToolButton);
    auto* layout = new QHBoxLayout(widget);
    layout->addLayout(listLayout);
    layout->addLayout(buttonLayout);
    setWidget(widget);
    // The list itself refuses drops, so a drag over the list reaches these handlers on the pane
    // instead.
    setAcceptDrops(true);

    // qOverload picks the signal that carries a Url; the slots of the same names take no argument
    // and are picked with qOverload<>.
    connect(this, qOverload<Url>(&UrlDockWidget::addUrl), m_urlListWidget, &UrlListWidget::addUrl);
    // Only a click on an item shows its description; moving the selection with the keyboard leaves
    // the label as it is.
    connect(m_urlListWidget, &QListWidget::itemClicked, this, &UrlDockWidget::urlClicked);
    connect(m_loadToolButton, &QToolButton::clicked, this, qOverload<>(&UrlDockWidget::loadUrl));
    connect(m_addToolButton, &QToolButton::clicked, this, qOverload<>(&UrlDockWidget::addUrl));
    connect(m_editToolButton, &QToolButton::clicked, this, qOverload<>(&UrlDockWidget::editUrl));
    connect(m_removeToolButton, &QToolButton::clicked, this, qOverload<>(&UrlDockWidget::removeUrl));
    connect(m_closeToolButton, &QToolButton::clicked, this, &QWidget::close);
    // Qt updates persistent indexes before it emits rowsRemoved and modelReset, so by then
    // m_describedRow already reads as invalid if its row went. With rows a, b and c and b
    // described, removing a moves the index to row 0 and the text stays; removing b blanks it.
    connect(m_urlListWidget->model(), &QAbstractItemModel::rowsRemoved, this, &UrlDockWidget::forgetRemovedDescription);
    connect(m_urlListWidget->model(), &QAbstractItemModel::modelReset, this, &UrlDockWidget::forgetRemovedDescription);
}

// The list empties its model as the dock's children go, after this part of the dock is gone.
UrlDockWidget::~UrlDockWidget()
{
    // Without this, the list's emptying would emit rowsRemoved into forgetRemovedDescription on a
    // dock whose own part is already destroyed.
    disconnect(m_urlListWidget->model(), nullptr, this, nullptr);
}

QToolButton* UrlDockWidget::getButton(Buttons button) const
{
    switch (button) {
    case LoadButton:
        return m_loadToolButton;
    case AddButton:
        return m_addToolButton;
    case EditButton:
        return m_editToolButton;
    case RemoveButton:
        return m_removeToolButton;
    case CloseButton:
        return m_closeToolButton;
    // AllButtons also lands here, since it names no single button; buttons handles it before
    // asking.
    default:
        return nullptr;
    }
}

// Resolves a Buttons value to the buttons it stands for: AllButtons gives all five, a single value
// one, and any other value, such as Buttons(7), logs the warning and gives an empty list, so
// callers loop zero times.
QList<QToolButton*> UrlDockWidget::buttons(Buttons button, const char* warning) const
{
    if (button == AllButtons) {
        return { m_loadToolButton, m_addToolButton, m_editToolButton, m_removeToolButton, m_closeToolButton };
    }
    if (QToolButton* one = getButton(button)) {
        return { one };
    }
    qWarning("%s", warning);
    return {};
}

void UrlDockWidget::setReadOnly(bool readOnly)
{
    // Load is enabled on both paths, so leaving read-only mode never turns it off either.
    m_loadToolButton->setEnabled(true);
    m_addToolButton->setEnabled(!readOnly);
    m_editToolButton->setEnabled(!readOnly);
    m_removeToolButton->setEnabled(!readOnly);
    m_closeToolButton->setEnabled(!readOnly);
}

void UrlDockWidget::setButtonEnabled(Buttons button, bool enabled)
{
    for (QToolButton* one : buttons(button, "UrlDockWidget::setButtonEnabled: bad button")) {
        one->setEnabled(enabled);
    }
}

void UrlDockWidget::setButtonVisible(Buttons button, bool visible)
{
    for (QToolButton* one : buttons(button, "UrlDockWidget::setButtonVisible: bad button")) {
        one->setVisible(visible);
    }
}

void UrlDockWidget::setDescriptionText(const QString& text)
{
    m_descriptionLabel->setText(text);
    // Text that is empty or only blanks, like the " " placeholder, clears the tool tip rather than
    // show an empty one.
    m_descriptionLabel->setToolTip(text.trimmed().isEmpty() ? QString() : plaintext::ToolTip(text));
}

void UrlDockWidget::urlClicked(QListWidgetItem* item)
{
    if (item == nullptr) {
        return;
    }
    // Items listed by UrlListWidget::addUrl always carry this role, possibly as an empty string,
    // which still shows and replaces the old text; an item without it leaves the label untouched.
    const QVariant statusTip = item->data(Qt::StatusTipRole);
    if (statusTip.isValid()) {
        describe(item, statusTip.toString());
    }
}

void UrlDockWidget::describe(QListWidgetItem* item, const QString& description)
{
    setDescriptionText(description);
    // A persistent index follows its row when sorting moves it, so the dock still knows which link
    // the label shows.
    m_describedRow = m_urlListWidget->indexFromItem(item);
    m_describing = true;
}

void UrlDockWidget::forgetRemovedDescription()
{
    // Only a description shown through describe is cleared here; the row still being valid means
    // its link is still listed.
    if (m_describing && !m_describedRow.isValid()) {
        m_describing = false;
        setDescriptionText(QStringLiteral(" "));
    }
}

void UrlDockWidget::loadUrl()
{
    // Each selected item emits its own loadUrl, with the address rebuilt from the item's text.
    for (QListWidgetItem* item : m_urlListWidget->selectedItems()) {
        emit loadUrl(Url(item->text()));
    }
}

void UrlDockWidget::addUrl()
{
    // The dialog has no parent, so it opens as a window of its own.
    AddUrlDialog dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Url url(dialog.getUrl());
    // An address that fails isSecure is dropped without any message.
    if (!url.isSecure()) {
        return;
    }
    url.setDescription(dialog.getUrlDescription());
    // newUrl goes out before addUrl, so its receivers see the link before the list does; a link
    // already listed still emits both.
    emit newUrl(url);
    emit addUrl(url);
}

void UrlDockWidget::editUrl()
{
    // One dialog per selected item; cancelling one skips only that item and the loop goes on to
    // the next.
    for (QListWidgetItem* item : m_urlListWidget->selectedItems()) {
        Url url(item->text());
        const QString title = QStringLiteral("%1 [%2]").arg(tr("EditUrlDescription"), url.toString());

        DescriptionDialog dialog;
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setLabelText(tr("UrlDescription"));
        dialog.setTextValue(item->data(Qt::StatusTipRole).toString());
        dialog.setWindowTitle(title);
        // The width is the title's pixel width plus 200, so the address in the title fits; the
        // height stays as the dialog made it.
        dialog.resize(dialog.fontMetrics().horizontalAdvance(title) + DESCRIPTION_DIALOG_EXTRA_WIDTH, dialog.height());
        if (dialog.exec() != QDialog::Accepted) {
            continue;
        }
        const QString description = dialog.textValue();
        // The item is updated before describe, so the label, the item and the emitted Url all
        // carry the same text.
        item->setData(Qt::StatusTipRole, description);
        describe(item, description);
        url.setDescription(description);
        emit editUrl(url);
    }
}

void UrlDockWidget::removeUrl()
{
    // selectedItems hands back a list made before the loop, and each pointer is used only in its
    // own emit, before the receiver can delete that item.
    for (QListWidgetItem* item : m_urlListWidget->selectedItems()) {
        emit removeUrl(item);
    }
}

void UrlDockWidget::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptSecureDrag(event);
}

void UrlDockWidget::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptSecureDrag(event);
}

void UrlDockWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Each address is checked again below; one that fails isSecure is skipped alone while the
    // others are still added.
    if (data == nullptr || !data->hasUrls()) {
        return;
    }
    for (const QUrl& address : data->urls()) {
        const Url url(address);
        if (url.isSecure()) {
            emit newUrl(url);
            emit addUrl(url);
        }
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
