// Lists 1,000 and 10,000 documents in the document browser's main pane and, beside it in the same binary, in a
// plain QListWidget filled the same way (one item per document with its name, shared icon, description and
// record), each shown and laid out once filled. The plain list is the floor of the pane's listing; the plain list
// with uniform item sizes, which the pane uses, is the floor of its layout.
//
//     taskset -c 2 ./build/bench/view/view_bench

#include "library/gui/itemtype.h"
#include "library/gui/recordrole.h"
#include "library/gui/sharedicon.h"
#include "product/client/view/document/mainpanelistwidget.h"
#include "resources/clientresources.h"
#include "schema/document3.pb.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char DOCUMENT_ICON[] = ":icons/32x32/document_empty.png";

std::vector<brv::data::Document> Documents(int count)
{
    std::vector<brv::data::Document> documents(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        brv::data::Document& document = documents[static_cast<std::size_t>(id - 1)];
        document.set_document_id(id);
        document.set_document_folder_id(1);
        document.set_document_name("Document " + std::to_string(id));
        document.set_document_description("Description of document " + std::to_string(id));
    }
    return documents;
}

// Fills a fresh, shown list each iteration and lets it lay out and paint; making and deleting it is not timed.
template <typename List, typename Fill> void Listing(benchmark::State& state, Fill fill)
{
    const std::vector<brv::data::Document> documents = Documents(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<List>(nullptr);
        list->resize(400, 600);
        list->show();
        QApplication::processEvents();
        state.ResumeTiming();
        fill(*list, documents);
        QApplication::processEvents();
        state.PauseTiming();
        list.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MainPaneListing(benchmark::State& state)
{
    Listing<MainPaneListWidget>(state, [](MainPaneListWidget& pane, const std::vector<brv::data::Document>& list) {
        for (const brv::data::Document& document : list) {
            pane.addDocumentItem(document);
        }
    });
}

void FillPlainList(QListWidget& widget, const std::vector<brv::data::Document>& list)
{
    const QIcon icon = sharedicon::Icon(DOCUMENT_ICON);
    for (const brv::data::Document& document : list) {
        auto* item = new QListWidgetItem(QString::fromStdString(document.document_name()), nullptr, DocumentItemType);
        item->setIcon(icon);
        item->setData(DocumentRecordRole, QVariant::fromValue(document));
        item->setToolTip(QString::fromStdString(document.document_description()));
        widget.addItem(item);
    }
}

void BM_PlainListWidgetListing(benchmark::State& state)
{
    Listing<QListWidget>(state, FillPlainList);
}

// The same with one item size for all, as the pane lays its items out.
void BM_PlainUniformListWidgetListing(benchmark::State& state)
{
    Listing<QListWidget>(state, [](QListWidget& widget, const std::vector<brv::data::Document>& list) {
        widget.setUniformItemSizes(true);
        FillPlainList(widget, list);
    });
}

BENCHMARK(BM_MainPaneListing)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainListWidgetListing)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainUniformListWidgetListing)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainPaneListing)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainListWidgetListing)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainUniformListWidgetListing)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    resources::InitClientResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
