#pragma once

#include "product/client/view/keyring/keyringview.h"
#include "schema/documentkey3.pb.h"

#include <QString>

class DocumentKeyringPaneTreeWidget;

// The keyring of one document: every user's key to it, with New, Set Revision and the commands of every keyring.
// Save sends every key row it is asked to save, modified or not, so that a changed revision (which does not make
// a row modified) reaches the server too.
class DocumentKeyringView : public KeyringView
{
    Q_OBJECT

public:
    DocumentKeyringView(int documentId, const QString& documentName, QWidget* parent);
    ~DocumentKeyringView() override;

    int getDocumentId() const { return m_documentId; }
    QString getDocumentName() const { return m_documentName; }
    int getKeyringId() const override { return m_documentId; }

    using KeyringView::deleteKey;
    using KeyringView::revertKey;
    using KeyringView::saveKey;

signals:
    void addDocumentKey(brv::data::DocumentKey documentKey);
    void updateDocumentKey(brv::data::DocumentKey documentKey);
    void revertDocumentKey(brv::data::DocumentKey documentKeyBase);
    void deleteDocumentKey(int userId);

public slots:
    void newKey() override;
    void setRevision();
    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const std::string& reply = std::string()) override;

protected:
    QString getKeyringName() const override { return m_documentName; }
    bool isReadableReply(common::Opcode majorOpcode, const std::string& reply) const override;
    void saveKey(QTreeWidgetItem* row) override;
    void revertKey(QTreeWidgetItem* row) override;
    void deleteKey(QTreeWidgetItem* row) override;

private:
    void insertDocumentKeyReplyHandler(const std::string& request);
    void updateDocumentKeyReplyHandler(const std::string& request, const std::string& reply);
    void deleteDocumentKeyReplyHandler(const std::string& request);

    const int m_documentId;
    const QString m_documentName;
    DocumentKeyringPaneTreeWidget* const m_documentKeyringPaneTreeWidget;
    QAction* const m_newAction;
    QAction* const m_setRevisionAction;
};
