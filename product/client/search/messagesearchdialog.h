#pragma once

#include "product/client/search/abstractsearchdialog.h"
#include "product/client/search/messagesearchtableview.h"
#include "schema/message3.pb.h"
#include "schema/messages3.pb.h"
#include "schema/selectmessagerequest3.pb.h"
#include "schema/selectmessageuserrequest3.pb.h"

class QLabel;

// Finds the messages of one message folder by the criteria: the user's own messages filed there, then the copies
// he received and filed there, each asked of the server directly and listed in the server's order (a message in
// both answers is listed twice). Once the user has opened chosen rows, the dialog emits openMessage for each.
class MessageSearchDialog : public AbstractSearchDialog<MessageSearchTableView>
{
    Q_OBJECT

public:
    enum Column
    {
        FromColumn,
        SubjectColumn,
        CreationDateColumn,
        ModificationDateColumn,
        ColumnCount
    };

    MessageSearchDialog(int folderId, int userId, QWidget* parent);

    brv::data::SelectMessageRequest getSelectMessageRequest() const;
    brv::data::SelectMessageUserRequest getSelectMessageUserRequest() const;
    // The messages of the selected rows, in the order the table reports them.
    brv::data::Messages selectedMessages() const;
    // The line under the results that says a search could not be completed; hidden while none failed.
    QLabel* failureLabel() const { return m_failureLabel; }

signals:
    void openMessage(const brv::data::Message& message);

public slots:
    // Replaces the rows with what the two selects find. When either fails (no answer, a refusal, an answer that
    // cannot be read) no row is listed and the failure line says so: a part of the answer is not the answer.
    void search() override;
    void itemSelectionChanged() override;
    void reset() override;

protected:
    void openSelected() override;

private:
    const int m_folderId;
    const int m_userId;
    QLabel* m_failureLabel;
};
