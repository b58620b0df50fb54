#pragma once

#include "library/gui/dialog/networkdialog.h"

// The network fields as a small dialog of their own, opened from the console's network-settings action. The
// console stores the three values when the dialog is accepted; the dialog itself stores nothing.
class NetworkSettingsDialog : public NetworkDialog
{
    Q_OBJECT

public:
    explicit NetworkSettingsDialog(QWidget* parent = nullptr);
    ~NetworkSettingsDialog() override;

    // initializeWindow then initializeLayout; the constructor runs those two itself.
    virtual void initialize();
    virtual void initializeWindow();
    virtual void initializeLayout();

private:
    static constexpr int MINIMUM_WIDTH = 250;
    static constexpr int SEPARATOR_MINIMUM_HEIGHT = 10;
};
