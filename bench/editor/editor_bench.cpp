// Opening a document editor on a body of 256 KiB and of 1 MiB that holds no break opportunity ("08:30:00"
// repeated, as a log pasted without line ends) beside the same bodies with a blank after each time: the window is
// made, given the body, shown and laid out. Qt lays an unbreakable run out in quadratic time when it wraps at word
// boundaries; the editor wraps such a body anywhere, so the two figures should stay within twice each other.
//
//     taskset -c 2 ./build/bench/editor/editor_bench

#include "bench/support/floorreporter.h"
#include "product/client/view/document/documenteditorview.h"
#include "resources/clientresources.h"
#include "schema/document3.pb.h"
#include "tests/support/temporarysettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

namespace {

constexpr std::int64_t KIB = 1024;
constexpr unsigned ALL_PERMISSIONS = 0xFFF;

brv::data::Document Document(std::int64_t bytes, const std::string& unit)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes) + unit.size());
    while (static_cast<std::int64_t>(text.size()) < bytes) {
        text += unit;
    }
    brv::data::Document document;
    document.set_document_id(1);
    document.set_document_name("Timings");
    document.set_document_body("<html><body><p>" + text + "</p></body></html>");
    document.mutable_document_security_descriptor()->set_permissions(ALL_PERMISSIONS);
    return document;
}

// Makes the window with the body, shows it and lets it lay out and paint.
std::unique_ptr<DocumentEditorView> Open(const brv::data::Document& document)
{
    auto window = std::make_unique<DocumentEditorView>(document, nullptr);
    window->show();
    QApplication::processEvents();
    return window;
}

void Opening(benchmark::State& state, const std::string& unit)
{
    const brv::data::Document document = Document(state.range(0) * KIB, unit);
    // Once untimed, so that the first figure does not carry the glyph caches and the first window's set-up.
    Open(document).reset();
    QApplication::processEvents();
    for (auto _ : state) {
        auto window = Open(document);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * KIB);
}

void BM_OpenUnbrokenBody(benchmark::State& state)
{
    Opening(state, "08:30:00");
}

void BM_OpenBodyWithBlanks(benchmark::State& state)
{
    Opening(state, "08:30:00 ");
}

BENCHMARK(BM_OpenUnbrokenBody)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenBodyWithBlanks)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    resources::InitClientResources();
    const testsupport::TemporarySettings settings;
    return benchsupport::RunWithFloors(argc, argv, { { "BM_OpenUnbrokenBody", "BM_OpenBodyWithBlanks" } });
}
