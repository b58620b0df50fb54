#pragma once

#include "library/gui/abstractviewwindow.h"
#include "product/client/view/keyring/keyviewtoggles.h"
#include "product/client/view/shared/ownrequests.h"

#include <QStringList>

#include <functional>

class AbstractKeyringPaneTreeWidget;
class KeyConditionWriter;
class QAction;
class QCloseEvent;
class QTreeWidgetItem;

// The base of the keyring windows, which show every user's key to one document or one folder and where the owner
// creates, changes, saves, reverts and deletes those keys. It owns the shared actions, menus and tool bar, the
// commands that work alike on both kinds of key, and the question asked when a window with unsaved keys closes.
// The rows of the window's key tree are its only edit state: a change reaches the server as a request down the
// bus, and the rows change only when its successful reply comes back, whichever window sent it.
class KeyringView : public AbstractViewWindow
{
    Q_OBJECT

public:
    // What the keyring managers do with the open keyrings of one document or folder.
    enum class Action
    {
        Raise = 1,
        Close = 2
    };

    ~KeyringView() override;

    // Activates and raises, or closes, every open top-level keyring window of the class `kind` on `id`; true when
    // at least one matched. A close still asks about unsaved keys.
    static bool forEachOpen(const QMetaObject& kind, int id, Action action);
    // Says, over the active window, that the keys to the document or folder `name` could not be listed.
    static void reportNotListed(const QString& name);

    // Whether any key row holds an unsaved change of its conditions.
    virtual bool isModified() const;
    // The id of the document or folder whose keys the window shows.
    virtual int getKeyringId() const = 0;

public slots:
    void revertKey();
    void revertAllKeys();
    void saveKey();
    void saveAllKeys();
    void setActiveHours();
    void setSessionDuration();
    void setExpirationDate();
    void setPasscode();
    void deleteKey();
    virtual void newKey() = 0;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override;

protected:
    // The major opcodes under which the window creates, changes and deletes keys.
    struct ChangeOpcodes
    {
        common::Opcode insert;
        common::Opcode update;
        common::Opcode remove;
    };

    // While one lives, the changes that the window's requests fail to make are told once, when the last ends,
    // rather than after each request: a Save All or a New for several users says it in one box.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(KeyringView& view);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        KeyringView& m_view;
    };

    // The only minor opcode under which the keyring windows send and accept key changes: other senders, such as
    // the opener's emphasis update (-33), change no keyring.
    static constexpr common::Opcode KEYRING_MINOR_OPCODE = 1;

    explicit KeyringView(QWidget* parent);

    // Called by the derived window once its tree and its own actions exist: the title "<name> <kind>" with the
    // server name, the icon, the geometry, the menus and the tool bar. `setRevision` is null in a folder keyring.
    void initializeKeyringView(AbstractKeyringPaneTreeWidget* keyTree, const QString& title, QAction* newKey,
        QAction* setRevision, const ChangeOpcodes& opcodes);

    // The name of the document or folder, as the wizards and questions name it.
    virtual QString getKeyringName() const = 0;
    virtual void saveKey(QTreeWidgetItem* row) = 0;
    virtual void revertKey(QTreeWidgetItem* row) = 0;
    virtual void deleteKey(QTreeWidgetItem* row) = 0;

    AbstractKeyringPaneTreeWidget* keyTree() const { return m_keyTree; }
    // The key row of the selected row; null when no row is selected.
    QTreeWidgetItem* selectedKeyRow() const;
    // The key user's "First Middle Last", as the wizards and questions name him.
    QString userDisplayName(const QTreeWidgetItem* row) const;
    // Writes `change` into the descriptor of a copy of the row's edited key, then changes the key to the copy.
    void changeConditions(QTreeWidgetItem* row, const std::function<void(KeyConditionWriter&)>& change);
    // Makes `key` the row's edited key and saves the row at once, with any unsaved change of its boxes.
    void changeKey(QTreeWidgetItem* row, const QVariant& key);
    // Asks `question` over the window under the text `title`; Cancel is the default. True on Ok.
    bool confirm(const QString& title, const QString& question);
    // Sends the change of the key of `userName`; its reply has come back up the bus, to every window, when this
    // returns. A change that the server refused, or whose answer was lost, is told to the user once the last open
    // ChangeBatch ends.
    template <typename Request> void send(common::Opcode majorOpcode, const Request& request, const QString& userName)
    {
        std::string bytes;
        if (request.SerializeToString(&bytes)) {
            const ChangeBatch batch(*this);
            noteOutcome(majorOpcode, userName, m_own.send(majorOpcode, KEYRING_MINOR_OPCODE, [&] {
                emit deliverRequest(majorOpcode, KEYRING_MINOR_OPCODE, bytes);
            }));
        }
    }
    // Whether the reply to a change under `majorOpcode` that the server accepted reads as the record the window
    // expects; a reply that cannot be read confirms nothing.
    virtual bool isReadableReply(common::Opcode majorOpcode, const std::string& reply) const;

    void closeEvent(QCloseEvent* event) override;

    QAction* m_revertAction;
    QAction* m_revertAllAction;
    QAction* m_saveAction;
    QAction* m_saveAllAction;
    QAction* m_closeAction;
    QAction* m_setActiveHoursAction;
    QAction* m_setSessionDurationAction;
    QAction* m_setExpirationDateAction;
    QAction* m_setPasscodeAction;
    QAction* m_deleteAction;
    const KeyViewToggles m_viewToggles;
    QAction* m_aboutAction;

private:
    // Runs the wizard of one condition on the selected key row, named after the keyring and the key's user, and
    // hands the accepted wizard to `apply`; nothing without a selected row or when the wizard is cancelled.
    template <typename Wizard, typename Apply> void runConditionWizard(Apply apply);
    void initializeMenus(QAction* newKey, QAction* setRevision);
    void initializeToolBar(QAction* newKey, QAction* setRevision);
    // The users whose key changes of one kind failed since the last report, by how they failed.
    struct FailedChanges
    {
        QStringList refused;
        QStringList unconfirmed;
    };

    // Notes the outcome of this window's own change under `majorOpcode` of the key of `userName`.
    void noteOutcome(common::Opcode majorOpcode, const QString& userName, const OwnRequests::Outcome& outcome);
    // Tells in one box the changes that failed since the last report, refused apart from unconfirmed.
    void reportFailedChanges();

    AbstractKeyringPaneTreeWidget* m_keyTree = nullptr;
    ChangeOpcodes m_opcodes {};
    // The changes this window has on the bus, whose replies reach every window.
    OwnRequests m_own;
    int m_batches = 0;
    FailedChanges m_failedInserts;
    FailedChanges m_failedUpdates;
    FailedChanges m_failedRemovals;
};
