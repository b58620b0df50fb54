/*
 * Defaulted constructor and destructor of the shared translation context.
 */
#include "library/gui/linguist.h"

Linguist::Linguist() = default;

Linguist::~Linguist() = default;
