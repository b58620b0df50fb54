/*
 * Gives every keyring window its shared frame: the File and Edit commands, the condition wizards,
 * the save prompt on closing and the report of changes that failed. A subclass builds its pane and
 * calls initializeKeyringView, which sets the tree, the three change opcodes, the caption, the
 * menus and the tool bar. Commands act on the selected key row through the virtual saveKey,
 * revertKey and deleteKey, and each condition wizard edits the row's descriptor and saves at once.
 * noteOutcome sorts the outcomes of the window's own requests into failed lists, and the last
 * ChangeBatch to end shows them in one box.
 */
#include "product/client/view/keyring/keyringview.h"

#include "library/core/lib/settings.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/gui/linguist.h"
#include "library/network/messagedispatcher.h"
#include "product/client/view/keyring/abstractkeyringpanetreewidget.h"
#include "product/client/view/keyring/keyrowlayout.h"
#include "product/client/wizard/keyconditions.h"
#include "product/client/wizard/setactivehourswizard.h"
#include "product/client/wizard/setexpirationdatewizard.h"
#include "product/client/wizard/setpasscodewizard.h"
#include "product/client/wizard/setsessiondurationwizard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolBar>

#include <utility>

namespace {

constexpr char WINDOW_ICON[] = ":icons/32x32/keys.png";
constexpr char SAVE_ICON[] = ":icons/32x32/floppy_disk.png";
constexpr char SAVE_ALL_ICON[] = ":icons/32x32/floppy_disks.png";
constexpr char SET_ACTIVE_HOURS_ICON[] = ":icons/32x32/clock.png";
constexpr char SET_SESSION_DURATION_ICON[] = ":icons/32x32/stopwatch.png";
constexpr char SET_EXPIRATION_DATE_ICON[] = ":icons/32x32/hourglass.png";
constexpr char SET_PASSCODE_ICON[] = ":icons/32x32/lock3.png";
constexpr char DELETE_ICON[] = ":icons/32x32/key_delete.png";

// Passed to restoreWidgetGeometrySettings in initializeKeyringView.
const QSize DefaultSize(640, 480);
const QPoint DefaultPosition(64, 48);

QIcon Icon(const char* path)
{
    return QIcon(QString::fromLatin1(path));
}

} // namespace

KeyringView::KeyringView(QWidget* parent)
    : AbstractViewWindow(parent)
    , m_revertAction(addAction(this, m_fileMenu, Linguist::tr("Revert"), Linguist::tr("RevertStatusTip")))
    , m_revertAllAction(addAction(this, m_fileMenu, Linguist::tr("RevertAll"), Linguist::tr("RevertAllStatusTip")))
    , m_saveAction(addAction(this, m_fileMenu, Icon(SAVE_ICON), Linguist::tr("Save"), Linguist::tr("SaveStatusTip")))
    , m_saveAllAction(
          addAction(this, m_fileMenu, Icon(SAVE_ALL_ICON), Linguist::tr("SaveAll"), Linguist::tr("SaveAllStatusTip")))
    , m_closeAction(addAction(this, m_fileMenu, Linguist::tr("Close"), Linguist::tr("CloseStatusTip")))
    , m_setActiveHoursAction(addAction(this, m_editMenu, Icon(SET_ACTIVE_HOURS_ICON), Linguist::tr("SetActiveHours"),
          Linguist::tr("SetActiveHoursStatusTip")))
    , m_setSessionDurationAction(addAction(this, m_editMenu, Icon(SET_SESSION_DURATION_ICON),
          Linguist::tr("SetSessionDuration"), Linguist::tr("SetSessionDurationStatusTip")))
    , m_setExpirationDateAction(addAction(this, m_editMenu, Icon(SET_EXPIRATION_DATE_ICON),
          Linguist::tr("SetExpirationDate"), Linguist::tr("SetExpirationDateStatusTip")))
    , m_setPasscodeAction(addAction(
          this, m_editMenu, Icon(SET_PASSCODE_ICON), Linguist::tr("SetPasscode"), Linguist::tr("SetPasscodeStatusTip")))
    , m_deleteAction(
          addAction(this, m_editMenu, Icon(DELETE_ICON), Linguist::tr("Delete"), Linguist::tr("DeleteStatusTip")))
    , m_viewToggles(this, m_viewMenu, [](const char* key) { return Linguist::tr(key); })
    , m_aboutAction(addAction(this, m_helpMenu, Linguist::tr("AboutBrolvane"), QString()))
{
    // qOverload picks the overloads without parameters, which act on the selected row; the
    // overloads that take a row are the virtual ones.
    connect(m_revertAction, &QAction::triggered, this, qOverload<>(&KeyringView::revertKey));
    connect(m_revertAllAction, &QAction::triggered, this, &KeyringView::revertAllKeys);
    connect(m_saveAction, &QAction::triggered, this, qOverload<>(&KeyringView::saveKey));
    connect(m_saveAllAction, &QAction::triggered, this, &KeyringView::saveAllKeys);
    connect(m_closeAction, &QAction::triggered, this, &KeyringView::close);
    connect(m_setActiveHoursAction, &QAction::triggered, this, &KeyringView::setActiveHours);
    connect(m_setSessionDurationAction, &QAction::triggered, this, &KeyringView::setSessionDuration);
    connect(m_setExpirationDateAction, &QAction::triggered, this, &KeyringView::setExpirationDate);
    connect(m_setPasscodeAction, &QAction::triggered, this, &KeyringView::setPasscode);
    connect(m_deleteAction, &QAction::triggered, this, qOverload<>(&KeyringView::deleteKey));
    connect(m_aboutAction, &QAction::triggered, this, &KeyringView::helpAbout);
}

KeyringView::~KeyringView()
{
    // Saved under Settings::ClassName, the same key that initializeKeyringView restores from.
    Settings().saveWidgetGeometrySettings(this, Settings::ClassName);
}

void KeyringView::initializeKeyringView(AbstractKeyringPaneTreeWidget* keyTree, const QString& title, QAction* newKey,
    QAction* setRevision, const ChangeOpcodes& opcodes)
{
    // m_keyTree must be set before any command runs, because every command reads it without a null
    // check.
    m_keyTree = keyTree;
    m_opcodes = opcodes;
    // The caption carries the server name taken from the message dispatcher.
    setWindowCaption(title, QString::fromStdString(MessageDispatcher::getServerName()), QString());
    setWindowIcon(Icon(WINDOW_ICON));
    setCentralWidget(keyTree);
    Settings().restoreWidgetGeometrySettings(this, Settings::ClassName, DefaultSize, DefaultPosition);
    // The view toggles are connected to the pane here, not in the constructor, because the pane is
    // only known at this point.
    connect(m_viewToggles.months, &QAction::toggled, keyTree, &AbstractKeyringPaneTreeWidget::viewMonthsToggled);
    connect(m_viewToggles.days, &QAction::toggled, keyTree, &AbstractKeyringPaneTreeWidget::viewDaysToggled);
    connect(
        m_viewToggles.permissions, &QAction::toggled, keyTree, &AbstractKeyringPaneTreeWidget::viewPermissionsToggled);
    initializeMenus(newKey, setRevision);
    initializeToolBar(newKey, setRevision);
}

void KeyringView::initializeMenus(QAction* newKey, QAction* setRevision)
{
    // File: New | Revert, Revert All | Save, Save All | Close.
    m_fileMenu->insertAction(m_revertAction, newKey);
    m_fileMenu->insertSeparator(m_revertAction);
    m_fileMenu->insertSeparator(m_saveAction);
    m_fileMenu->insertSeparator(m_closeAction);
    // Edit: (Set Revision,) Set Active Hours, Set Session Duration, Set Expiration Date, Set Passcode | Delete.
    if (setRevision != nullptr) {
        m_editMenu->insertAction(m_setActiveHoursAction, setRevision);
    }
    m_editMenu->insertSeparator(m_deleteAction);
    // Keyring windows show no Tools menu.
    m_toolsMenuAction->setVisible(false);
    // Every File and Edit action shows its icon in the menu, including New and Set Revision
    // inserted above.
    for (QAction* action : m_fileMenu->actions() + m_editMenu->actions()) {
        action->setIconVisibleInMenu(true);
    }
}

void KeyringView::initializeToolBar(QAction* newKey, QAction* setRevision)
{
    // Tool bar: New | Save, Save All | (Set Revision,) the four condition commands | Delete | the
    // view toggles.
    initializeStandardToolBar();
    m_saveAction->setToolTip(Linguist::tr("SaveToolTip"));
    m_saveAllAction->setToolTip(Linguist::tr("SaveAllToolTip"));
    m_setActiveHoursAction->setToolTip(Linguist::tr("SetActiveHoursToolTip"));
    m_setSessionDurationAction->setToolTip(Linguist::tr("SetSessionDurationToolTip"));
    m_setExpirationDateAction->setToolTip(Linguist::tr("SetExpirationDateToolTip"));
    m_setPasscodeAction->setToolTip(Linguist::tr("SetPasscodeToolTip"));
    m_deleteAction->setToolTip(Linguist::tr("DeleteToolTip"));
    m_standardToolBar->addAction(newKey);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_saveAction);
    m_standardToolBar->addAction(m_saveAllAction);
    m_standardToolBar->addSeparator();
    if (setRevision != nullptr) {
        m_standardToolBar->addAction(setRevision);
    }
    m_standardToolBar->addAction(m_setActiveHoursAction);
    m_standardToolBar->addAction(m_setSessionDurationAction);
    m_standardToolBar->addAction(m_setExpirationDateAction);
    m_standardToolBar->addAction(m_setPasscodeAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_deleteAction);
    m_standardToolBar->addSeparator();
    m_viewToggles.addTo(m_standardToolBar);
}

bool KeyringView::forEachOpen(const QMetaObject& kind, int id, Action action)
{
    bool matched = false;
    // Every top-level widget is checked, so all matching windows are acted on, not only the first,
    // and the result is true if at least one matched.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<KeyringView*>(widget);
        // inherits lets kind be a base meta-object, and the kind is checked as well as the id
        // because a folder and a document can share the same number.
        if (view == nullptr || !view->metaObject()->inherits(&kind) || view->getKeyringId() != id) {
            continue;
        }
        matched = true;
        // Close goes through close(), so each window's closeEvent can still ask to save its
        // changes.
        if (action == Action::Close) {
            view->close();
        } else {
            view->activateWindow();
            view->raise();
        }
    }
    return matched;
}

bool KeyringView::isModified() const
{
    // The result is true as soon as one top-level row is modified, and a tree with no rows is
    // never modified.
    for (int index = 0; index < m_keyTree->topLevelItemCount(); ++index) {
        if (m_keyTree->isModified(m_keyTree->topLevelItem(index))) {
            return true;
        }
    }
    return false;
}

void KeyringView::reportNotListed(const QString& name)
{
    // Plain text, so a folder name with markup shows as typed; the active window is the parent
    // because no keyring window exists yet.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), tr("KeysNotListed").arg(name),
        QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Keyring windows answer no requests.
void KeyringView::receiveRequest(const common::Opcode, const common::Opcode, const std::string&) { }

void KeyringView::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    // This window's own change has its outcome read where it was sent; its rows change like every window's.
    m_own.take(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
    AbstractViewWindow::receiveReply(majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply);
}

bool KeyringView::isReadableReply(common::Opcode, const std::string&) const
{
    return true;
}

void KeyringView::noteOutcome(common::Opcode majorOpcode, const QString& userName, const OwnRequests::Outcome& outcome)
{
    // Outcomes under an opcode the window was not given are ignored; for example, with the folder
    // opcodes {24, 59, 9}, an outcome for 59 goes to m_failedUpdates.
    FailedChanges* failed = majorOpcode == m_opcodes.insert ? &m_failedInserts
        : majorOpcode == m_opcodes.update                   ? &m_failedUpdates
        : majorOpcode == m_opcodes.remove                   ? &m_failedRemovals
                                                            : nullptr;
    if (failed == nullptr) {
        return;
    }
    // A refusal is checked first; an answered change counts as unconfirmed only when its reply
    // cannot be read, just like a lost answer.
    if (outcome.refused()) {
        failed->refused << userName;
    } else if (outcome.unconfirmed() || !isReadableReply(majorOpcode, outcome.reply())) {
        failed->unconfirmed << userName;
    }
}

KeyringView::ChangeBatch::ChangeBatch(KeyringView& view)
    : m_view(view)
{
    // Batches can nest: the count reaches zero only when the outermost batch ends, and only that
    // end reports.
    ++m_view.m_batches;
}

KeyringView::ChangeBatch::~ChangeBatch()
{
    if (--m_view.m_batches == 0) {
        m_view.reportFailedChanges();
    }
}

void KeyringView::reportFailedChanges()
{
    // Refused changes were not made; a change whose answer was lost may have been made all the same, and only a
    // new listing of the keyring shows what the server holds. A Save All may hold both kinds.
    const struct
    {
        // Each failure kind comes with the text keys for its refused and unconfirmed users;
        // QT_TR_NOOP only marks them, and tr translates them in the loop.
        FailedChanges& failed;
        const char* refused;
        const char* unconfirmed;
    } kinds[] = {
        { m_failedInserts, QT_TR_NOOP("KeysNotCreatedRefused"), QT_TR_NOOP("KeysNotCreatedUnconfirmed") },
        { m_failedUpdates, QT_TR_NOOP("KeysNotSavedRefused"), QT_TR_NOOP("KeysNotSavedUnconfirmed") },
        { m_failedRemovals, QT_TR_NOOP("KeysNotDeletedRefused"), QT_TR_NOOP("KeysNotDeletedUnconfirmed") },
    };
    QStringList lines;
    for (const auto& kind : kinds) {
        for (const auto& [users, text] :
            { std::pair(&kind.failed.refused, kind.refused), std::pair(&kind.failed.unconfirmed, kind.unconfirmed) }) {
            // Duplicates are removed, so a user named by two failed sends of the same kind is
            // listed only once.
            users->removeDuplicates();
            if (!users->isEmpty()) {
                lines << tr(text).arg(users->join(QStringLiteral(", ")));
            }
            // Each list is cleared after it is read, so the next batch starts empty whether or not
            // a box is shown.
            users->clear();
        }
    }
    if (lines.isEmpty()) {
        return;
    }
    // Blank lines separate the kinds; for example, one refused update and one unconfirmed insert
    // give two paragraphs, each listing its users joined by commas.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), lines.join(QStringLiteral("\n\n")),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QTreeWidgetItem* KeyringView::selectedKeyRow() const
{
    // The row the user sees selected, not the current row, which can stay behind without a selection (after a
    // Ctrl+click, or on the neighbour of a removed row).
    QTreeWidgetItem* selected = m_keyTree->getSelectedTreeWidgetItem();
    // keyRow maps a selected child row (Permissions, Days, Months) to its key row.
    return selected == nullptr ? nullptr : AbstractKeyringPaneTreeWidget::keyRow(selected);
}

// Revert, Save and Delete act on the selected key row only, and do nothing when no row is
// selected.
void KeyringView::revertKey()
{
    if (QTreeWidgetItem* row = selectedKeyRow()) {
        revertKey(row);
    }
}

void KeyringView::revertAllKeys()
{
    // Each top-level row is passed to the virtual revertKey, which decides whether that row needs
    // reverting.
    for (int index = 0; index < m_keyTree->topLevelItemCount(); ++index) {
        revertKey(m_keyTree->topLevelItem(index));
    }
}

void KeyringView::saveKey()
{
    if (QTreeWidgetItem* row = selectedKeyRow()) {
        saveKey(row);
    }
}

void KeyringView::saveAllKeys()
{
    // A reply may remove rows (a delete from another window travels the same bus), so the rows are taken first.
    const ChangeBatch batch(*this);
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < m_keyTree->topLevelItemCount(); ++index) {
        rows.append(m_keyTree->topLevelItem(index));
    }
    for (QTreeWidgetItem* row : rows) {
        // A row that was removed while earlier saves were being answered is no longer top-level,
        // so it is skipped.
        if (m_keyTree->indexOfTopLevelItem(row) >= 0) {
            saveKey(row);
        }
    }
}

void KeyringView::deleteKey()
{
    if (QTreeWidgetItem* row = selectedKeyRow()) {
        deleteKey(row);
    }
}

QString KeyringView::userDisplayName(const QTreeWidgetItem* row) const
{
    // Read through the layout from the edited key, so wizards and messages name the user as the
    // row shows it.
    return m_keyTree->layout().userDisplayName(AbstractKeyringPaneTreeWidget::editedKey(row));
}

void KeyringView::changeConditions(QTreeWidgetItem* row, const std::function<void(KeyConditionWriter&)>& change)
{
    const KeyRowLayout& layout = m_keyTree->layout();
    const QVariant edited = AbstractKeyringPaneTreeWidget::editedKey(row);
    // Copy, edit and write back: the descriptor is taken from the edited key, changed by the
    // writer and set into a new key value.
    brv::data::SecurityDescriptor descriptor = layout.descriptor(edited);
    KeyConditionWriter writer(descriptor);
    change(writer);
    changeKey(row, layout.withDescriptor(edited, descriptor));
}

void KeyringView::changeKey(QTreeWidgetItem* row, const QVariant& key)
{
    // Every condition change saves the row as soon as it is applied, with no separate Save step.
    m_keyTree->setEditedKey(row, key);
    saveKey(row);
}

bool KeyringView::confirm(const QString& title, const QString& question)
{
    QMessageBox box(this);
    box.setText(title);
    // As rich text made from the plain question, so that a name with markup in it shows as typed.
    box.setInformativeText(Qt::convertFromPlainText(question, Qt::WhiteSpaceNormal));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default button, so pressing Enter does not confirm.
    box.setDefaultButton(QMessageBox::Cancel);
    // Only Ok confirms; Cancel, Escape and closing the box all give false.
    return box.exec() == QMessageBox::Ok;
}

void KeyringView::closeEvent(QCloseEvent* event)
{
    // A window with no modified row closes without asking.
    if (!isModified()) {
        event->accept();
        return;
    }
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    // The question mark is a separate translated string appended to the question.
    box.setText(QStringLiteral("%1%2").arg(Linguist::tr("DoYouWantToSaveYourChanges"), Linguist::tr("QuestionMark")));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // The replies have come back up the bus before saveAllKeys returns; a refused update keeps its row
        // modified, and with it the window open.
        saveAllKeys();
        event->setAccepted(!isModified());
        break;
    case QMessageBox::Discard:
        event->accept();
        break;
    // Cancel, Escape or closing the box keeps the window open.
    default:
        event->ignore();
        break;
    }
}

// Shared by the four Set commands, and with no selected row no wizard opens.
template <typename Wizard, typename Apply> void KeyringView::runConditionWizard(Apply apply)
{
    QTreeWidgetItem* row = selectedKeyRow();
    if (row == nullptr) {
        return;
    }
    // Each wizard gets the keyring name and the row's user name, and nothing changes unless the
    // wizard is accepted.
    Wizard wizard(getKeyringName(), userDisplayName(row), this);
    if (wizard.exec() == QDialog::Accepted) {
        apply(row, wizard);
    }
}

void KeyringView::setActiveHours()
{
    runConditionWizard<SetActiveHoursWizard>([this](QTreeWidgetItem* row, const SetActiveHoursWizard& wizard) {
        // Restricted hours that make no window (equal times, no region) are stored as no restriction, as the
        // wizard's confirmation says.
        changeConditions(row, [&wizard](KeyConditionWriter& conditions) {
            keyconditions::WriteDailyWindow(
                conditions, wizard.restrictedHours(), wizard.activeFrom(), wizard.activeTo(), wizard.activeRegion());
        });
    });
}

void KeyringView::setSessionDuration()
{
    runConditionWizard<SetSessionDurationWizard>([this](QTreeWidgetItem* row, const SetSessionDurationWizard& wizard) {
        // The seconds are worked out from the wizard before the descriptor is touched, then
        // written as the session duration.
        const int seconds = keyconditions::SessionDurationSeconds(
            wizard.restrictedDuration(), wizard.durationSpinBox(), wizard.durationComboBox());
        changeConditions(row, [seconds](KeyConditionWriter& conditions) { conditions.setSessionDuration(seconds); });
    });
}

void KeyringView::setExpirationDate()
{
    runConditionWizard<SetExpirationDateWizard>([this](QTreeWidgetItem* row, const SetExpirationDateWizard& wizard) {
        // The chosen day itself, whatever the machine's zone: the key expires at 00:00 UTC of that day.
        const std::string date = keyconditions::ExpirationDateText(wizard.expirationDate());
        // An empty text means no date could be made, and the key is left unchanged.
        if (!date.empty()) {
            changeConditions(row, [&date](KeyConditionWriter& conditions) { conditions.setExpirationDate(date); });
        }
    });
}

void KeyringView::setPasscode()
{
    runConditionWizard<SetPasscodeWizard>([this](QTreeWidgetItem* row, const SetPasscodeWizard& wizard) {
        // When a passcode is asked for but is not valid, the row is left as it was.
        if (!wizard.noPasscode() && !wizard.passcodeIsValid()) {
            return;
        }
        // No Passcode is written as an empty password.
        const std::string password = wizard.noPasscode() ? std::string() : wizard.passcode();
        changeConditions(row, [&password](KeyConditionWriter& conditions) { conditions.setPassword(password); });
    });
}
