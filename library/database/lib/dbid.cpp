/*
 * Both the constructor and assignment store any int as given, null included.
 */
#include "library/database/lib/dbid.h"

DbId::DbId(int value)
    : m_value(value)
{ }

DbId& DbId::operator=(int value)
{
    m_value = value;
    return *this;
}
