#pragma once

#include "product/client/wizard/abstractactiveperiodwizardpage.h"

// The months of the year in which a key is active: one wizard field (bool) per month, "january" to "december".
class SelectActiveMonthsWizardPage : public AbstractActivePeriodWizardPage
{
    Q_OBJECT

public:
    explicit SelectActiveMonthsWizardPage(QWidget* parent);
};
