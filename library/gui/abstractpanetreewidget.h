#pragma once

#include "library/gui/icomponent.h"

#include <QTreeWidget>

#include <string>

// The base of the panes of a view window that are a QTreeWidget. A pane keeps the window it was made for in
// m_parent, because its Qt parent changes when the browser frame puts it into a splitter. Its bus signals and
// slots follow the shared bus vocabulary; no window wires them to the bus.
class AbstractPaneTreeWidget : public QTreeWidget, public IComponent
{
    Q_OBJECT

public:
    explicit AbstractPaneTreeWidget(QWidget* parent);

    // The selected item when exactly one is selected; null when none or several are.
    QTreeWidgetItem* getSelectedTreeWidgetItem() const;

signals:
    void deliverEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string());
    void deliverReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string());
    void deliverRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string());

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

protected:
    QWidget* m_parent;
};
