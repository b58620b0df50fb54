#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

class Mode;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the document and the user picker share: three lists (the sources a user includes, the records offered and
// the records selected), the six buttons that move items between them, the modes that enable those buttons, and
// the controller's life: the controls are made without a parent and laid out in one layout that a host adopts with
// getLayout(), so they live on the host's window; those a host never adopted are deleted with the picker. The
// concrete picker registers every mode (its public mode ids follow registration order), names the ones this base
// drives, fills the source list and decides what including a source means.
class AbstractPickerWidget : public QWidget
{
    Q_OBJECT

public:
    ~AbstractPickerWidget() override;

    QLayout* getLayout();
    // The items of the selected list, in list order.
    QList<QListWidgetItem*> selectedItems() const;

signals:
    void setMode(int mode);

public slots:
    // Offers the records of the chosen sources and takes the sources out of their list.
    virtual void include() = 0;
    void includeAll();
    void add();
    void addAll();
    void remove();
    void removeAll();

protected:
    // The role under which every item keeps its record's id, so that a look-up never copies a record.
    static constexpr int RECORD_ID_ROLE = Qt::UserRole + 64;

    // The four states of one list, as mode ids.
    struct ListModes
    {
        int empty;
        int filled;
        int itemNotSelected;
        int itemSelected;
    };
    // The modes this base enters or enables buttons for.
    struct PickerModes
    {
        int start;
        int sourceItemNotSelected;
        int sourceItemSelected;
        int included;
        int allIncluded;
        ListModes unselected;
        ListModes selected;
    };

    explicit AbstractPickerWidget(QWidget* parent);

    // Registers the button states the two pickers share and connects setMode() to the registry; the concrete picker
    // adds its own rows before it enters the start mode.
    void initializeSharedModes(const PickerModes& modes);
    // The concrete picker's own controls, deleted with the picker unless a host adopted them.
    void addControls(std::initializer_list<QWidget*> controls);
    // Moves one item's record between the two lists through the picker's own checks.
    virtual void addRecordOf(const QListWidgetItem* item) = 0;
    virtual void includeRecordOf(const QListWidgetItem* item) = 0;

    // Announces whether `list` has a selection, with the mode ids of its two states.
    void announceSelection(const QListWidget* list, int notSelected, int selected);
    static bool HoldsRecord(const QListWidget* list, int recordId);
    static QHBoxLayout* ButtonRow(QPushButton* left, QPushButton* right);

    Mode* m_mode;
    QListWidget* m_sourceListWidget;
    QListWidget* m_unselectedListWidget;
    QListWidget* m_selectedListWidget;
    QPushButton* m_includeButton;
    QPushButton* m_includeAllButton;
    QPushButton* m_addButton;
    QPushButton* m_addAllButton;
    QPushButton* m_removeButton;
    QPushButton* m_removeAllButton;
    QHBoxLayout* m_layout;

private:
    PickerModes m_modes {};
    QList<QPointer<QWidget>> m_controls;
    QPointer<QHBoxLayout> m_adoptedLayout;
};
