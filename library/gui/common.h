#pragma once

// The codes that travel on the component bus (common::Opcode, common::Ercode, common::Evcode) are defined once,
// beside the table that names the record of each operation code.
#include "schema/codes.h"
