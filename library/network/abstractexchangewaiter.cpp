/*
 * Defines the virtual destructor of the abstract waiter out of line.
 */
#include "library/network/abstractexchangewaiter.h"

AbstractExchangeWaiter::~AbstractExchangeWaiter() = default;
