#pragma once

#include "product/client/wizard/abstractactiveperiodwizardpage.h"

// The days of the week on which a key is active: one wizard field (bool) per weekday, "monday" to "sunday".
class SelectActiveDaysWizardPage : public AbstractActivePeriodWizardPage
{
    Q_OBJECT

public:
    explicit SelectActiveDaysWizardPage(QWidget* parent);
};
