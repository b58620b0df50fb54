/*
 * Declares the folder keyring window, which keeps one folder's id and name and its editable key
 * pane. Its four signals feed the pane's add, update, revert and delete slots, and the three reply
 * handlers emit them when the bus brings back a change for this folder.
 */
#pragma once

#include "product/client/view/keyring/keyringview.h"
#include "schema/folderkey3.pb.h"

#include <QString>

class FolderKeyringPaneTreeWidget;

// The keyring of one folder: every user's key to it, with New and the commands of every keyring. Save sends only
// the key rows that are modified.
class FolderKeyringView : public KeyringView
{
    Q_OBJECT

public:
    FolderKeyringView(int folderId, const QString& folderName, QWidget* parent);
    ~FolderKeyringView() override;

    int getFolderId() const { return m_folderId; }
    QString getFolderName() const { return m_folderName; }
    // forEachOpen compares this id, so listing the same folder again raises this window instead of
    // opening another.
    int getKeyringId() const override { return m_folderId; }

    using KeyringView::deleteKey;
    using KeyringView::revertKey;
    using KeyringView::saveKey;

signals:
    // These signals carry their keys by value, and the constructor connects each one to the pane
    // slot of the same name.
    void addFolderKey(brv::data::FolderKey folderKey);
    void updateFolderKey(brv::data::FolderKey folderKey);
    void revertFolderKey(brv::data::FolderKey folderKeyBase);
    void deleteFolderKey(int userId);

public slots:
    void newKey() override;
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;

protected:
    // The name that runConditionWizard shows in each condition wizard.
    QString getKeyringName() const override { return m_folderName; }
    bool isReadableReply(common::Opcode majorOpcode, const std::string& reply) const override;
    void saveKey(QTreeWidgetItem* row) override;
    void revertKey(QTreeWidgetItem* row) override;
    void deleteKey(QTreeWidgetItem* row) override;

private:
    void insertFolderKeyReplyHandler(const std::string& request);
    void updateFolderKeyReplyHandler(const std::string& request, const std::string& reply);
    void deleteFolderKeyReplyHandler(const std::string& request);

    const int m_folderId;
    const QString m_folderName;
    FolderKeyringPaneTreeWidget* const m_folderKeyringPaneTreeWidget;
    QAction* const m_newAction;
};
