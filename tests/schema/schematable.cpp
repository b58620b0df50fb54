/*
 * Reads the committed schema table line by line into records keyed by message name, each with its
 * enums and fields. A message line opens the current record, and the enum and field lines after it
 * attach to that record. Text after a # is dropped, and blank lines are skipped.
 */
#include "tests/schema/schematable.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace schematest {

std::string SourceDirectory()
{
    const char* root = std::getenv("BRV_TEST_SOURCE_DIR");
    // Falls back to the working directory when the variable is unset.
    return root ? root : ".";
}

std::map<std::string, TableMessage> ReadSchemaTable()
{
    std::map<std::string, TableMessage> messages;
    const std::string path = SourceDirectory() + "/schema/messages.table";
    std::ifstream file(path);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return messages;
    }
    // Points into the map; map nodes keep their address when later names are inserted, so the
    // pointer stays valid.
    TableMessage* current = nullptr;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        if (first == "message") {
            std::string name;
            words >> name;
            // A repeated message name reuses the existing entry and appends to it.
            current = &messages[name];
            current->name = name;
            continue;
        }
        if (current == nullptr) {
            ADD_FAILURE() << path << ":" << lineNumber << ": line outside a message";
            continue;
        }
        if (first == "enum") {
            std::string name;
            words >> name;
            std::vector<std::pair<std::string, int>> values;
            std::string value;
            while (words >> value) {
                const auto equals = value.find('=');
                // Each value has the form name=number; std::stoi throws on a non-number, and gtest
                // reports the exception as a failure of the calling test.
                values.emplace_back(value.substr(0, equals), std::stoi(value.substr(equals + 1)));
            }
            current->enums.emplace_back(name, values);
            continue;
        }
        TableField field;
        // Any other first word must be the field number; std::stoi throws if it is not one.
        field.number = std::stoi(first);
        std::string presence;
        if (!(words >> field.name >> field.type >> presence)) {
            ADD_FAILURE() << path << ":" << lineNumber << ": expected number, name, type and presence";
            continue;
        }
        // A presence of the form oneof:NAME is split into "oneof" and the oneof name after the
        // six-character prefix.
        if (presence.starts_with("oneof:")) {
            field.presence = "oneof";
            field.oneof = presence.substr(6);
        } else {
            field.presence = presence;
        }
        current->fields.push_back(field);
    }
    return messages;
}

} // namespace schematest
