// Serializes and parses a select-document reply of 10,000 documents, the size of a large folder listing.
#include "schema/selectdocumentreply3.pb.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int DOCUMENT_COUNT = 10000;
constexpr int FIRST_ID = 100000;

// Builds the same reply once per benchmark, outside the timing; the documents differ only in id
// (100000 to 109999), in the number that ends the name and in the key added beside each.
brv::data::SelectDocumentReply MakeReply()
{
    brv::data::SelectDocumentReply reply;
    reply.mutable_sql_diag_rec()->set_sqlc(0);
    for (int i = 0; i < DOCUMENT_COUNT; ++i) {
        brv::data::Document* document = reply.add_document();
        document->set_document_id(FIRST_ID + i);
        document->set_document_user_id(7);
        document->set_document_folder_id(42);
        document->set_document_name("Quarterly report " + std::to_string(i));
        document->set_document_description("Figures for the board");
        document->set_document_properties(0);
        document->set_document_creation_date("2024-03-14 23:00:00.123456");
        document->set_document_modification_date("2024-03-15 08:30:00");
        document->set_document_body("<html><body><p>Revenue rose in every region.</p></body></html>");
        document->set_document_body_format(0);
        brv::data::SecurityDescriptor* descriptor = document->mutable_document_security_descriptor();
        descriptor->set_active(0x80001fffu);
        descriptor->set_active_region("Europe/Berlin");
        descriptor->set_active_from("00:00:00");
        descriptor->set_active_to("00:00:00");
        descriptor->set_audits(0);
        descriptor->set_password("");
        descriptor->set_permissions(127);
        descriptor->set_session_duration(0);
        descriptor->set_expiration_date("9999-12-31 00:00:00");
        descriptor->set_expiration_action(0);
        document->mutable_sys_period()->set_from("2024-03-15 08:30:00");
        document->mutable_sys_period()->set_to("9999-12-31 00:00:00");
        // One key per document, 0 to 9999, so the key list has as many entries as the document
        // list.
        reply.add_ckey(i);
    }
    return reply;
}

void BM_SerializeDocumentsReply(benchmark::State& state)
{
    const brv::data::SelectDocumentReply reply = MakeReply();
    std::string bytes;
    for (auto _ : state) {
        // Cleared each round so bytes holds just one serialization, reused rather than made
        // afresh.
        bytes.clear();
        if (!reply.SerializeToString(&bytes)) {
            state.SkipWithError("serialization failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    // The rate uses the size of the last serialization, the same every round since the reply never
    // changes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    // A fixed counter of 10,000, reported beside the time.
    state.counters["documents"] = DOCUMENT_COUNT;
}
BENCHMARK(BM_SerializeDocumentsReply)->Unit(benchmark::kMillisecond);

void BM_ParseDocumentsReply(benchmark::State& state)
{
    // Serialized once outside the loop, so only parsing is timed.
    const std::string bytes = MakeReply().SerializeAsString();
    for (auto _ : state) {
        // A new message each round, so the time includes building all 10,000 documents from
        // scratch rather than reusing a parsed one.
        brv::data::SelectDocumentReply reply;
        // Checking the document count as well as the parse result catches input that parses but
        // holds fewer documents.
        if (!reply.ParseFromString(bytes) || reply.document_size() != DOCUMENT_COUNT) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["documents"] = DOCUMENT_COUNT;
}
BENCHMARK(BM_ParseDocumentsReply)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
