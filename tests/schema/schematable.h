#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace schematest {

// One message of the committed schema table (schema/messages.table), as the tests read it.
struct TableField
{
    int number = 0;
    std::string name;
    std::string type;
    std::string presence; // "oneof", "plain", "optional" or "repeated"
    std::string oneof;
};

struct TableMessage
{
    std::string name;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> enums;
    std::vector<TableField> fields;
};

// The repository root, which the test mains put into BRV_TEST_SOURCE_DIR.
std::string SourceDirectory();

// Reads the table from the source tree; fails the calling test (through ADD_FAILURE) on a malformed line.
std::map<std::string, TableMessage> ReadSchemaTable();

} // namespace schematest
