#pragma once

#include "product/client/view/shared/ownrequests.h"

#include "schema/sqlstate.h"

#include <cstdint>
#include <type_traits>

// What the server said to a change that a window asked for: made; refused, with the SQLSTATE's packed code where the
// reply tells one; or neither, when no usable answer came and the change may or may not have been made. A reply that
// holds a return code says with it whether the change was made: 0 is a change the server did not make.
struct ChangeVerdict
{
    // The reply type of a change whose reply is not read: the error codes alone tell (a document's delete).
    struct PairOnly
    {
    };

    bool made = false;
    bool refused = false;
    std::int32_t sqlc = brv::data::SQLC_SUCCESS;

    bool unconfirmed() const { return !made && !refused; }

    template <typename Reply> static ChangeVerdict of(const OwnRequests::Outcome& outcome)
    {
        if (outcome.unconfirmed()) {
            return {};
        }
        if constexpr (std::is_same_v<Reply, PairOnly>) {
            return { outcome.accepted(), outcome.refused() };
        } else {
            Reply reply;
            const bool readable = reply.ParseFromString(outcome.reply());
            if (outcome.refused()) {
                return { false, true, readable ? reply.sql_diag_rec().sqlc() : brv::data::SQLC_SUCCESS };
            }
            if (!readable) {
                return {};
            }
            if (reply.return_code() != 0) {
                return { true };
            }
            return { false, true, reply.sql_diag_rec().sqlc() };
        }
    }
};
