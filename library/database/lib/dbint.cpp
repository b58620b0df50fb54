/*
 * Both the constructor and assignment store the int as given; 0 means unset.
 */
#include "library/database/lib/dbint.h"

DbInt::DbInt(int value)
    : m_value(value)
{ }

DbInt& DbInt::operator=(int value)
{
    m_value = value;
    return *this;
}
