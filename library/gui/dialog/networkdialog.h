#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The three fields that say which server to talk to and which time-zone region is the default, preset from the
// stored network settings, with an OK and a Cancel button. It lays nothing out: the network settings dialog and
// the logon dialog place the widgets in their own layouts, which adopt them. It stores nothing either; callers
// read the getters after exec() returned QDialog::Accepted.
class NetworkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NetworkDialog(QWidget* parent = nullptr);
    ~NetworkDialog() override;

    // The server-name field without surrounding white space.
    QString getServerName() const;
    // Always within 1024 to 65535.
    int getServerPort() const;
    // The current region name; "" when the time-zone table is empty.
    QString getDefaultTimeZone() const;

protected:
    QLabel* m_serverNameLabel;
    QLabel* m_serverPortLabel;
    QLabel* m_defaultTimeZoneLabel;
    QLineEdit* m_serverNameLineEdit;
    QSpinBox* m_serverPortSpinBox;
    QComboBox* m_defaultTimeZoneComboBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;

private:
    // Each dialog shows the settings as they were stored when it was built.
    void presetFromSettings();
};
