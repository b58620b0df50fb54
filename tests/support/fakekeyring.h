#pragma once

#include "tests/support/fakeserver.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The keyring exchanges of a fake server over one store of keys, document or folder alike: the keys to one
// document or folder (its keyring), the keys that one user holds (the user's own keys list), and creating,
// changing and deleting a key, each kept in the store while the server runs. A key is named by its object's id
// and its user's id. `Traits` gives the opcodes, the records and how a key and the requests are read:
//
//     struct Traits {
//         using Key, SelectRequest, SelectReply, InsertRequest, UpdateRequest, UpdateReply, DeleteRequest;
//         static constexpr int SELECT, KEYRING_MINOR, USER_KEYS_MINOR, INSERT, UPDATE, DELETE;
//         static int objectId(const Key&); static int userId(const Key&);
//         static bool keyringOf(const SelectRequest&, int& objectId);   // the keyring select names the object
//         static bool keysOf(const SelectRequest&, int& userId);        // the keys-list select names the user
//         static Key* addKey(SelectReply&);
//         static const Key& key(const InsertRequest&); static const Key& key(const UpdateRequest&);
//         static int objectId(const DeleteRequest&); static int userId(const DeleteRequest&);
//     };
//
// A request that does not parse is answered with (3, 0), a change of a key that the store does not hold with
// (4, 0), and a second key of one user to one object with (5, 0); a successful change answers (0, 0).
template <typename Traits> class FakeKeyring
{
public:
    using Key = typename Traits::Key;

    static constexpr int BAD_REQUEST_ERCODE = 3;
    static constexpr int NO_SUCH_KEY_ERCODE = 4;
    static constexpr int KEY_EXISTS_ERCODE = 5;
    static constexpr int CHANGE_MINOR_OPCODE = 1;
    static constexpr int CHANGED = 1;

    // The store and its lock stay the caller's and must outlive the server's use of the handlers.
    static void teach(FakeServer& server, std::mutex& mutex, std::vector<Key>& keys)
    {
        server.handle(Traits::SELECT, Traits::KEYRING_MINOR, [&](const FakeRequest& request) {
            return select(request, mutex, keys, [](const typename Traits::SelectRequest& select, const Key& key) {
                int objectId = 0;
                return Traits::keyringOf(select, objectId) && Traits::objectId(key) == objectId;
            });
        });
        server.handle(Traits::SELECT, Traits::USER_KEYS_MINOR, [&](const FakeRequest& request) {
            return select(request, mutex, keys, [](const typename Traits::SelectRequest& select, const Key& key) {
                int userId = 0;
                return Traits::keysOf(select, userId) && Traits::userId(key) == userId;
            });
        });
        server.handle(Traits::INSERT, CHANGE_MINOR_OPCODE, [&](const FakeRequest& request) {
            typename Traits::InsertRequest insert;
            if (!insert.ParseFromString(request.payload)) {
                return FakeReply { BAD_REQUEST_ERCODE, 0, {} };
            }
            const std::lock_guard lock(mutex);
            const Key& key = Traits::key(insert);
            if (find(keys, Traits::objectId(key), Traits::userId(key)) != keys.end()) {
                return FakeReply { KEY_EXISTS_ERCODE, 0, {} };
            }
            keys.push_back(key);
            return FakeReply { 0, 0, {} };
        });
        server.handle(Traits::UPDATE, CHANGE_MINOR_OPCODE, [&](const FakeRequest& request) {
            typename Traits::UpdateRequest update;
            if (!update.ParseFromString(request.payload)) {
                return FakeReply { BAD_REQUEST_ERCODE, 0, {} };
            }
            const std::lock_guard lock(mutex);
            const Key& key = Traits::key(update);
            const auto stored = find(keys, Traits::objectId(key), Traits::userId(key));
            if (stored == keys.end()) {
                return FakeReply { NO_SUCH_KEY_ERCODE, 0, {} };
            }
            *stored = key;
            typename Traits::UpdateReply reply;
            reply.set_return_code(CHANGED);
            return FakeReply { 0, 0, reply.SerializeAsString() };
        });
        server.handle(Traits::DELETE, CHANGE_MINOR_OPCODE, [&](const FakeRequest& request) {
            typename Traits::DeleteRequest remove;
            if (!remove.ParseFromString(request.payload)) {
                return FakeReply { BAD_REQUEST_ERCODE, 0, {} };
            }
            const std::lock_guard lock(mutex);
            const auto stored = find(keys, Traits::objectId(remove), Traits::userId(remove));
            if (stored == keys.end()) {
                return FakeReply { NO_SUCH_KEY_ERCODE, 0, {} };
            }
            keys.erase(stored);
            return FakeReply { 0, 0, {} };
        });
    }

private:
    template <typename Chosen>
    static FakeReply select(const FakeRequest& request, std::mutex& mutex, const std::vector<Key>& keys, Chosen chosen)
    {
        typename Traits::SelectRequest select;
        if (!select.ParseFromString(request.payload)) {
            return FakeReply { BAD_REQUEST_ERCODE, 0, {} };
        }
        typename Traits::SelectReply reply;
        const std::lock_guard lock(mutex);
        for (const Key& key : keys) {
            if (chosen(select, key)) {
                *Traits::addKey(reply) = key;
            }
        }
        return FakeReply { 0, 0, reply.SerializeAsString() };
    }

    static typename std::vector<Key>::iterator find(std::vector<Key>& keys, int objectId, int userId)
    {
        return std::find_if(keys.begin(), keys.end(),
            [&](const Key& key) { return Traits::objectId(key) == objectId && Traits::userId(key) == userId; });
    }
};

} // namespace testsupport
