#pragma once

#include "library/gui/serverexchange.h"

#include <QList>
#include <QWizardPage>

class QListWidgetItem;
class SelectUsersWidget;

// The page on which the users who each get a copy of a new key are chosen, with the shared user picker laid out
// on it. The page counts as complete once a user is in the picker's selected-users list. The document and folder
// pages differ only in whom they keep out of the picker: the users who already hold a key.
class AbstractKeyUserWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // The chosen users, each item carrying its User record at SelectUsersWidget::USER_ROLE, in list order.
    QList<QListWidgetItem*> selectedItems() const;

    bool isComplete() const override;
    // Going Back keeps the selection.
    void cleanupPage() override;

    // Public so that a caller can preselect users before the wizard runs.
    SelectUsersWidget* m_selectUsersWidget;

public slots:
    // Asks the wizard to test completeness again when the picker has listed groups or changed the selected users.
    void setMode(int mode);

protected:
    explicit AbstractKeyUserWizardPage(QWidget* parent);

    // Lays the picker out on the page, keeps out the users who hold a key to the record and lists the home groups.
    // The holders come from one direct select of the keys: `keysOf` gives the reply's keys and `userOf` each key's
    // user. When the server cannot be asked or refuses, nobody is kept out and the wizard still opens.
    template <typename Reply, typename Request, typename KeysOf, typename UserOf>
    void initializeWidgets(int majorOpcode, const Request& request, KeysOf keysOf, UserOf userOf)
    {
        Reply reply;
        QList<int> holderIds;
        if (serverexchange::Exchange(majorOpcode, request, reply)) {
            for (const auto& key : keysOf(reply)) {
                holderIds << userOf(key).user_id();
            }
        }
        initializeWidgets(holderIds);
    }

private:
    void initializeWidgets(const QList<int>& holderIds);
};
