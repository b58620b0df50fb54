#pragma once

// The ids of the demo data that the fakes serve (FakeDirectory, FakeLogOn, FakeMessages, FakeDocumentContents and
// their siblings). Each kind of record takes its ids from a range of its own, so that no user, home group, user
// group, folder, document, message or message folder shares an id with a record of another kind: a request that
// carries the wrong kind of id then names nothing the fake knows, and a test that checks the id it expects sees
// the mistake.
namespace testsupport::demo {

// Users 1 to 99.
inline constexpr int USER_ID_BASE = 0;
inline constexpr int ALICE = USER_ID_BASE + 1;
inline constexpr int BOB = USER_ID_BASE + 2;
inline constexpr int CAROL = USER_ID_BASE + 3;
inline constexpr int DAVE = USER_ID_BASE + 4;
inline constexpr int ERIN = USER_ID_BASE + 5;

// Document folders and message folders 100 to 999: a user's home folder is the user's id times 100, the root
// message folder the next id; the other document folders end in 0, the other message folders in 2.
inline constexpr int FOLDER_ID_BASE = 100;
inline constexpr int ALICE_FOLDER = ALICE * FOLDER_ID_BASE;
inline constexpr int BOB_FOLDER = BOB * FOLDER_ID_BASE;

// Documents 1000 to 2999 (restored documents take the next id after the highest one).
inline constexpr int DOCUMENT_ID_BASE = 1000;

// Home groups 3001 to 3999.
inline constexpr int GROUP_ID_BASE = 3000;
inline constexpr int HEAD_OFFICE = GROUP_ID_BASE + 1;
inline constexpr int FIELD_STAFF = GROUP_ID_BASE + 2;
inline constexpr int AUDITORS = GROUP_ID_BASE + 3;

// User groups 4001 to 4999.
inline constexpr int USER_GROUP_ID_BASE = 4000;
inline constexpr int PROJECT_TEAM = USER_GROUP_ID_BASE + 1;
inline constexpr int REVIEWERS = USER_GROUP_ID_BASE + 2;

// Messages 5001 to 5999; the messages a test server stores get ids from NEW_MESSAGE_ID on.
inline constexpr int MESSAGE_ID_BASE = 5000;
inline constexpr int WELCOME_ABOARD_MESSAGE = MESSAGE_ID_BASE + 1; // bob's to alice, unread
inline constexpr int THANK_YOU_MESSAGE = MESSAGE_ID_BASE + 2; // alice's reply to it, to bob
inline constexpr int TEAM_MEETING_MESSAGE = MESSAGE_ID_BASE + 3; // alice's in "Team": bob in To, carol in Cc
inline constexpr int DRAFT_BUDGET_MESSAGE = MESSAGE_ID_BASE + 4; // carol's to alice, read
inline constexpr int NEW_MESSAGE_ID = MESSAGE_ID_BASE + 500;
// Message folders that a test server creates, from 6000 on.
inline constexpr int NEW_MESSAGE_FOLDER_ID = 6000;

// Sessions that the test log-on opens, from 9000 on.
inline constexpr int FIRST_SESSION_ID = 9000;

} // namespace testsupport::demo
